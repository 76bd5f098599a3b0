/*
 * Walks object hierarchies to find components, set layers and draw meshes at a chosen place, and
 * sets positions one axis at a time. `Render` gathers the mesh renderers of a hierarchy, orders
 * them and hands each to `DrawNow`, which reads the shader that `replaceShader` holds for the
 * running game. X and y go through the two-dimensional position, whereas z is kept apart as a
 * depth.
 */
#include "framework/core/scene_object_extension.h"

#include <algorithm>

#include "engine/core/per_game.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"

namespace vorl {
namespace {

struct ShaderReplacement {
    std::optional<Shader> shader;
};

/// `placement` moves `root`, and turns and scales the renderer's object in place.
void DrawNow(const MeshRenderer& renderer, const SceneObject& root, const Pose& placement) {
    const auto mesh = renderer.mesh();
    if (!mesh) return;

    const Pose& own = renderer.object().worldPose();
    // Only the offset from the root is carried over, neither turned nor scaled: with the root at
    // (1, 2), the renderer at (3, 2) and a placement at (10, 0), the mesh lands at (12, 0).
    const Pose pose{placement.position + own.position - root.position(),
                    placement.angle + own.angle, placement.scale * own.scale};
    for (std::size_t slot = 0; slot < renderer.sharedMaterials.size(); ++slot) {
        if (!renderer.sharedMaterials[slot]) continue;
        // A copy, so that the replacement shader does not reach the shared material.
        Material material = *renderer.sharedMaterials[slot];
        material.shader = SceneObjectExtension::replaceShader().value_or(material.shader);
        DrawMeshNow(*mesh, static_cast<int>(slot), material, pose);
    }
}

}  // namespace

Component* SceneObjectExtension::GetComponentOnlyInParent(const SceneObject* go,
                                                          const ComponentTest& type) {
    // Starts at the parent, so the object's own components are not considered. An inactive
    // ancestor is skipped, but the climb goes on above it.
    for (go = go ? go->parent() : nullptr; go; go = go->parent()) {
        if (!go->activeInHierarchy()) continue;
        for (const auto& component : go->components()) {
            if (type(*component)) return component.get();
        }
    }
    return nullptr;
}

void SceneObjectExtension::SetLayerRecursively(SceneObject* go, int newLayer) {
    if (!go) return;
    go->layer = newLayer;
    for (SceneObject* child : go->children()) SetLayerRecursively(child, newLayer);
}

void SceneObjectExtension::SetSortingLayerRecursively(SceneObject* go, int newLayer) {
    if (!go) return;
    if (auto* renderer = go->Find<MeshRenderer>()) renderer->sortingLayer = newLayer;
    if (auto* canvas = go->Find<Canvas>()) canvas->sortingLayer = newLayer;
    for (SceneObject* child : go->children()) SetSortingLayerRecursively(child, newLayer);
}

void SceneObjectExtension::Render(const SceneObject* go, Vec2 position, float rotation,
                                  Vec2 scale) {
    std::vector<MeshRenderer*> renderers;
    FindComponentsInChildren(go, renderers);
    // Skinned meshes are drawn before the others; the stable partition keeps the hierarchy order
    // within both groups.
    std::stable_partition(renderers.begin(), renderers.end(), [](const MeshRenderer* renderer) {
        return dynamic_cast<const SkinnedMeshRenderer*>(renderer) != nullptr;
    });
    for (const MeshRenderer* renderer : renderers) {
        DrawNow(*renderer, *go, {position, rotation, scale});
    }
}

std::optional<Shader>& SceneObjectExtension::replaceShader() {
    return PerGame<ShaderReplacement>().shader;
}

void TransformExtension::SetLocalPositionX(SceneObject& t, float x) {
    t.setLocalPosition({x, t.localPosition().y});
}

void TransformExtension::SetLocalPositionY(SceneObject& t, float y) {
    t.setLocalPosition({t.localPosition().x, y});
}

void TransformExtension::SetLocalPositionZ(SceneObject& t, float z) {
    t.localDepth = z;
}

void TransformExtension::SetGlobalPositionX(SceneObject& t, float x) {
    t.setPosition({x, t.position().y});
}

void TransformExtension::SetGlobalPositionY(SceneObject& t, float y) {
    t.setPosition({t.position().x, y});
}

void TransformExtension::SetGlobalPositionZ(SceneObject& t, float z) {
    // Depth is stored relative to the parent, so a global 8 under a parent at depth 5 becomes a
    // local 3.
    t.localDepth = t.parent() ? z - t.parent()->depth() : z;
}

std::string TransformExtension::FullTransformName(const SceneObject& t) {
    return (t.parent() ? FullTransformName(*t.parent()) : "") + "/" + t.name();
}

}  // namespace vorl
