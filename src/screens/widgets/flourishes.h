#pragma once

#include "framework/widgets/widgets.h"

// What makes a prize look like one.

namespace vorl {

/// While enabled, flashes its object's image between the colour that it had and another.
class Blink : public Component {
public:
    explicit Blink(Color to = kWhite) : to_(to) { setEnabled(false); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFrame() override;

    Color to_;
    Color own_;
    float elapsed_ = 0;
};

/// A faint sunburst, 80 across at scale 1, that turns slowly.
Image& AddRays(SceneObject& parent, Vec2 position, Color color, float scale = 1);

/// A ring that bursts once and removes itself.
Template FlashTemplate(Color color, float scale = 1);

/// Creates an effect beside `place` and over it.
SceneObject& PlayEffectAt(const Template& effect, const SceneObject& place);

}  // namespace vorl
