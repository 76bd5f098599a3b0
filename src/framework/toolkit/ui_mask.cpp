/*
 * Builds a mask's quad, material and collider from its anchor, size and depth. Reshaping and
 * layout cells change the size and then go through the same `Build`. That refills the mesh and
 * reuses components already present, so it can be repeated.
 */
#include "framework/toolkit/ui_mask.h"

#include "engine/scene/scene_object.h"

namespace vorl {

MeshFilter& vexaUIMask::thisMeshFilter() const {
    return object().GetOrAdd<MeshFilter>();
}

BoxCollider* vexaUIMask::thisBoxCollider() const {
    return object().Find<BoxCollider>();
}

void vexaUIMask::Build() {
    auto& mesh = thisMeshFilter().sharedMesh;
    if (!mesh) mesh = std::make_shared<Mesh>();
    const Bounds bounds = FillMesh(*mesh).bounds;

    if (auto& renderer = object().GetOrAdd<MeshRenderer>(); !renderer.sharedMaterial()) {
        renderer.setSharedMaterial(std::make_shared<Material>());
        renderer.sharedMaterial()->shader = {.name = "DepthMask", .depthOnly = true};
    }
    if (createBoxCollider) {
        auto& collider = object().GetOrAdd<BoxCollider>();
        collider.setOffset(Vec2(bounds.center));
        collider.setHalfSize(Vec2(bounds.size) / 2.0f);
    } else if (BoxCollider* collider = thisBoxCollider()) {
        collider->DestroyComponent();
    }
}

Mesh& vexaUIMask::FillMesh(Mesh& mesh) const {
    // Puts the anchor at the object's position: a fraction of (0.5, 0.5) and a size of (4, 2) give
    // corners from (-2, -1) to (2, 1).
    const Vec2 origin = -AnchorFraction(anchor) * size;
    mesh.vertices.clear();
    for (const Vec2 corner : uv) mesh.vertices.emplace_back(origin + corner * size, -depth);
    mesh.uv.assign(uv.begin(), uv.end());
    mesh.setTriangles({indices.begin(), indices.end()});
    // Reshaping can turn the size negative, but the extent of the bounds must not be.
    mesh.bounds = {Vec3(origin + size / 2.0f, 0), Vec3(glm::abs(size), 0)};
    return mesh;
}

void vexaUIMask::ReshapeBounds(Vec3 dMin, Vec3 dMax) {
    size += Vec2(dMax - dMin);
    // The anchor moves by its share of both shifts, which keeps an unmoved edge in place: at
    // fraction 0.5, moving only the right edge by 2 widens the quad by 2 and shifts the object by
    // 1.
    const Vec2 shift = glm::mix(Vec2(dMin), Vec2(dMax), AnchorFraction(anchor));
    object().setLocalPosition(object().localPose().ToOuter(shift));
    Build();
}

void vexaUIMask::RepositionForCell(const LayoutCellInfo& info) {
    size = info.cellRect.size();
    Build();
}

void vexaUIMask::OnDestroy() {
    // Uses `Find`, since `thisMeshFilter` would add a filter to an object being torn down.
    if (auto* filter = object().Find<MeshFilter>()) filter->sharedMesh = nullptr;
}

}  // namespace vorl
