/*
 * Builds a flat ring, disc or sector as a grid, with columns around the turn and rows outward from
 * the small radius. `UpdateMesh` lets `SoftenEdges` rewrite the alpha keys before it reads the key
 * times, because each time becomes a row of vertices. The finished mesh goes to `Show`.
 */
#include "framework/toolkit/meshes/tor_mesh.h"

#include "framework/layout/size_helper.h"

namespace vorl {
namespace {

constexpr float kFullTurn = 360;
/// A smaller hole gets no soft edge.
constexpr float kSmallestHole = 0.1f;
constexpr float kOpaque = 255;

/// Of vertices that are numbered column by column.
std::vector<int> GridTriangles(int columns, int rows) {
    std::vector<int> triangles;
    for (int column = 0; column + 1 < columns; ++column) {
        for (int row = 0; row + 1 < rows; ++row) {
            // With 3 rows, row 1 of column 0 has a = 1 and b = 4, so its cell joins vertices 1, 2,
            // 4 and 5.
            const int a = column * rows + row;
            const int b = a + rows;
            triangles.insert(triangles.end(), {a, a + 1, b, b, a + 1, b + 1});
        }
    }
    return triangles;
}

}  // namespace

void TorMesh::setBoundingBox(Vec2 box) {
    // A radius of 20 in a box of 100 by 60 gives a stretch of 30 by 10; a side below 40 gives 0.
    const Vec2 stretch = glm::max(box / 2.0f - bigRadius_, 0.0f);
    if (stretch != stretchSize_) setStretchSize(stretch);
}

void TorMesh::UpdateMesh() {
    smoothWidth = std::max(smoothWidth, 0);
    SoftenEdges();
    const std::vector<float> parts = gradientColors.KeyTimes();
    const float points = segmentAngle / kFullTurn * static_cast<float>(vertexCount);
    // The extra two keep the divisor below above zero even for an angle of 0. A full turn of 20
    // points has 22 columns, the last on top of the first.
    const int columns = static_cast<int>(std::abs(points)) + 2;
    const float rim = bigRadius_ + static_cast<float>(smoothWidth);
    const float factor = SizeHelper::HeightFactor();

    Mesh mesh;
    for (int column = 0; column < columns; ++column) {
        const auto index = static_cast<float>(column);
        const float angle = startAngle + segmentAngle * index / static_cast<float>(columns - 1);
        const float around = index / static_cast<float>(columns);
        for (const float part : parts) {
            const Vec2 point = Rotate({0, std::lerp(smallRadius, rim, part)}, -angle);
            mesh.vertices.emplace_back((point + glm::sign(point) * stretchSize_) * factor, 0);
            mesh.uv.emplace_back(around, part);
            mesh.colors.push_back(
                gradientColors.Evaluate(direction == GradientDirection::Radial ? part : around));
        }
    }
    mesh.setTriangles(GridTriangles(columns, static_cast<int>(parts.size())));
    Show(std::move(mesh));
}

void TorMesh::SetBaseMeshColor(Color value) {
    for (auto& key : gradientColors.colorKeys) key.color = value;
    UpdateMesh();
}

void TorMesh::SoftenEdges() {
    auto& keys = gradientColors.alphaKeys;
    if (smoothWidth < 1 || gradientColors.colorKeys.size() < 2 || keys.size() < 2) return;
    const auto width = static_cast<float>(smoothWidth);
    // A radius of 20 and a width of 5 give 0.2, so a disc starts to fade at 0.8 of its rim of 25,
    // which is the radius itself.
    const float edge = width / (std::max(bigRadius_, 0.0f) + width);
    if (smallRadius < kSmallestHole) {
        keys = {{kOpaque, 0}, {kOpaque, 1 - edge}, {0, 1}};
    } else {
        keys = {{0, 0}, {kOpaque, edge}, {kOpaque, 1 - edge}, {0, 1}};
    }
}

}  // namespace vorl
