/*
 * Builds rectangles as strips of vertex pairs. A setter that changes the form goes through
 * `Reshape` to the virtual `UpdateMesh`, and the derived classes call `BuildStrip` from there. One
 * of them colours the quad through its material, the other through vertex colours added after the
 * strip is built.
 */
#include "framework/toolkit/meshes/quads.h"

namespace vorl {
namespace {

constexpr float kFaintestShownAlpha = 0.01f;
constexpr float kSmallestShownScale = 0.01f;

}  // namespace

void Quad::setAnchor(AnchorEnum value) {
    if (value != anchor_) Reshape(anchor_, value);
}

void Quad::setSize(Vec2 value) {
    if (!Approximately(value, size_)) Reshape(size_, value);
}

void Quad::setScale(Vec2 value) {
    if (!Approximately(value, scale_)) Reshape(scale_, value);
}

void Quad::setOffset(Vec2 value) {
    if (Approximately(value, offset_)) return;
    offset_ = value;
    UpdateOffset();
}

void Quad::UpdateOffset() {
    material().SetTextureOffset(Material::kMainTexture, offset_);
}

void Quad::OnWake() {
    UpdateOffset();
    UpdateMesh();
}

Mesh& Quad::BuildStrip(const std::vector<float>& stops, GradientDirectionEnum direction) {
    // The first build adopts a mesh that the filter already holds, and its contents are cleared.
    // Later builds refill the same mesh.
    if (!mesh_) mesh_ = meshFilter().sharedMesh;
    if (!mesh_) mesh_ = std::make_shared<Mesh>();
    meshFilter().sharedMesh = mesh_;
    mesh_->Clear();
    object().setLocalScale(fullScale());

    const bool horizontal = direction == GradientDirectionEnum::Horizontal;
    for (const float stop : stops) {
        for (const float side : {0.0f, 1.0f}) {
            const Vec2 point = horizontal ? Vec2(stop, side) : Vec2(side, stop);
            // The object's local scale stretches the vertices, so only the size enters here. With
            // an anchor fraction of 0.5 and a width of 100, x runs from -50 to 50.
            mesh_->vertices.emplace_back((point - AnchorFraction(anchor_)) * size_, 0);
            // Growing with the scale, the coordinates reach 3 at a scale of 3.
            mesh_->uv.push_back(point * fullScale());
        }
    }
    std::vector<int> triangles;
    // Two neighbouring pairs form one quad, so n stops give n - 1 quads, and a single stop gives
    // none.
    for (int i = 0; i + 3 < mesh_->vertexCount(); i += 2) {
        triangles.insert(triangles.end(), {i, i + 1, i + 2, i + 1, i + 3, i + 2});
    }
    mesh_->setTriangles(std::move(triangles));
    mesh_->RecalculateNormals();
    mesh_->RecalculateBounds();
    MarkMeshModified();
    return *mesh_;
}

void ColorQuad::setTintColor(Color color) {
    if (color == tintColor_) return;
    tintColor_ = color;
    UpdateVisibility();
    UpdateColor();
}

void ColorQuad::UpdateMesh() {
    BuildStrip({0, 1}, GradientDirectionEnum::Horizontal);
    UpdateVisibility();
}

void ColorQuad::OnWake() {
    UpdateColor();
    Quad::OnWake();
}

Material& ColorQuad::material() {
    // Also true when another material has been put on the renderer since: that one is then copied
    // in turn.
    if (const Material& shown = Quad::material(); &shown != ownMaterial_.get()) {
        ownMaterial_ = std::make_shared<Material>(shown);
        meshRenderer().setSharedMaterial(ownMaterial_);
    }
    return *ownMaterial_;
}

void ColorQuad::UpdateColor() {
    material().SetColor(Material::kTintColor, tintColor_);
}

// The smaller side decides, so a negative scale or size hides the quad too.
void ColorQuad::UpdateVisibility() {
    meshRenderer().setEnabled(tintColor_.a > kFaintestShownAlpha &&
                              std::min(fullScale().x, fullScale().y) > kSmallestShownScale &&
                              std::min(size().x, size().y) > 0);
}

void GradientQuad::setGradientDirection(GradientDirectionEnum direction) {
    if (direction != gradientDirection_) Reshape(gradientDirection_, direction);
}

void GradientQuad::UpdateMesh() {
    std::vector<float> portions = gradientColors.KeyTimes();
    // A strip needs two stops. Vertices stand only at key times, so keys at 0 and 1 make it span
    // the whole rectangle.
    if (portions.size() < 2) portions = {0, 1};
    Mesh& mesh = BuildStrip(portions, gradientDirection_);
    for (const float time : portions) {
        // Two equal colours a stop, in the order in which `BuildStrip` laid down its pairs.
        mesh.colors.insert(mesh.colors.end(), 2, gradientColors.Evaluate(time));
    }
}

}  // namespace vorl
