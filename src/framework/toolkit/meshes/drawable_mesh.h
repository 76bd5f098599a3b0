#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/animation/tween_color.h"
#include "framework/toolkit/meshes/generated_mesh.h"

namespace vorl {

class vexaSpriteCollectionData;

enum class VerticalAnchor { Top, Center, Bottom };
enum class HorizontalAnchor { Left, Center, Right };

/// A shape in vertex colours, which can be tinted and stretched without being built again. It is
/// measured in design pixels, and scaled by the screen's height factor.
class DrawableMesh : public GeneratedMesh, public ITweenColor {
public:
    /// With these, the shape is textured with one point of that sprite and takes its material, so
    /// that it batches with the atlas's sprites.
    Handle<vexaSpriteCollectionData> data;
    std::string spriteAtlasName;
    /// `Center` leaves the shape where it is built, which need not be the middle of its bounds.
    VerticalAnchor vertAnchor = VerticalAnchor::Top;
    HorizontalAnchor horizAnchor = HorizontalAnchor::Left;

    Color color() const { return color_; }
    void setColor(Color value);
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 value);

    virtual void SetBaseMeshColor(Color /*color*/) {}
    virtual void UpdateAnimatedColors();
    virtual void UpdateAnimatedScale();

    /// Looks the sprite up. Without a match nothing changes.
    void CheckSpriteCollectionData();
    /// Moves the anchored sides of the box around the vertices and the origin to the origin.
    void RecalculateAnchor(std::vector<Vec3>& vertices) const;

    Kind tweenColorKind() const override { return Kind::DrawableMesh; }
    Color tweenColor() const override { return color_; }
    void setTweenColor(Color value) override { setColor(value); }

protected:
    /// Textures, anchors, tints and stretches a new build, and has it drawn.
    void Show(Mesh built);

private:
    Color color_ = kWhite;
    Vec2 scale_{1};
    std::optional<Vec2> uvFromSprite_;
    std::shared_ptr<Mesh> mesh_;
    std::vector<Color> originalMeshColors_;
    std::vector<Vec3> originalVertices_;
};

}  // namespace vorl
