#pragma once

#include <array>

#include "data/records/powerup.h"
#include "framework/widgets/widgets.h"

namespace vorl {

class GameController;

/// Shows the time left of up to two power-ups, and the name of each as it starts.
class PowerupDisplay : public Component {
public:
    struct Bar {
        Handle<SceneObject> root;
        Handle<Image> progress;
        Handle<Image> icon;
        Powerup shown = Powerup::Undefined;
    };

    std::array<Bar, 2> bars;
    Handle<SceneObject> bgPowerupName, bgPowerupNameLine;
    Handle<TextFieldNew> lblPowerupName;

    /// While both bars show other power-ups, a third gets only its name.
    void Show(Powerup powerup, Color iconColor);
    void UpdateBars(const GameController& run);
    void Clear();

private:
    Routine ShowName(Powerup powerup);
    void Reshape(Vec2 labelScale, Vec2 bannerSize);
};

PowerupDisplay& AddPowerupDisplay(SceneObject& hud);

}  // namespace vorl
