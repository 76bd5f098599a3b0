#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace vorl {

/// Holds the mesh that the `MeshRenderer` beside it draws.
class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> sharedMesh;
};

/// Draws sub-mesh i of the object's `MeshFilter` with material i. A texture repeats where its
/// coordinates leave the range from 0 to 1.
class MeshRenderer : public Renderer {
public:
    std::vector<std::shared_ptr<Material>> sharedMaterials;

    /// That of the first slot, or null.
    std::shared_ptr<Material> sharedMaterial() const;
    void setSharedMaterial(std::shared_ptr<Material> material);

    /// What is drawn, or null.
    virtual std::shared_ptr<Mesh> mesh() const;

    /// The upright box in the world around the mesh as it is drawn.
    Rect drawnArea() const;

    void Draw(DrawList& list) const override;
    bool MayShowIn(const Rect& area) const override { return drawnArea().Overlaps(area); }
    void AddMasks() const override;
};

/// A renderer that holds its mesh itself, for meshes that code bends.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    std::shared_ptr<Mesh> sharedMesh;

    std::shared_ptr<Mesh> mesh() const override { return sharedMesh; }
};

/// Draws a sub-mesh over the world in this frame only, as it and the material are at this call.
void DrawMeshNow(const Mesh& mesh, int subMesh, const Material& material, const Pose& pose);

/// Adds what `DrawMeshNow` was given in this frame.
void DrawImmediateMeshes(DrawList& list);

}  // namespace vorl
