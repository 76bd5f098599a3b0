#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace vorl {

class Texture;

enum class BlendMode { Alpha, Additive, Multiply };

struct Vertex {
    Vec2 position{0};
    Vec2 uv{0};
    Color color;
};

/// One frame's triangles in drawing order, in screen pixels. Neighbours that share a texture, a
/// blend mode and a clip make one batch, and so one draw call.
class DrawList {
public:
    /// Starts a new frame.
    void Clear(Vec2 screenSize, Color background);

    /// What follows is seen by an eye at `eye`, for which half the screen's height is `halfHeight`
    /// units.
    void setView(const Pose& eye, float halfHeight);
    /// In the view's units.
    void setClip(const std::optional<Rect>& clip);
    void setBlend(BlendMode blend);

    /// `bounds` lies in the space of `pose`. A quad that is out of view or fully transparent is
    /// dropped.
    void AddQuad(const Texture* texture, const Pose& pose, const Rect& bounds, const Rect& uv,
                 Color color);
    /// Three indices a triangle. Without a texture the triangles are flat colour.
    void AddTriangles(const Texture* texture, const Pose& pose, std::span<const Vertex> vertices,
                      std::span<const int> indices, Color tint = kWhite);

    int drawCalls() const;
};

}  // namespace vorl
