/*
 * Finishes a mesh that a derived class has built, and keeps its colours and anchored vertices as
 * originals. Tint and scale are worked out from those originals each time, so repeated changes do
 * not add up. Both may be set before the first `Show`, which then applies them.
 */
#include "framework/toolkit/meshes/drawable_mesh.h"

#include "framework/toolkit/sprite_collection.h"

namespace vorl {

void DrawableMesh::setColor(Color value) {
    color_ = value;
    UpdateAnimatedColors();
}

void DrawableMesh::setScale(Vec2 value) {
    scale_ = value;
    UpdateAnimatedScale();
}

void DrawableMesh::UpdateAnimatedColors() {
    if (!mesh_) return;
    mesh_->colors = originalMeshColors_;
    // A tint of 0.5 followed by one of 0.8 gives 0.8 of the original, not 0.4.
    for (Color& tinted : mesh_->colors) tinted = tinted * color_;
    MarkMeshModified();
}

void DrawableMesh::UpdateAnimatedScale() {
    if (!mesh_) return;
    mesh_->vertices = originalVertices_;
    for (Vec3& vertex : mesh_->vertices) vertex *= Vec3(scale_, 0);
    mesh_->RecalculateBounds();
    MarkMeshModified();
}

void DrawableMesh::CheckSpriteCollectionData() {
    const auto* definition = data ? data->GetSpriteDefinition(spriteAtlasName) : nullptr;
    if (!definition || definition->uvs.empty()) return;
    uvFromSprite_ = definition->uvs.front();
    meshRenderer().setSharedMaterial(definition->materialInst);
}

void DrawableMesh::RecalculateAnchor(std::vector<Vec3>& vertices) const {
    // Starting at zero puts the origin in the box. A shape from x = 10 to 30 stays put when
    // anchored left, and moves to -20 to 0 when anchored right.
    Vec3 low(0);
    Vec3 high(0);
    for (const Vec3 vertex : vertices) {
        low = glm::min(low, vertex);
        high = glm::max(high, vertex);
    }
    Vec3 shift(0);
    if (horizAnchor == HorizontalAnchor::Left) shift.x = low.x;
    if (horizAnchor == HorizontalAnchor::Right) shift.x = high.x;
    if (vertAnchor == VerticalAnchor::Bottom) shift.y = low.y;
    if (vertAnchor == VerticalAnchor::Top) shift.y = high.y;
    for (Vec3& vertex : vertices) vertex -= shift;
}

void DrawableMesh::Show(Mesh built) {
    CheckSpriteCollectionData();
    if (uvFromSprite_) built.uv.assign(built.vertices.size(), *uvFromSprite_);
    // Must come before the originals are stored, so that stretching leaves the anchored side in
    // place.
    RecalculateAnchor(built.vertices);
    built.RecalculateNormals();
    built.RecalculateBounds();

    originalMeshColors_ = built.colors;
    originalVertices_ = built.vertices;
    mesh_ = std::make_shared<Mesh>(std::move(built));
    meshFilter().sharedMesh = mesh_;
    // Called for its side effect: it adds a renderer and a material where there are none.
    meshRenderer();
    MarkMeshModified();

    if (color_ != kWhite) UpdateAnimatedColors();
    if (!Approximately(scale_, Vec2(1))) UpdateAnimatedScale();
}

}  // namespace vorl
