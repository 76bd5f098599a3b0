#include "framework/toolkit/meshes/trapezoid_mesh.h"

#include <array>

#include "framework/layout/size_helper.h"

namespace vorl {
namespace {

/// The body, corners 0 to 3, then the bottom, right, top and left of the soft edge, out to 4 to 7.
constexpr std::array kTriangles{0, 2, 1, 0, 3, 2, 4, 3, 0, 4, 7, 3, 7, 2, 3,
                                7, 6, 2, 6, 1, 2, 6, 5, 1, 5, 0, 1, 5, 4, 0};

}  // namespace

void TrapezoidMesh::UpdateMesh() {
    const float factor = SizeHelper::HeightFactor();
    const Vec2 top = Vec2(topWidth_, height_) / 2.0f;
    const Vec2 bottom = Vec2(bottomWidth_, -height_) / 2.0f;

    Mesh mesh;
    const auto addCorners = [&](Vec2 reach, float z, float alpha) {
        for (const Vec2 corner : {Vec2(-bottom.x, bottom.y), Vec2(-top.x, top.y), top, bottom}) {
            mesh.vertices.push_back(Vec3(corner * reach, z) * factor);
            mesh.colors.push_back(kWhite.WithAlpha(alpha));
            mesh.uv.emplace_back(0);
        }
    };
    addCorners({1, 1}, 0, 1);
    addCorners({1 + smoothFactorX, 1 + smoothFactorY}, 1, 0);
    mesh.setTriangles({kTriangles.begin(), kTriangles.end()});
    Show(std::move(mesh));
}

}  // namespace vorl
