/*
 * Draws a sprite as a grid of four by four vertices, so that its corners keep their size while the
 * middle stretches. `SliceAxis` places the four lines of each axis, `UpdateVertices` crosses them,
 * and `UpdateGeometry` joins them into nine cells. The layout and editing methods go through
 * `Resize`, which converts a visible size into `dimensions_`.
 */
#include "framework/toolkit/sliced_sprite.h"

#include <array>

namespace vorl {
namespace {

/// A line across one axis: where it is drawn, and where it lies in the picture, from 0 to 1.
struct Slice {
    float position = 0;
    float fraction = 0;
};

std::array<Slice, 4> SliceAxis(float length, float pictureLength, float lowBorder,
                               float highBorder) {
    // Without this, a negative length with no borders would divide by zero below.
    length = std::max(length, 0.0f);
    const float borders = lowBorder + highBorder;
    // Borders of 0.2 and 0.3 on a picture of 100 need 50. In a length of 30 the unit drops to 60,
    // so they take 12 and 18 and the middle shrinks to nothing.
    const float unit = borders * pictureLength > length ? length / borders : pictureLength;
    return {{{0, 0},
             {lowBorder * unit, lowBorder},
             {length - highBorder * unit, 1 - highBorder},
             {length, 1}}};
}

}  // namespace

void vexaSlicedSprite::setDimensions(Vec2 dimensions) {
    if (Approximately(dimensions, dimensions_)) return;
    dimensions_ = dimensions;
    // Before the sprite is awake the new size is stored without building vertices.
    if (awake()) UpdateVertices();
    UpdateCollider();
}

Bounds vexaSlicedSprite::GetBounds() const {
    const Vec3 size = Vec3(dimensions_, 0) * scale();
    // The centre keeps the sign of the scale, so a mirrored sprite extends to the other side of
    // its anchor, while the size stays positive.
    return {Vec3(0.5f - AnchorFraction(anchor), 0) * size, glm::abs(size)};
}

void vexaSlicedSprite::UpdateColors() {
    std::array<Pixel, kVertexCount> colors;
    SetColors(colors);
    setMeshColors32(colors);
}

void vexaSlicedSprite::UpdateVertices() {
    const vexaSpriteDefinition* sprite = currentSprite();
    if (!sprite) return;
    const vexaSliceBorders borders = collection()->GetSliceBordersForSrite(spriteId());
    const Vec3 picture = sprite->bounds().size;
    const Vec2 origin = AnchorFraction(anchor) * dimensions_;

    Mesh& mesh = cachedMesh();
    mesh.vertices.clear();
    mesh.uv.clear();
    // Rows run from the bottom and columns from the left, so a vertex has the index row * 4 +
    // column. `UpdateGeometry` relies on that order.
    for (const Slice row :
         SliceAxis(dimensions_.y, picture.y, borders.borderBottom, borders.borderTop)) {
        for (const Slice column :
             SliceAxis(dimensions_.x, picture.x, borders.borderLeft, borders.borderRight)) {
            mesh.vertices.push_back(
                Shifted(Vec3(Vec2(column.position, row.position) - origin, 0) * scale()));
            mesh.uv.push_back(sprite->UvAt({column.fraction, row.fraction}, sprite->flipped));
        }
    }
    setMeshBounds(AdjustedMeshBounds(GetBounds(), renderLayer));
}

void vexaSlicedSprite::UpdateGeometry() {
    if (!currentSprite()) return;
    std::vector<int> indices;
    for (int corner = 0; corner < kVertexCount - kLinesPerAxis; ++corner) {
        // The last vertex of a row has no cell to its right.
        if (corner % kLinesPerAxis == kLinesPerAxis - 1) continue;
        const int above = corner + kLinesPerAxis;
        indices.insert(indices.end(), {corner, above + 1, corner + 1, above, above + 1, corner});
    }
    UpdateVertices();
    UpdateColors();
    setMeshTriangles(indices);
}

void vexaSlicedSprite::Resize(Vec2 size) {
    // An axis with a scale of zero has no size to convert, so it keeps its dimension.
    const Vec2 factor = glm::abs(Vec2(scale()));
    setDimensions({factor.x > 0 ? size.x / factor.x : dimensions_.x,
                   factor.y > 0 ? size.y / factor.y : dimensions_.y});
}

void vexaSlicedSprite::ReshapeBounds(Vec3 dMin, Vec3 dMax) {
    const Bounds before = GetBounds();
    // The resize moves the lower corner by an amount that depends on the anchor, so the position
    // is corrected from the bounds measured afterwards. With a centred width of 50 and 10 added on
    // the right, the left edge goes from -25 to -30, and the shift of 5 puts it back.
    Resize(Vec2(before.size + dMax - dMin));
    object().setLocalPosition(
        object().localPose().ToOuter(Vec2(before.min() + dMin - GetBounds().min())));
}

void vexaSlicedSprite::RepositionForCell(const LayoutCellInfo& info) {
    if (!isLayoutSizeLocked) Resize(info.cellRect.size());
    // Puts the middle of the sprite, whatever its anchor, on the slot's origin, even when the size
    // is locked.
    object().setLocalPosition(-Vec2(GetBounds().center));
}

}  // namespace vorl
