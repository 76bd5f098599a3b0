#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/resources/texture.h"

namespace vorl {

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
    /// A run of `indices` that is drawn in one call.
    struct Batch {
        /// Empties if the texture is destroyed before the list is painted.
        Handle<const Texture> texture;
        bool textured = false;
        BlendMode blend = BlendMode::Alpha;
        /// In screen pixels.
        std::optional<Rect> clip;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;

        bool visible() const {
            return (texture || !textured) && (!clip || clip->width * clip->height > 0);
        }
    };

    /// Starts a new frame.
    void Clear(Vec2 screenSize, Color background);

    /// What follows is seen by an eye at `eye`, for which half the screen's height is `halfHeight`
    /// units.
    void setView(const Pose& eye, float halfHeight);
    /// What follows is given in screen pixels, as after `Clear`.
    void setScreenView() { setView({.position = screenSize_ / 2.0f}, screenSize_.y / 2); }
    /// In the view's units.
    void setClip(const std::optional<Rect>& clip);
    void setBlend(BlendMode blend) { blend_ = blend; }

    /// `bounds` lies in the space of `pose`. A quad that is out of view or fully transparent is
    /// dropped. An upright one is snapped to whole pixels, which keeps pixel art crisp.
    void AddQuad(const Texture* texture, const Pose& pose, const Rect& bounds, const Rect& uv,
                 Color color);
    /// Three indices a triangle. Without a texture the triangles are flat colour.
    void AddTriangles(const Texture* texture, const Pose& pose, std::span<const Vertex> vertices,
                      std::span<const int> indices, Color tint = kWhite);

    /// Screen pixels to the view's unit.
    float pixelsPerUnit() const;
    /// The corner of a screen pixel nearest to `point`, both in the view's units.
    Vec2 NearestPixelCorner(Vec2 point) const;
    /// Whether the two paint the same picture, given the same textures. Colours must match exactly.
    bool SameAs(const DrawList& other) const;

    int drawCalls() const { return static_cast<int>(batches_.size()); }

    Vec2 screenSize() const { return screenSize_; }
    Color background() const { return background_; }
    /// Positions are pixels from the screen's lower left corner.
    std::span<const Vertex> vertices() const { return vertices_; }
    std::span<const int> indices() const { return indices_; }
    std::span<const Batch> batches() const { return batches_; }

private:
    Vec2 ToScreen(Vec2 point) const;
    Rect visibleArea() const { return clip_.value_or(Rect::FromCorners({0, 0}, screenSize_)); }
    /// Lists triangles over the vertices that are added next.
    void AddIndices(const Texture* texture, std::span<const int> indices);

    Vec2 screenSize_{0};
    Color background_ = kBlack;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Batch> batches_;

    // Doubles, because a long climb takes the eye far from the origin.
    glm::dmat2 viewAxes_{1};
    glm::dvec2 viewOrigin_{0};
    std::optional<Rect> clip_;
    BlendMode blend_ = BlendMode::Alpha;
};

}  // namespace vorl
