#pragma once

#include <array>
#include <memory>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "framework/layout/layout_cell_handler.h"
#include "framework/toolkit/anchor.h"

namespace vorl {

/// A quad that hides the toolkit's meshes behind it, and with its collider keeps touches from them.
/// Unless the template gives its renderer a material, it gets one that only masks.
class vexaUIMask : public Component, public ILayoutCellHandler {
public:
    static constexpr std::array<Vec2, 4> uv{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
    static constexpr std::array indices{0, 3, 1, 2, 3, 0};

    SpriteAnchor anchor = SpriteAnchor::MiddleCenter;
    Vec2 size{1};
    /// How far in front of its object the quad lies.
    float depth = 1;
    bool createBoxCollider = true;

    MeshFilter& thisMeshFilter() const;
    BoxCollider* thisBoxCollider() const;

    /// Call it after a change of the fields.
    void Build();
    Mesh& FillMesh(Mesh& mesh) const;
    /// For an editor: moves the quad's corners by these amounts.
    void ReshapeBounds(Vec3 dMin, Vec3 dMax);
    void RepositionForCell(const LayoutCellInfo& info) override;

protected:
    void OnWake() override { Build(); }
    void OnDestroy() override;
};

}  // namespace vorl
