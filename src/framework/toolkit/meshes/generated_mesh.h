#pragma once

#include <memory>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "framework/toolkit/atlas/batching.h"

namespace vorl {

/// A shape that builds its own mesh, at wake and whenever its form is changed. The object gets a
/// mesh filter, a renderer and a plain material where it has none.
class GeneratedMesh : public Component {
public:
    virtual void UpdateMesh() {}

    MeshFilter& meshFilter() const { return object().GetOrAdd<MeshFilter>(); }
    MeshRenderer& meshRenderer() const {
        auto& renderer = object().GetOrAdd<MeshRenderer>();
        if (!renderer.sharedMaterial()) renderer.setSharedMaterial(std::make_shared<Material>());
        return renderer;
    }

protected:
    void OnWake() override { UpdateMesh(); }

    /// A batch draws from its own copy of the mesh, and cannot see a change that is made in place.
    void MarkMeshModified() const {
        if (auto* link = object().Find<tmBatchObject>()) link->MarkMeshModified();
    }

    template <class T>
    void Reshape(T& property, T value) {
        property = value;
        UpdateMesh();
    }
};

}  // namespace vorl
