#include "level/hero/player_trail_controller.h"

#include "engine/core/time.h"
#include "level/hero/hero_skin.h"
#include "level/level_object/template_parts.h"
#include "level/run/palette.h"

namespace vorl {
namespace {

constexpr float kUsualLength = 0.5f;
/// The edges are this much shorter than the centre line, which gives the trail its point.
constexpr float kEdgesShortfall = 0.06f;
/// The lines begin at the hero's feet, or they would shine through its mask.
constexpr Vec2 kLineStart{0, -0.04f};

SceneObject& AddLine(SceneObject& root, const char* name, const char* sprite, Color color) {
    SceneObject& line = root.AddChild(name);
    line.setLocalPosition(kLineStart);
    AddSprite(line, sprite, SortingOrder::kTrail, color);
    return line;
}

}  // namespace

void PlayerTrailController::setLength(float length) {
    length_ = std::clamp(length, 0.0f, lengthMax);
    UpdateLines();
}

void PlayerTrailController::OnReset() {
    detached = false;
    lengthMax = kUsualLength;
    setLength(0);
}

void PlayerTrailController::OnFixedUpdate() {
    if (!detached) return;
    setLength(length_ - wrapSpeed * Time::delta());
    if (length_ <= 0) RemoveWithEffect(false);
}

/// Both sprites are one pixel long.
void PlayerTrailController::UpdateLines() {
    centerTransform->setLocalScale({1, length_ * kPixelsPerUnit});
    edgesTransform->setLocalScale({1, std::max(length_ - kEdgesShortfall, 0.0f) * kPixelsPerUnit});
}

Template PlayerTrailTemplate() {
    return {"PlayerTrailEffect", [](SceneObject& root) {
                root.tag = Tags::kPlayerTrail;
                auto& trail = root.Add<PlayerTrailController>();
                trail.edgesTransform =
                    AddLine(root, "Edges", "effect/trail_edges", Palette::kYellow);
                trail.centerTransform =
                    AddLine(root, "Center", "effect/trail_center", HeroSkin::kDefaultColor);
            }};
}

}  // namespace vorl
