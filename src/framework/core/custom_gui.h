#pragma once

#include "framework/core/custom_debug.h"
#include "framework/core/singleton_behaviour.h"

namespace vorl {

/// The debug overlay. It shows only in a build that has `CustomDebug` switched on, and nothing of
/// the game includes it: only its test does.
class CustomGUI : public SingletonBehaviour<CustomGUI> {
public:
    struct Switches {
        bool needShowDebugGUI = false;
        bool needShowDebugSwitch = false;
    };

    /// The overlay's drawing pass.
    class GUIDebug : public Component {
        void OnLateFrame() override {
            if (NeedShowDebugGUI()) OnDebugGUI.Raise();
        }
    };

    /// Raised in each frame in which the overlay shows, for listeners to draw their part.
    static inline Event<> OnDebugGUI;

    static Switches& switches() { return PerGame<Switches>(); }
    static bool NeedShowDebugGUI() { return CustomDebug::Enable && switches().needShowDebugGUI; }

    GUIDebug* guiDebug() const { return guiDebug_; }

protected:
    void OnWake() override {
        SingletonBehaviour::OnWake();
        guiDebug_ = object().Add<GUIDebug>();
        guiDebug_->setEnabled(switches().needShowDebugGUI);
    }

private:
    void OnFrame() override {
        if (CustomDebug::Enable) guiDebug_->setEnabled(NeedShowDebugGUI());
    }

    Handle<GUIDebug> guiDebug_;
};

}  // namespace vorl
