#pragma once

#include "engine/core/timer.h"
#include "engine/render/sprite_renderer.h"
#include "level/level_object/game_super_object.h"

namespace vorl {

/// A column of streaks that rise or fall through the view. It is only a look.
class WindController : public Component {
public:
    Template particleTemplate;
    /// Streaks a second.
    float generationRate = 20;
    float width = 1;
    /// +1 is upward, -1 downward.
    int directionY = 1;
    float speed = 2;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void AddParticle();

    float timeout_ = 0;
};

/// One streak: it stretches and fades in, then shrinks and fades out.
class WindParticleController : public GameSuperObject {
public:
    int directionY = 1;
    float speed = 0;

protected:
    void OnAwake() override;
    void OnReset() override;
    void OnFixedUpdate() override;

private:
    Handle<SpriteRenderer> sr_;
    bool growing_ = true;
    float scaleMax_ = 0;
};

Template WindTemplate();
Template WindParticleTemplate();

}  // namespace vorl
