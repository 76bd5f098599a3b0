/*
 * Turns meshes and their materials into coloured, textured triangles for a draw list.
 * `BuildSurface` does the work for one sub-mesh: it places the texture coordinates, tints, cuts
 * away what depth masks hide and wraps the texture. Masks and immediate surfaces wait in per-frame
 * lists, which the first access in a new frame empties. Every `AddMasks` must therefore come
 * before the first `Draw` of the same frame, or meshes drawn earlier are not cut.
 */
#include "engine/render/mesh_renderer.h"

#include <array>
#include <numeric>

#include "engine/core/per_game.h"
#include "engine/core/time.h"
#include "engine/render/packed_texture.h"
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
        // The list keeps its blend mode until told otherwise, so it is put back for whatever is
        // drawn next.
        list.setBlend(BlendMode::Alpha);
    }
};

struct DepthMask {
    /// In the world, going round.
    std::array<Vec2, 4> corners;
    float depth = 0;
    int renderQueue = 0;
};

/// A list that starts each frame empty.
template <class T>
std::vector<T>& OfThisFrame() {
    struct Queue {
        std::vector<T> entries;
        std::int64_t frame = 0;
    };
    auto& queue = PerGame<Queue>();
    // `exchange` hands back the frame of the last access and stores the current one. Each `T` has
    // a queue of its own.
    if (std::exchange(queue.frame, Time::frame()) != Time::frame()) queue.entries.clear();
    return queue.entries;
}

/// The corners, in the outer space of `pose`, of the box around the vertices.
std::array<Vec2, 4> BoxCorners(const Mesh& mesh, const Pose& pose) {
    const Bounds box = Bounds::Around(mesh.vertices);
    const Vec2 low(box.min());
    const Vec2 high(box.max());
    return {pose.ToOuter(low), pose.ToOuter(Vec2(high.x, low.y)), pose.ToOuter(high),
            pose.ToOuter(Vec2(low.x, high.y))};
}

Vec2 UvOf(const std::vector<Vec2>& uvs, std::size_t i) {
    return i < uvs.size() ? uvs[i] : Vec2(0);
}

Vertex VertexOf(const Mesh& mesh, std::size_t i, bool premultiplied) {
    Color color = i < mesh.colors.size() ? mesh.colors[i] : kWhite;
    // Undoes the multiplication: (0.25, 0, 0) at alpha 0.5 becomes (0.5, 0, 0) at alpha 0.5. At
    // alpha 0 the division is impossible, so the colour stays as it is.
    if (premultiplied && color.a > 0) color = (color * (1 / color.a)).WithAlpha(color.a);
    return {Vec2(mesh.vertices.at(i)), UvOf(mesh.uv, i), color};
}

/// `depth` is that of the mesh's origin; a triangle lies as deep as its first corner.
Surface BuildSurface(const Mesh& mesh, std::size_t subMesh, const Material& material,
                     const Pose& pose, float depth, std::span<const DepthMask> masks) {
    Surface surface{{}, material.mainTexture(), material.shader.blend, pose};
    if (subMesh >= mesh.subMeshes.size() || material.shader.depthOnly) return surface;
    const bool packed = material.shader.packed && surface.texture;
    if (packed) surface.texture = &UnpackChannels(*surface.texture);

    const Texture* gradient = material.GetTexture(Material::kGradientTexture);
    const Vec2 offset = material.GetTextureOffset(Material::kMainTexture);
    const Vec2 scale = material.GetTextureScale(Material::kMainTexture);
    const Color tint = material.tint();
    const std::vector<int>& indices = mesh.subMeshes[subMesh];
    std::vector<Vertex> shown;
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        shown.clear();
        const auto corners = std::span(indices).subspan(first, 3);
        for (const int i : corners) {
            Vertex vertex = VertexOf(mesh, i, material.shader.premultiplied);
            vertex.uv = vertex.uv * scale + offset;
            // The vertex colour picks the channel and comes back white, so this must follow the
            // scale and offset but precede the tint.
            if (packed) vertex = PickChannel(vertex);
            shown.push_back({vertex.position, vertex.uv, vertex.color * tint});
        }
        if (gradient) {
            const std::array uv2{UvOf(mesh.uv2, corners[0]), UvOf(mesh.uv2, corners[1]),
                                 UvOf(mesh.uv2, corners[2])};
            // Takes exactly the triangle's three corners, so it comes before the masks, whose cuts
            // may change the number of vertices.
            shown = TintByTexture(std::span(shown).first<3>(), uv2, *gradient);
        }
        for (DepthMask mask : masks) {
            // At depth 5, a first corner with z 1 puts the triangle at 6: behind a mask at 5.5,
            // but not behind one at 6.
            const bool behind = depth + mesh.vertices[indices[first]].z > mask.depth;
            if (!behind || material.renderQueue < mask.renderQueue) continue;
            // `mask` is a copy, so moving its corners into the mesh's own space leaves the frame's
            // list intact for the next triangle.
            for (Vec2& corner : mask.corners) corner = pose.ToInner(corner);
            shown = CutOut(shown, mask.corners);
        }
        surface.vertices.insert(surface.vertices.end(), shown.begin(), shown.end());
    }
    if (surface.texture) surface.vertices = WrapTexture(surface.vertices, surface.texture->wrap);
    return surface;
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
        BuildSurface(*shown, slot, *sharedMaterials[slot], object().drawnPose(), object().depth(),
                     OfThisFrame<DepthMask>())
            .Draw(list);
    }
}

Rect MeshRenderer::drawnArea() const {
    const auto shown = mesh();
    if (!shown) return {};
    const auto corners = BoxCorners(*shown, object().drawnPose());
    const Vec2 center = (corners[0] + corners[2]) / 2.0f;
    // Opposite corners mirror each other around the centre, so two neighbours give the reach of
    // all four. A box of 2 by 2 turned by 45 degrees reaches about 1.41 each way.
    const Vec2 reach = glm::max(glm::abs(corners[0] - center), glm::abs(corners[1] - center));
    return Rect::FromCorners(center - reach, center + reach);
}

void MeshRenderer::AddMasks() const {
    const auto material = sharedMaterial();
    // The material of the first slot alone decides whether the object is a mask.
    const auto shown = material && material->shader.depthOnly ? mesh() : nullptr;
    if (!shown || shown->vertices.empty()) return;
    OfThisFrame<DepthMask>().push_back({BoxCorners(*shown, object().drawnPose()),
                                        object().depth() + shown->vertices.front().z,
                                        material->renderQueue});
}

void DrawMeshNow(const Mesh& mesh, int subMesh, const Material& material, const Pose& pose) {
    // Built at once, so neither the mesh nor the material need outlive the call. Without masks
    // nothing is cut away, and the depth of 0 plays no part.
    OfThisFrame<Surface>().push_back(BuildSurface(mesh, subMesh, material, pose, 0, {}));
}

void DrawImmediateMeshes(DrawList& list) {
    // The list is not emptied here, so a second call in the same frame would add the same surfaces
    // again.
    for (const Surface& surface : OfThisFrame<Surface>()) Guarded([&] { surface.Draw(list); });
}

}  // namespace vorl
