/*
 * Backs drawable components with a mesh made on demand, and reports changes to an optional
 * batching link. The setters write the mesh or swap the material, then call a Mark method, which
 * switches the link on or off or else forwards the change. Each frame a changed round shift is
 * stored and passed to the subclass through RoundShiftChanged, so that vertices can be placed
 * again with Shifted.
 */
#include "framework/toolkit/base_mesh.h"

#include "engine/core/per_game.h"
#include "framework/core/scene_object_extension.h"
#include "framework/toolkit/atlas/batching.h"

namespace vorl {

Pixel ToColor32(Color color) {
    const auto byte = [](float channel) {
        return static_cast<std::uint8_t>(std::nearbyint(Clamp01(channel) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color FromColor32(Pixel color) {
    return Color::FromHex(color.r << 16 | color.g << 8 | color.b,
                          static_cast<float>(color.a) / 255);
}

Vec2 VEXA_RoundShiftExtentions::RoundShift(const SceneObject& transform, bool includeSelf) {
    Vec2 shift{0};
    for (const SceneObject* link = includeSelf ? &transform : transform.parent(); link;
         link = link->parent()) {
        // The fraction is x minus its floor and so not negative: a local x of -0.25 adds 0.75.
        shift += glm::fract(link->localPosition());
    }
    return shift;
}

bool& vexaBaseMesh::globalDisableRoundShift() {
    struct Switch {
        bool disabled = true;
    };
    return PerGame<Switch>().disabled;
}

MeshFilter& vexaBaseMesh::cachedMeshFilter() {
    return SceneObjectExtension::GetRequiredComponent(object(), meshFilter_);
}

MeshRenderer& vexaBaseMesh::cachedRenderer() {
    return SceneObjectExtension::GetRequiredComponent(object(), renderer_);
}

Mesh& vexaBaseMesh::cachedMesh() {
    // Even a read such as meshVertices makes the mesh, after which UpdateBatchObjectIsActive
    // counts it as present.
    if (!mesh_) cachedMeshFilter().sharedMesh = mesh_ = std::make_shared<Mesh>();
    return *mesh_;
}

std::vector<Pixel> vexaBaseMesh::meshColors32() {
    std::vector<Pixel> colors(meshColors().size());
    std::ranges::transform(meshColors(), colors.begin(), ToColor32);
    return colors;
}

void vexaBaseMesh::setMeshColors32(std::span<const Pixel> colors) {
    cachedMesh().colors.resize(colors.size());
    std::ranges::transform(colors, cachedMesh().colors.begin(), FromColor32);
    MarkMeshModified();
}

void vexaBaseMesh::setMeshTriangles(const std::vector<int>& indices) {
    cachedMesh().subMeshes.resize(1);
    cachedMesh().subMeshes.front() = indices;
    MarkMeshModified();
}

void vexaBaseMesh::MeshClear() {
    cachedMesh().Clear();
    MarkMeshModified();
}

void vexaBaseMesh::setCurrentMaterial(std::shared_ptr<Material> material) {
    if (material == currentMaterial()) return;
    cachedRenderer().setSharedMaterial(std::move(material));
    MarkMaterialModified();
}

tmBatchObject* vexaBaseMesh::batchObject() {
    if (!batchObjectInitialized_) {
        // A template that is still being built may yet add the link.
        batchObjectInitialized_ = object().activeInHierarchy();
        batchObject_ = object().Find<tmBatchObject>();
        if (batchObject_) batchObject_->forcedBatching = true;
    }
    return batchObject_;
}

bool vexaBaseMesh::batchObjectIsActive() {
    return batchObject() && batchObject_->batchingType() != tmBatchingType::None;
}

void vexaBaseMesh::setBatchObjectIsActive(bool active) {
    // batchObjectIsActive has to run first, since it looks up the batchObject_ that is tested for
    // null after it.
    if (active == batchObjectIsActive() || !batchObject_) return;
    batchObject_->setBatchingType(active ? tmBatchingType::Skinning : tmBatchingType::None);
}

bool vexaBaseMesh::UpdateBatchObjectIsActive() {
    const bool before = batchObjectIsActive();
    setBatchObjectIsActive(mesh_ && currentMaterial());
    return batchObjectIsActive() != before;
}

void vexaBaseMesh::MarkMeshModified() {
    // If the update has just switched the link on or off, no separate mark is sent.
    if (!UpdateBatchObjectIsActive() && batchObjectIsActive()) batchObject_->MarkMeshModified();
}

void vexaBaseMesh::MarkMaterialModified() {
    if (!UpdateBatchObjectIsActive() && batchObjectIsActive()) batchObject_->Rebuild();
}

void vexaBaseMesh::OnDestroy() {
    // A filter that has been given another mesh meanwhile keeps it.
    if (meshFilter_ && meshFilter_->sharedMesh == mesh_) meshFilter_->sharedMesh = nullptr;
    mesh_ = nullptr;
    if (batchObject_) batchObject_->MarkMeshModified();
}

void vexaBaseMesh::OnFrame() {
    if (isRoundShiftDisabled || globalDisableRoundShift()) return;
    const Vec3 shift(VEXA_RoundShiftExtentions::RoundShift(object(), true), 0);
    if (SameVector(shift, totalShift_)) return;
    totalShift_ = shift;
    RoundShiftChanged();
}

Vec3 vexaBaseMesh::Shifted(Vec3 vertex) const {
    return isRoundShiftDisabled ? vertex
                                : VEXA_RoundShiftExtentions::FloorVector(vertex) - totalShift_;
}

}  // namespace vorl
