#pragma once

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "level/hazards/hazard.h"

namespace vorl {

/// One open tile of a snake's line: a window on the strip that slides by, and the rubble at the
/// wall faces on either side. Its origin is the tile's start face.
class SnakePartController : public Hazard {
public:
    Template exitEffectTemplate;
    Template exitUpEffectTemplate;
    Template wallDamageEffectTemplate;
    /// Set it before the reset.
    Vec2 direction{0};

    /// The effects at the start face.
    void ActivateLeftEffect(bool activate, bool particlesOnly);
    /// The effects at the end face.
    void ActivateRightEffect(bool activate);

    /// Shows a part of the strip, given in its pixels.
    void ShowWindow(const Sprite& strip, const Rect& window);

protected:
    void OnReset() override;
    void OnUpdate() override;
    void OnRemove(bool addEffect) override;

private:
    struct FaceEffects {
        Handle<SpriteRenderer> rubble;
        Handle<ParticleSystem> chips;
        /// The rubble is hidden until the head has come through.
        bool broken = false;
    };

    void AddEffects(FaceEffects& face, const Pose& pose, bool broken);
    void ShowEffects(const FaceEffects& face) const;
    static void RemoveEffects(FaceEffects& face);
    void CheckFreeze();

    Sprite window_;
    FaceEffects left_;
    FaceEffects right_;
    RepeatingTimer colorTimer_{kTintPeriod};
};

/// One segment of a snake, with its components at hand.
struct PartInfo {
    PartInfo(SceneObject& o, float of);

    Handle<SceneObject> pObject;
    /// Its tile's place along the line.
    float offset;
    Handle<SpriteRenderer> sr;
    Handle<BoxCollider> bc;
    Handle<SnakePartController> controller;
};

Template SnakePartTemplate();

}  // namespace vorl
