#include "engine/render/mesh_renderer.h"

#include <numeric>

#include "engine/core/per_game.h"
#include "engine/core/time.h"
#include "engine/render/texture_wrap.h"
#include "engine/scene/scene_object.h"

namespace vorl {
namespace {

/// A sub-mesh with its material applied, three vertices a triangle.
struct Surface {
    std::vector<Vertex> vertices;
    Handle<const Texture> texture;
    BlendMode blend = BlendMode::Alpha;
    Pose pose;

    void Draw(DrawList& list) const {
        std::vector<int> indices(vertices.size());
        std::iota(indices.begin(), indices.end(), 0);
        list.setBlend(blend);
        list.AddTriangles(texture, pose, vertices, indices);
        list.setBlend(BlendMode::Alpha);
    }
};

Surface BuildSurface(const Mesh& mesh, std::size_t subMesh, const Material& material,
                     const Pose& pose) {
    Surface surface{{}, material.mainTexture(), material.shader.blend, pose};
    if (subMesh >= mesh.subMeshes.size()) return surface;

    const Vec2 offset = material.GetTextureOffset(Material::kMainTexture);
    const Vec2 scale = material.GetTextureScale(Material::kMainTexture);
    const Color tint = material.tint();
    for (const std::size_t i : mesh.subMeshes[subMesh]) {
        surface.vertices.push_back({Vec2(mesh.vertices.at(i)),
                                    (i < mesh.uv.size() ? mesh.uv[i] : Vec2(0)) * scale + offset,
                                    (i < mesh.colors.size() ? mesh.colors[i] : kWhite) * tint});
    }
    if (surface.texture) surface.vertices = WrapTexture(surface.vertices, surface.texture->wrap);
    return surface;
}

std::vector<Surface>& ImmediateSurfaces() {
    struct Queue {
        std::vector<Surface> surfaces;
        std::int64_t frame = 0;
    };
    auto& queue = PerGame<Queue>();
    if (std::exchange(queue.frame, Time::frame()) != Time::frame()) queue.surfaces.clear();
    return queue.surfaces;
}

}  // namespace

std::shared_ptr<Material> MeshRenderer::sharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

void MeshRenderer::setSharedMaterial(std::shared_ptr<Material> material) {
    if (sharedMaterials.empty()) sharedMaterials.emplace_back();
    sharedMaterials.front() = std::move(material);
}

std::shared_ptr<Mesh> MeshRenderer::mesh() const {
    const auto* filter = object().Find<MeshFilter>();
    return filter ? filter->sharedMesh : nullptr;
}

void MeshRenderer::Draw(DrawList& list) const {
    const auto shown = mesh();
    if (!shown) return;
    for (std::size_t slot = 0; slot < sharedMaterials.size(); ++slot) {
        if (!sharedMaterials[slot]) continue;
        BuildSurface(*shown, slot, *sharedMaterials[slot], object().drawnPose()).Draw(list);
    }
}

void DrawMeshNow(const Mesh& mesh, int subMesh, const Material& material, const Pose& pose) {
    ImmediateSurfaces().push_back(BuildSurface(mesh, subMesh, material, pose));
}

void DrawImmediateMeshes(DrawList& list) {
    for (const Surface& surface : ImmediateSurfaces()) Guarded([&] { surface.Draw(list); });
}

}  // namespace vorl
