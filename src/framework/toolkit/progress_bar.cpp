/*
 * Cuts a sprite's picture down to its filled part and draws that as quads. The setters just mark a
 * change, and `OnFrame` then calls `BuildMesh` once, however many settings changed. `BuildMesh`
 * has `CutLinear` or `CutRadial` fill `corners_` with four points for each piece, in fractions of
 * the picture, and turns those into vertices, texture coordinates and triangles. An empty fill
 * leaves no corners and so no triangles.
 */
#include "framework/toolkit/progress_bar.h"

#include <numbers>

namespace vorl {
namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
/// A share of a piece that is this near to nothing or to all counts as that.
constexpr float kLeastShare = 0.001f;
constexpr std::array kQuadIndices{0, 1, 2, 2, 3, 0};

/// A rectangle that a quarter turn sweeps, by the two sides that meet at the turn's centre.
struct Piece {
    Vec2 pivot;
    Vec2 startEdge;
    Vec2 endEdge;
};

/// In clockwise order.
std::vector<Piece> PiecesOf(vexaProgressBar::FillDirection direction) {
    using Direction = vexaProgressBar::FillDirection;
    if (direction == Direction::Radial90) return {{{0, 0}, {0, 1}, {1, 0}}};
    if (direction == Direction::Radial180) {
        return {{{0.5f, 0}, {-0.5f, 0}, {0, 1}}, {{0.5f, 0}, {0, 1}, {0.5f, 0}}};
    }
    std::vector<Piece> quarters;
    for (std::size_t i = 0; i < 4; ++i) {
        const auto box = std::span(vexaProgressBar::constRadial360Matrix).subspan(4 * i, 4);
        // The first box, 0.5, 1, 0, 0.5, gives 0.5 across and 0.5 up, which is the upper right
        // quarter. Odd quarters start at their horizontal side, so that each one begins where the
        // one before it ended.
        const Vec2 across{box[0] + box[1] - 1, 0};
        const Vec2 up{0, 1 - box[2] - box[3]};
        quarters.push_back(i % 2 == 0 ? Piece{Vec2(0.5f), up, across}
                                      : Piece{Vec2(0.5f), across, up});
    }
    return quarters;
}

/// The sector between the start edge and the line at that share of the turn.
std::array<Vec2, 4> Sector(const Piece& piece, float share) {
    const float angle = share * kQuarterTurn;
    const float sine = std::sin(angle);
    // Forces an exact zero at the end of the turn, so that a full piece closes exactly on its end
    // edge.
    const float cosine = share > 1 - kLeastShare ? 0 : std::cos(angle);
    // Dividing by the larger part pushes the point from the circle out to the rectangle's border.
    // Up to half the turn the last two corners coincide and the quad is a triangle; at a full
    // share it is the whole rectangle.
    const Vec2 reach = Vec2(cosine, sine) / std::max(sine, cosine);
    const Vec2 start = piece.pivot + piece.startEdge;
    return {piece.pivot, start, start + piece.endEdge * reach.y,
            piece.pivot + piece.startEdge * reach.x + piece.endEdge * reach.y};
}

}  // namespace

void vexaProgressBar::CutLinear(Vec2 size) {
    const int axis = fillDirection_ == FillDirection::Horizontal ? 0 : 1;
    // Cut to whole units of the picture: half of a side of 33 becomes 16 / 33.
    float amount = fillAmount_;
    if (!isRoundShiftDisabled && size[axis] > 0)
        amount = std::trunc(amount * size[axis]) / size[axis];
    if (amount <= 0) return;

    Vec2 low{0};
    Vec2 high{1};
    (invert_ ? low : high)[axis] = invert_ ? 1 - amount : amount;
    corners_.assign({high, {high.x, low.y}, low, {low.x, high.y}});
}

void vexaProgressBar::CutRadial() {
    std::vector<Piece> pieces = PiecesOf(fillDirection_);
    if (invert_) std::ranges::reverse(pieces);
    // A fill of 0.6 over four quarters gives 2.4: two full quarters, one at 0.4, and a stop at the
    // fourth.
    float share = fillAmount_ * static_cast<float>(pieces.size());
    for (Piece piece : pieces) {
        if (share < kLeastShare) return;
        // The pieces already run backwards here, and each must also sweep from its other side.
        if (invert_) std::swap(piece.startEdge, piece.endEdge);
        for (const Vec2 corner : Sector(piece, Clamp01(share))) corners_.push_back(corner);
        --share;
    }
}

void vexaProgressBar::BuildMesh() {
    changed_ = false;
    corners_.clear();
    MeshClear();
    const vexaSpriteDefinition* sprite = currentSprite();
    if (!sprite) return;

    const Bounds bounds = sprite->bounds();
    isLinear() ? CutLinear(Vec2(bounds.size)) : CutRadial();

    Mesh& mesh = cachedMesh();
    for (const Vec2 corner : corners_) {
        Vec3 vertex = bounds.center + Vec3(corner - 0.5f, 0) * bounds.size * scale();
        if (!isRoundShiftDisabled && isLinear())
            vertex = VEXA_RoundShiftExtentions::RoundVector(vertex);
        mesh.vertices.push_back(Shifted(vertex));
        // Either flag turns the picture by a quarter; with both set they cancel out.
        mesh.uv.push_back(sprite->UvAt(corner, rotated_ != sprite->flipped));
    }
    mesh.bounds = AdjustedMeshBounds(GetBounds(), renderLayer);

    std::vector<int> triangles;
    for (int first = 0; first < mesh.vertexCount(); first += 4) {
        for (const int corner : kQuadIndices) triangles.push_back(first + corner);
    }
    cornerColors_.resize(corners_.size());
    SetColors(cornerColors_);
    setMeshColors32(cornerColors_);
    setMeshTriangles(triangles);
}

void vexaProgressBar::OnFrame() {
    vexaSprite::OnFrame();
    if (changed_) BuildMesh();
}

}  // namespace vorl
