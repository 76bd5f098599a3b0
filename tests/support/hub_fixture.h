#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "data/data_manager.h"
#include "data/time_manager.h"
#include "services/remote/remote_settings.h"
#include "services/services.h"
#include "support/engine_fixture.h"

namespace vorl {

/// A game whose remote settings the test decides. The data hub wakes at the first `dm()`, so what
/// is saved before that is what it finds at launch.
class HubTest : public EngineTest {
protected:
    static constexpr int kDay = 86400;

    HubTest() { UseTestRemote(); }

    /// As the title screen leaves things for a player who has just finished the tutorial.
    static void StartAfterTutorial() {
        dm().InitServices();
        dm().setTutorialStage(TutorialStage::Complete);
    }

    /// Saves carry over only after `UseDataDir`.
    void Relaunch() {
        Restart();
        UseTestRemote();
    }

    /// Overrides the built-in defaults.
    std::map<std::string, std::string, std::less<>> remote;

private:
    /// The test's values, as they are at each lookup.
    struct TestRemote : RemoteSettings {
        explicit TestRemote(const decltype(remote)& given) : given(given) {}

        std::string_view source() const override { return "remote.json"; }
        const RemoteValues& values() const override {
            revision();
            return held;
        }
        std::uint64_t revision() const override {
            const bool same = std::ranges::equal(given, held, [](const auto& a, const auto& b) {
                return a.first == b.first && a.second == b.second.text;
            });
            if (!same || revision_ == 0) {
                held = RemoteValues(given.begin(), given.end());
                revision_ = NextRevision();
            }
            return revision_;
        }

        const decltype(remote)& given;
        mutable RemoteValues held;
        mutable std::uint64_t revision_ = 0;
    };

    void UseTestRemote() {
        Services::current().remoteSettings = std::make_unique<TestRemote>(remote);
    }
};

/// Counts how often an event is raised.
class Raises {
public:
    template <class... Args>
    explicit Raises(Event<Args...>& event)
        : subscription_(event.Subscribe([this](const Args&...) { ++count; })) {}

    int count = 0;

private:
    Subscription subscription_;
};

}  // namespace vorl
