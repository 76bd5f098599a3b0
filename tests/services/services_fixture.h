#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "services/analytics/analytics_sdk.h"
#include "services/native/plugin_manager.h"
#include "services/service_templates.h"
#include "services/services.h"
#include "support/engine_fixture.h"

namespace vorl {

/// Keeps what it is sent, and finishes its dependency check when told to.
struct FakeAnalytics : AnalyticsSdk {
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> completion) override {
        finishCheck = std::move(completion);
    }
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& sent) override {
        events.emplace_back(name);
        parameters = sent;
    }

    std::function<void(DependencyStatus)> finishCheck;
    std::vector<std::string> events;
    /// Of the last event.
    std::vector<AnalyticsParameter> parameters;
};

class ServicesTest : public EngineTest {
protected:
    static ServiceSettings& settings() { return Services::current().settings; }
    static SceneObject* Find(std::string_view name) { return World::current().FindObject(name); }

    /// Puts a new `Fake` in a service's place.
    template <class Fake, class Service>
    static Fake& Use(std::unique_ptr<Service> Services::*service) {
        auto& slot = Services::current().*service = std::make_unique<Fake>();
        return static_cast<Fake&>(*slot);
    }

    /// Runs the start-up scene until the first ads have had time to load.
    void StartAds() {
        engine->Start({{"StartUp", AddStartUpServices}, {"Empty", [](SceneObject&) {}}});
        RunFrames(5);
    }

    /// Waits for the button, and taps it.
    void Press(std::string_view button) {
        ASSERT_TRUE(RunUntil([&] { return Find(button) != nullptr; }, 1)) << button;
        Tap(Canvas::ToScreen(Find(button)->rect().worldBounds().center()));
    }

    int TimesLogged(std::string_view line) const {
        return static_cast<int>(std::ranges::count(log, line));
    }
};

}  // namespace vorl
