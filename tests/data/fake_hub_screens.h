/*
 * Stands in for the hub's screens in tests: requests are only recorded in public fields, which a
 * test reads afterwards.
 */
#pragma once

#include "data/hub_screens.h"
#include "engine/scene/scene_object.h"

namespace vorl {

class FakeHubScreens : public Component, public HubScreens {
public:
    static FakeHubScreens& Create() { return SceneObject::Create("Screens").Add<FakeHubScreens>(); }

    void ShowLoadingOverlay(bool show) override { overlay = show; }
    void disableTouchesFor(float seconds, CallSite /*caller*/) override {
        touchesBlockedFor = seconds;
    }
    void PlayBuySound() override { ++buySounds; }
    // The rect of its own scene object, so a test sees each change made to the canvas.
    ScreenRect* mainCanvasRect() override { return &object().rect(); }

    bool overlay = false;
    float touchesBlockedFor = 0;
    int buySounds = 0;
};

}  // namespace vorl
