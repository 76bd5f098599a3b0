/*
 * Fires when the game controller raises DoCannonsShot, sending out a bullet and an effect one tile
 * ahead. OnUpdate brings the cannon back to rest when the shot timer ends or Freeze changes, and
 * renews the resting colour from time to time.
 */
#include "level/hazards/cannon_controller.h"

#include "level/effects/effect_templates.h"
#include "level/effects/level_sound.h"
#include "level/effects/spawn_effect.h"
#include "level/hazards/bullet_controller.h"
#include "level/level_object/level_object_pool.h"
#include "level/level_object/template_parts.h"
#include "level/run/game_controller.h"

namespace vorl {

void CannonController::DoShot() {
    // The maximum lets the loudest cannon set the shared volume: gains of 0.2 and 0.7 leave 0.7 in
    // either order.
    gc->shotCannonVolume = std::max(
        gc->shotCannonVolume, GainAtDistance(object().position(), playerTransform->position()));
    sr().sprite = &sprites[1];
    sr().color = gc->greenColor();
    shotTimer_.left = shotTime;

    Pose muzzle = object().localPose();
    muzzle.position += direction * tileSize;
    SpawnEffect(shotEffectTemplate, *object().parent(), muzzle);
    Spawn<BulletController>(bulletTemplate, *object().parent(), muzzle.position,
                            [this](auto& bullet) { bullet.moveDirection = direction; });
}

void CannonController::OnRotated(int turn) {
    direction = Rotate(direction, turn == 1 ? -90 : 90);
}

void CannonController::OnReset() {
    Face(direction);
    Rest();
    ListenUntilRemoved(GameController::DoCannonsShot, [this] { DoShot(); });
}

void CannonController::OnUpdate() {
    // A change of Freeze skips the tick, and Rest then clears the timer. The colour timer waits
    // while a shot shows, so it cannot paint over the green.
    if (FollowFreeze() || shotTimer_.Tick()) {
        Rest();
    } else if (!shotTimer_.running() && colorTimer_.Tick()) {
        sr().color = gc->wallColor();
    }
}

void CannonController::Rest() {
    sr().sprite = sprites.data();
    sr().color = gc->wallColor();
    shotTimer_ = {};
    colorTimer_.Restart();
}

Template CannonTemplate() {
    return {"Cannon", [](SceneObject& root) {
                AddWallBody(root);
                auto& cannon = root.Add<CannonController>();
                cannon.sprites = AddAnimatedSprite(root, "hazard/cannon", SortingOrder::kWall);
                cannon.bulletTemplate = BulletTemplate();
                cannon.shotEffectTemplate = CannonAttackEffectTemplate();
            }};
}

}  // namespace vorl
