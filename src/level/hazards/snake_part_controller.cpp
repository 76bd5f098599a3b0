/*
 * Draws one tile-sized window onto the snake strip and keeps the rubble and chips at the tile's
 * two faces. The snake that owns the part moves the window and switches the faces, while the part
 * itself follows Freeze, tints the rubble and cleans up. The two effects of a face are created and
 * dropped together, so testing the rubble handle is enough for both.
 */
#include "level/hazards/snake_part_controller.h"

#include "level/effects/effect_templates.h"
#include "level/effects/spawn_effect.h"
#include "level/level_object/template_parts.h"
#include "level/run/game_controller.h"

namespace vorl {

void SnakePartController::ActivateLeftEffect(bool activate, bool particlesOnly) {
    if (activate) {
        AddEffects(left_, {}, !particlesOnly);
    } else {
        RemoveEffects(left_);
    }
}

void SnakePartController::ActivateRightEffect(bool activate) {
    if (activate) {
        AddEffects(right_, {.position = {tileSize, 0}, .scale = {-1, 1}}, true);
    } else {
        RemoveEffects(right_);
    }
}

void SnakePartController::ShowWindow(const Sprite& strip, const Rect& window) {
    // This is the texture span of one pixel. If a strip 400 pixels wide covers 0.5 of its texture,
    // a window at x = 80 starts 0.1 further on.
    const Vec2 pixel = strip.uv.size() / strip.size;
    window_ = {.texture = strip.texture,
               .uv = {strip.uv.x + window.x * pixel.x, strip.uv.y + window.y * pixel.y,
                      window.width * pixel.x, window.height * pixel.y},
               .size = window.size(),
               .pivot = {0, 0.5f}};
    sr().sprite = &window_;
}

void SnakePartController::OnReset() {
    // A part starts hidden and with its collider off; the snake's ShowPart switches both on as the
    // body comes by.
    sr().setEnabled(false);
    object().Get<Collider>().setEnabled(false);
    Face(direction);
    colorTimer_.Restart();
    FollowFreeze();
    sr().color = HazardColor();
}

void SnakePartController::OnUpdate() {
    CheckFreeze();
    if (!colorTimer_.Tick()) return;
    for (const FaceEffects* face : {&left_, &right_}) {
        if (face->rubble) face->rubble->color = gc->wallColor();
    }
}

void SnakePartController::OnRemove(bool addEffect) {
    RemoveEffects(left_);
    RemoveEffects(right_);
    // Under the snake's parent, to outlive the snake.
    if (addEffect && sr().enabled())
        AddBurst(*object().parent()->parent(), object().position() + direction * (tileSize / 2));
}

void SnakePartController::AddEffects(FaceEffects& face, const Pose& pose, bool broken) {
    // The first face of a line gets here twice, for the warning and for the breakthrough. The
    // second call keeps the effects that are there and only marks the face as broken.
    if (!face.rubble) {
        const Template& rubble = direction.y == 0 ? exitEffectTemplate : exitUpEffectTemplate;
        const Color chips = gc->activeColor();
        face.rubble = SpawnEffect(rubble, object(), pose, gc->wallColor()).Get<SpriteRenderer>();
        face.chips =
            SpawnEffect(wallDamageEffectTemplate, object(), pose, chips, chips.WithAlpha(0))
                .Get<ParticleSystem>();
    }
    face.broken = face.broken || broken;
    ShowEffects(face);
}

void SnakePartController::ShowEffects(const FaceEffects& face) const {
    if (!face.rubble) return;
    // Freeze hides the rubble but leaves the mark alone, so broken faces show again after the
    // thaw.
    face.rubble->setEnabled(face.broken && !frozen());
    if (frozen()) {
        face.chips->Stop();
    } else {
        face.chips->Play();
    }
}

void SnakePartController::RemoveEffects(FaceEffects& face) {
    if (!face.rubble) return;
    face.rubble->object().Get<GameSuperObject>().RemoveWithEffect(false);
    face.chips->object().Get<GameSuperObject>().RemoveWithEffect(false);
    // Clearing the mark along with the handles makes the next effects at this face begin with
    // hidden rubble.
    face = {};
}

void SnakePartController::CheckFreeze() {
    if (!FollowFreeze()) return;
    sr().color = HazardColor();
    ShowEffects(left_);
    ShowEffects(right_);
}

PartInfo::PartInfo(SceneObject& o, float of)
    : pObject(o),
      offset(of),
      sr(o.Get<SpriteRenderer>()),
      bc(o.Get<BoxCollider>()),
      controller(o.Get<SnakePartController>()) {}

Template SnakePartTemplate() {
    return {"SnakePart", [](SceneObject& root) {
                root.Add<SpriteRenderer>(nullptr, SortingOrder::kHazard);
                // The origin is the tile's start face, so the collider is moved on by half a tile
                // to cover the tile.
                AddBody(root, Tags::kSnake, HalfSize::kTile).setOffset({kTileSize / 2, 0});
                auto& part = root.Add<SnakePartController>();
                part.exitEffectTemplate = SnakeExitEffectTemplate();
                part.exitUpEffectTemplate = SnakeExitUpEffectTemplate();
                part.wallDamageEffectTemplate = WallDamageEffectTemplate();
                part.destroyEffectTemplate = DestroyEffectTemplate();
            }};
}

}  // namespace vorl
