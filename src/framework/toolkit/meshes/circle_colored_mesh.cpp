/*
 * Builds the disc as a fan of triangles around its centre, with a thin ring outside the rim that
 * fades to transparent. Positions, colours and triangle indices all rely on the same vertex order:
 * centre, rim, outer ring.
 */
#include "framework/toolkit/meshes/circle_colored_mesh.h"

namespace vorl {
namespace {

constexpr float kFullTurn = 360;
/// Where the edge has faded out, in radii.
constexpr float kSoftEdgeReach = 1.03f;

/// Of the centre, then the rim, then the ring around it.
std::vector<int> Triangles(int rimPoints) {
    std::vector<int> triangles;
    for (int a = 1; a <= rimPoints; ++a) {
        // Wraps the last point to the first: with 9 rim points, 9 is followed by 1. The ring's
        // partner of point a is a + 9.
        const int b = a % rimPoints + 1;
        triangles.insert(triangles.end(),
                         {0, b, a, a, b + rimPoints, a + rimPoints, a, b, b + rimPoints});
    }
    return triangles;
}

}  // namespace

void CircleColoredMesh::Build() {
    MeshClear();
    const vexaSpriteDefinition* sprite = currentSprite();
    const int rimPoints = vertexCount - 1;
    // The mesh is already cleared, so without a usable sprite nothing is drawn.
    if (!sprite || sprite->uvs.empty() || rimPoints < 1) return;

    std::vector vertices{Vec3(0)};
    for (const float reach : {1.0f, kSoftEdgeReach}) {
        for (int i = 0; i < rimPoints; ++i) {
            const float angle = kFullTurn * static_cast<float>(i) / static_cast<float>(rimPoints);
            vertices.push_back(Vec3(Rotate({0, reach}, -angle), 0) * scale());
        }
    }
    // The centre and rim take the full colour and the resize adds the ring: 10 opaque vertices
    // become 19.
    std::vector colors(vertexCount, color());
    colors.resize(vertices.size(), color().WithAlpha(0));

    setMeshVertices(vertices);
    setMeshColors(colors);
    setMeshUV(std::vector(vertices.size(), sprite->uvs.front()));
    setMeshTriangles(Triangles(rimPoints));
    MeshRecalculateBounds();
    UpdateMaterial();
}

void CircleColoredMesh::UpdateMaterial() {
    if (currentSprite()) setCurrentMaterial(currentSprite()->materialInst);
}

}  // namespace vorl
