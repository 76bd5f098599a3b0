#pragma once

#include "engine/core/call_site.h"

namespace vorl {

class ScreenRect;

/// What the data hub asks of the screen manager. The hub looks for an active component that
/// implements it, and does without when there is none, as on the splash.
class HubScreens {
public:
    virtual ~HubScreens() = default;

    virtual void ShowLoadingOverlay(bool show) = 0;
    virtual void disableTouchesFor(float seconds, CallSite caller = CallSite::Here()) = 0;
    virtual void PlayBuySound() = 0;
    /// The main canvas, which shrinks to make room for a banner. May be null.
    virtual ScreenRect* mainCanvasRect() = 0;

    /// Null when no screen manager is up.
    static HubScreens* Find();
};

}  // namespace vorl
