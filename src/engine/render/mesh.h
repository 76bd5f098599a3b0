#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace vorl {

/// An upright box.
struct Bounds {
    Vec3 center{0};
    Vec3 size{0};

    /// The least that holds the points; of none, an empty one at the origin.
    static Bounds Around(std::span<const Vec3> points);

    Vec3 min() const { return center - size / 2.0f; }
    Vec3 max() const { return center + size / 2.0f; }

    bool operator==(const Bounds&) const = default;
};

/// Triangles in an object's own space, shared by `std::shared_ptr`. The picture is flat and unlit,
/// so drawing reads only x and y of `vertices`, `colors` (white where missing), `uv` and `uv2`.
struct Mesh {
    std::string name;
    std::vector<Vec3> vertices;
    std::vector<Color> colors;
    std::vector<Vec2> uv;
    std::vector<Vec2> uv2;
    std::vector<Vec3> normals;
    std::vector<glm::vec4> tangents;
    /// One list of triangles, three indices each, for each material slot.
    std::vector<std::vector<int>> subMeshes;
    Bounds bounds;
    /// Whether code may read the data back, to remap or combine it.
    bool isReadable = true;

    int vertexCount() const { return static_cast<int>(vertices.size()); }

    /// Those of all sub-meshes.
    std::vector<int> triangles() const;
    /// Makes them the only sub-mesh.
    void setTriangles(std::vector<int> indices) { subMeshes = {std::move(indices)}; }

    /// Keeps only the name and `isReadable`.
    void Clear() { *this = {.name = name, .isReadable = isReadable}; }
    void RecalculateBounds() { bounds = Bounds::Around(vertices); }
    void RecalculateNormals();
};

}  // namespace vorl
