/*
 * Draws sprites as textured quads placed by their pivot, and tells by a cheap, generous bound
 * whether one can reach an area.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"

namespace vorl {

void DrawSprite(DrawList& list, const Sprite& sprite, const Pose& pose, Color color) {
    const Vec2 size = sprite.size / kPixelsPerUnit;
    // A pivot of (0.5, 0) on a sprite 2 by 1 units large puts this corner at (-1, 0), so the
    // pose's origin falls on the pivot.
    const Vec2 corner = -sprite.pivot * size;
    list.AddQuad(sprite.texture, pose, {corner.x, corner.y, size.x, size.y}, sprite.uv, color);
}

void SpriteRenderer::Draw(DrawList& list) const {
    if (!sprite) return;
    Pose pose = object().drawnPose();
    pose.scale *= Vec2(flipX ? -1 : 1, flipY ? -1 : 1);
    DrawSprite(list, *sprite, pose, color);
}

bool SpriteRenderer::MayShowIn(const Rect& area) const {
    if (!sprite) return false;
    const Pose& pose = object().worldPose();
    // However it is turned, no corner lies further from the pivot than this.
    const Vec2 arm = glm::abs(pose.scale) * sprite->size * (glm::abs(sprite->pivot - 0.5f) + 0.5f);
    // The sum is never less than the diagonal, so no square root is needed.
    const float reach = (arm.x + arm.y) * (1 / kPixelsPerUnit);
    const Vec2 distance = glm::abs(pose.position - area.center());
    return distance.y < area.height / 2 + reach && distance.x < area.width / 2 + reach;
}

}  // namespace vorl
