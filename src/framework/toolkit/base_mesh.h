#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace vorl {

class tmBatchObject;

/// Equal within rounding, in all three components.
inline bool SameVector(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b) < 1e-10f;
}

/// Clamped, and rounded to the nearest with ties to even.
Pixel ToColor32(Color color);
Color FromColor32(Pixel color);

class VEXA_RoundShiftExtentions {
public:
    /// The sum of the fractional parts of the local positions of the object, if it is included, and
    /// of its ancestors.
    static Vec2 RoundShift(const SceneObject& transform, bool includeSelf);
    /// Ties go to the even side.
    static Vec3 RoundVector(Vec3 v) {
        return {std::nearbyint(v.x), std::nearbyint(v.y), std::nearbyint(v.z)};
    }
    static Vec3 FloorVector(Vec3 v) { return glm::floor(v); }
};

/// The base of every toolkit mesh. It owns the mesh, adds the filter and the renderer that show it,
/// and tells the object's batching link, if it has one, of every change.
class vexaBaseMesh : public Component {
public:
    /// While true, no mesh follows its object's moves with a new shift.
    static bool& globalDisableRoundShift();

    /// While false, vertices are snapped so that they are drawn on whole units.
    bool isRoundShiftDisabled = true;
    /// The fractional offset that the vertices make up for.
    Vec3 totalShift() const { return totalShift_; }

    MeshFilter& cachedMeshFilter();
    MeshRenderer& cachedRenderer();
    SceneObject& cachedTransform() const { return object(); }
    Mesh& cachedMesh();

    const std::vector<Vec3>& meshVertices() { return cachedMesh().vertices; }
    const std::vector<Vec3>& meshNormals() { return cachedMesh().normals; }
    const std::vector<glm::vec4>& meshTangents() { return cachedMesh().tangents; }
    const std::vector<Color>& meshColors() { return cachedMesh().colors; }
    std::vector<Pixel> meshColors32();
    const std::vector<Vec2>& meshUV() { return cachedMesh().uv; }
    const std::vector<Vec2>& meshUV2() { return cachedMesh().uv2; }
    std::vector<int> meshTriangles() { return cachedMesh().triangles(); }
    const Bounds& meshBounds() { return cachedMesh().bounds; }

    void setMeshVertices(const std::vector<Vec3>& vertices) { Write(&Mesh::vertices, vertices); }
    void setMeshNormals(const std::vector<Vec3>& normals) { Write(&Mesh::normals, normals); }
    void setMeshTangents(const std::vector<glm::vec4>& tangents) {
        Write(&Mesh::tangents, tangents);
    }
    void setMeshColors(const std::vector<Color>& colors) { Write(&Mesh::colors, colors); }
    void setMeshColors32(std::span<const Pixel> colors);
    void setMeshUV(const std::vector<Vec2>& uv) { Write(&Mesh::uv, uv); }
    void setMeshUV2(const std::vector<Vec2>& uv) { Write(&Mesh::uv2, uv); }
    void setMeshTriangles(const std::vector<int>& indices);
    void setMeshBounds(const Bounds& bounds) { Write(&Mesh::bounds, bounds); }

    void MeshClear();
    void MeshRecalculateBounds() { cachedMesh().RecalculateBounds(); }

    std::shared_ptr<Material> currentMaterial() { return cachedRenderer().sharedMaterial(); }
    void setCurrentMaterial(std::shared_ptr<Material> material);

    /// The object's batching link, or null. It is looked for once, when the object is active.
    tmBatchObject* batchObject();
    bool batchObjectIsActive();
    void setBatchObjectIsActive(bool active);
    /// The link is active while there are a mesh and a material. True when that has changed.
    bool UpdateBatchObjectIsActive();
    void MarkMeshModified();
    void MarkMaterialModified();

protected:
    void OnDestroy() override;
    void OnFrame() override;
    virtual void RoundShiftChanged() = 0;

    /// Where a vertex goes under the round shift, if that is on.
    Vec3 Shifted(Vec3 vertex) const;

private:
    template <class T>
    void Write(T Mesh::*part, const T& value) {
        cachedMesh().*part = value;
        MarkMeshModified();
    }

    Handle<MeshFilter> meshFilter_;
    Handle<MeshRenderer> renderer_;
    std::shared_ptr<Mesh> mesh_;
    bool batchObjectInitialized_ = false;
    Handle<tmBatchObject> batchObject_;
    Vec3 totalShift_{0};
};

}  // namespace vorl
