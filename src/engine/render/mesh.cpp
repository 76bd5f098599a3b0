/*
 * Gathers a mesh's index lists, and derives its bounds and smooth normals from its vertices.
 */
#include "engine/render/mesh.h"

namespace vorl {

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (const auto& indices : subMeshes) all.insert(all.end(), indices.begin(), indices.end());
    return all;
}

Bounds Bounds::Around(std::span<const Vec3> points) {
    Vec3 low = points.empty() ? Vec3(0) : points.front();
    Vec3 high = low;
    for (const Vec3 point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {(low + high) / 2.0f, high - low};
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vec3(0));
    const std::vector<int> indices = triangles();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 first = vertices.at(indices[i]);
        // The length of the cross product is twice the triangle's area, so in the sum at a shared
        // corner large faces weigh more than small ones.
        const Vec3 face =
            glm::cross(vertices.at(indices[i + 1]) - first, vertices.at(indices[i + 2]) - first);
        for (std::size_t corner = i; corner < i + 3; ++corner) normals[indices[corner]] += face;
    }
    for (Vec3& normal : normals) {
        // A vertex that no triangle uses keeps a zero normal, as normalizing it would divide by
        // zero.
        if (normal != Vec3(0)) normal = glm::normalize(normal);
    }
}

}  // namespace vorl
