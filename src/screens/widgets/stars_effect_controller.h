#pragma once

#include <limits>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/timer.h"
#include "engine/scene/scene_object.h"

namespace vorl {

/// Keeps lighting small stars at random places in its rectangle. The stars remove themselves.
class StarsEffectController : public Component {
public:
    bool activateEmitterOnStart = true;
    /// Seconds for which one activation emits.
    float timeout = std::numeric_limits<float>::infinity();
    Color starsColor = Color::FromHex(0xd600ff);
    std::vector<Template> starsTemplates;
    /// Kept free of stars, when it has an area.
    Rect holeRect;
    /// Stars a second, after the first burst.
    float generationRate = 10;

    void ActivateEmitter();
    void StopEmitter();

protected:
    void OnFirstFrame() override;

private:
    void OnFrame() override;

    Routine Emit();
    Vec2 StarPosition() const;
    void AddStarOnPosition(Vec2 position);

    Countdown generationTime_;
    RoutineHandle generatorRoutine_;
};

/// A sparkle that waits for `ActivateEmitter`.
StarsEffectController& AddStarsEffect(SceneObject& parent, Vec2 position, Vec2 size, Color color);

}  // namespace vorl
