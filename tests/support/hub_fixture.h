#pragma once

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
    struct TestRemote : RemoteSettings {
        explicit TestRemote(const decltype(remote)& values) : values(values) {}

        int GetInt(std::string_view key, int fallback) override {
            return values.contains(key) ? std::stoi(GetString(key, {})) : fallback;
        }
        float GetFloat(std::string_view key, float fallback) override {
            return values.contains(key) ? std::stof(GetString(key, {})) : fallback;
        }
        std::string GetString(std::string_view key, std::string_view fallback) override {
            const auto found = values.find(key);
            return found == values.end() ? std::string(fallback) : found->second;
        }

        const decltype(remote)& values;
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
