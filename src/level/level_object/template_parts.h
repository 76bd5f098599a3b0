#pragma once

#include <string_view>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_object.h"
#include "level/tags.h"

namespace vorl {

/// Half the side of each kind of collider. The hero covers 0.10 a step on tiles of 0.12: its own
/// figure plus another's stays below 0.12, or the next lane would touch it, and above 0.10 for what
/// must act before the hero reaches the tile's centre.
struct HalfSize {
    static constexpr float kHero = 0.05f;
    /// A hair more than half a tile, so that no ray slips through a seam.
    static constexpr float kWall = 0.0601f;
    static constexpr float kTile = 0.06f;
    static constexpr float kCreature = 0.04f;
    static constexpr float kSmall = 0.03f;
};

inline SpriteRenderer& AddSprite(SceneObject& object, std::string_view sprite, int sortingOrder,
                                 Color color = kWhite) {
    auto& renderer = object.Add<SpriteRenderer>(Resources::GetSprite(sprite), sortingOrder);
    renderer.color = color;
    return renderer;
}

/// Shows the first frame, and returns them all for the controller.
inline Frames AddAnimatedSprite(SceneObject& object, std::string_view sprite, int sortingOrder,
                                Color color = kWhite) {
    AddSprite(object, sprite, sortingOrder, color);
    return Resources::GetFrames(sprite);
}

/// Makes the object something that can be touched, and known by its tag.
template <class Shape = BoxCollider>
Shape& AddBody(SceneObject& object, const char* tag, float halfSize, int layer = 0) {
    object.tag = tag;
    object.layer = layer;
    return object.Add<Shape>(halfSize);
}

inline void AddWallBody(SceneObject& object) {
    AddBody(object, Tags::kWall, HalfSize::kWall, Layers::kWall);
}

}  // namespace vorl
