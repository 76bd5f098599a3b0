/*
 * Collects a frame's triangles in screen pixels and groups them into batches that share a texture,
 * a blend mode and a clip. Clear starts the list, setView fixes how world points land on the
 * screen, and the Add methods then append indices and vertices under the view, blend and clip in
 * force at that moment. Upright quads and clips are snapped to whole pixels; turned quads and
 * triangle meshes are not. SameAs compares two finished lists.
 */
#include "engine/render/draw_list.h"

#include <array>
#include <cstring>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace vorl {
namespace {

// Two triangles that share the diagonal from corner 0 to corner 2, for corners listed around the
// quad as CornersOf gives them.
constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};

/// Edges often lie on exact halves of a pixel, so the point at which they round up lies elsewhere.
constexpr float kRoundingBias = 0.5625f;
/// An edge this close to that point is rounded outward: tiles may overlap, but never leave a seam.
constexpr float kSeamGuard = 1.0f / 32;
/// In pixels.
constexpr float kUprightTolerance = 0.01f;

using Corners = std::array<Vec2, 4>;

// The first edge may lie along either axis, so quarter turns count as upright too.
bool IsUpright(const Corners& corners) {
    const Vec2 edge = glm::abs(corners[1] - corners[0]);
    return std::min(edge.x, edge.y) < kUprightTolerance;
}

/// An edge of a quad onto a whole pixel.
float Snap(float edge, float center) {
    // The guard pushes away from the centre. An edge at 10.45 becomes 11 as the right side of one
    // tile but 10 as the left side of the next, so the two overlap by a pixel.
    return std::floor(edge + kRoundingBias + std::copysign(kSeamGuard, edge - center));
}

void SnapToPixels(Corners& corners) {
    const Vec2 center = (corners[0] + corners[2]) / 2.0f;
    for (Vec2& corner : corners) {
        corner = {Snap(corner.x, center.x), Snap(corner.y, center.y)};
    }
}

Rect BoxAround(const Corners& c) {
    return Rect::FromCorners(glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3])),
                             glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3])));
}

Corners CornersOf(const Rect& rect) {
    const Vec2 high = rect.max();
    return {rect.min(), Vec2(high.x, rect.y), high, Vec2(rect.x, high.y)};
}

}  // namespace

void DrawList::Clear(Vec2 screenSize, Color background) {
    // The size must be set before the view, since setView reads it.
    screenSize_ = screenSize;
    background_ = background;
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    clip_.reset();
    blend_ = BlendMode::Alpha;
    setScreenView();
}

void DrawList::setView(const Pose& eye, float halfHeight) {
    // Worked in doubles, so that a view far from the world's origin keeps its precision. A screen
    // 1000 pixels high with a half height of 5 gives 100 pixels per unit.
    const double pixelsPerUnit = screenSize_.y / 2.0 / halfHeight;
    viewAxes_ = glm::dmat2(Rotate({1, 0}, -eye.angle), Rotate({0, 1}, -eye.angle)) * pixelsPerUnit;
    // The view moves by whole pixels, so what stands still is rounded alike in every frame.
    viewOrigin_ = glm::round(glm::dvec2(screenSize_) / 2.0 - viewAxes_ * glm::dvec2(eye.position));
}

void DrawList::setClip(const std::optional<Rect>& clip) {
    clip_.reset();
    if (!clip) return;
    Corners corners = CornersOf(*clip);
    for (Vec2& corner : corners) corner = ToScreen(corner);
    // Rounded just as quads are, so a clip and a quad with the same edges end on the same pixels.
    // Under a turned view the clip becomes the upright box around it.
    SnapToPixels(corners);
    clip_ = BoxAround(corners).Intersection(visibleArea());
}

void DrawList::AddQuad(const Texture* texture, const Pose& pose, const Rect& bounds, const Rect& uv,
                       Color color) {
    if (color.a <= 0) return;
    // Only the position goes through the doubles of ToScreen. The corners are added as small
    // offsets from it, for which floats are enough.
    const Vec2 origin = ToScreen(pose.position);
    const glm::mat2 axes = glm::mat2(viewAxes_) * glm::mat2(Rotate({pose.scale.x, 0}, pose.angle),
                                                            Rotate({0, pose.scale.y}, pose.angle));
    Corners corners = CornersOf(bounds);
    for (Vec2& corner : corners) corner = origin + axes * corner;
    if (IsUpright(corners)) SnapToPixels(corners);

    const Rect shown = BoxAround(corners).Intersection(visibleArea());
    // Quads off the screen, or left without width or height by the snapping, add nothing.
    if (!(shown.width > 0 && shown.height > 0)) return;

    // Must come before the vertices: AddIndices takes the current vertex count as the number of
    // the first new one.
    AddIndices(texture, kQuadIndices);
    const Corners uvs = CornersOf(uv);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        vertices_.push_back({corners[i], uvs[i], color});
    }
}

void DrawList::AddTriangles(const Texture* texture, const Pose& pose,
                            std::span<const Vertex> vertices, std::span<const int> indices,
                            Color tint) {
    if (tint.a <= 0 || indices.empty()) return;
    const auto isVertex = [&](int index) { return index >= 0 && index < std::ssize(vertices); };
    // Checked before anything is added, so a throw leaves the list as it was.
    if (indices.size() % 3 != 0 || !std::ranges::all_of(indices, isVertex)) {
        throw std::invalid_argument("the indices do not make triangles of the vertices");
    }
    AddIndices(texture, indices);
    for (const Vertex& vertex : vertices) {
        vertices_.push_back(
            {ToScreen(pose.ToOuter(vertex.position)), vertex.uv, vertex.color * tint});
    }
}

// Turning the view keeps the length of its axes, so either one gives the scale.
float DrawList::pixelsPerUnit() const {
    return static_cast<float>(glm::length(viewAxes_[0]));
}

Vec2 DrawList::NearestPixelCorner(Vec2 point) const {
    // Rounds on the screen, then takes the pixel back into the world through the inverse view.
    const glm::dvec2 pixel = glm::round(viewOrigin_ + viewAxes_ * glm::dvec2(point));
    return Vec2(glm::inverse(viewAxes_) * (pixel - viewOrigin_));
}

bool DrawList::SameAs(const DrawList& other) const {
    // Compares bytes, not values, so 0 and -0 count as different.
    const auto sameBytes = [](auto mine, auto theirs) {
        return mine.size() == theirs.size() &&
               std::memcmp(mine.data(), theirs.data(), mine.size_bytes()) == 0;
    };
    const auto sameBatch = [](const Batch& a, const Batch& b) {
        // Textures are compared by address; a change to the contents of the same texture goes
        // unseen here.
        return a.texture.get() == b.texture.get() && a.textured == b.textured &&
               a.blend == b.blend && a.clip == b.clip && a.firstIndex == b.firstIndex &&
               a.indexCount == b.indexCount;
    };
    return screenSize_ == other.screenSize_ &&
           sameBytes(std::span(&background_, 1), std::span(&other.background_, 1)) &&
           sameBytes(vertices(), other.vertices()) && sameBytes(indices(), other.indices()) &&
           std::ranges::equal(batches_, other.batches_, sameBatch);
}

Vec2 DrawList::ToScreen(Vec2 point) const {
    return viewOrigin_ + viewAxes_ * glm::dvec2(point);
}

void DrawList::AddIndices(const Texture* texture, std::span<const int> indices) {
    const auto continues = [&](const Batch& batch) {
        return batch.texture.get() == texture && batch.blend == blend_ && batch.clip == clip_;
    };
    // Only the last batch can grow. Joining an earlier one would change the order of drawing.
    if (batches_.empty() || !continues(batches_.back())) {
        batches_.push_back({texture, texture != nullptr, blend_, clip_, indices_.size()});
    }
    batches_.back().indexCount += indices.size();
    const int firstVertex = static_cast<int>(vertices_.size());
    // With 4 vertices already in the list, a quad's 0, 1, 2, 0, 2, 3 becomes 4, 5, 6, 4, 6, 7.
    for (const int index : indices) indices_.push_back(firstVertex + index);
}

}  // namespace vorl
