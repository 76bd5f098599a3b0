#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace vorl {

/// The screen cannot repeat a texture, so this cuts triangles (three vertices each) along the
/// texture's edges into ones whose coordinates stay between 0 and 1.
std::vector<Vertex> WrapTexture(std::span<const Vertex> triangles, Texture::Wrap wrap);

/// Nor can it show two textures at once. This cuts a triangle along the texels of a second one, in
/// which its corners lie at `uv2`, and multiplies the colour of each piece by its texel.
std::vector<Vertex> TintByTexture(std::span<const Vertex, 3> triangle, std::span<const Vec2, 3> uv2,
                                  const Texture& texture);

/// What is left of triangles (three vertices each) outside a convex outline.
std::vector<Vertex> CutOut(std::span<const Vertex> triangles, std::span<const Vec2> outline);

}  // namespace vorl
