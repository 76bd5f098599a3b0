#pragma once

#include <memory>
#include <vector>

#include "framework/animation/tween_color.h"
#include "framework/toolkit/anchor.h"
#include "framework/toolkit/meshes/generated_mesh.h"
#include "framework/toolkit/meshes/gradient.h"

namespace vorl {

using AnchorEnum = SpriteAnchor;

enum class GradientDirectionEnum { Horizontal, Vertical };

/// An anchored rectangle. It sets its object's scale, and its texture repeats as that grows.
class Quad : public GeneratedMesh {
public:
    /// A factor on the scale.
    Vec2 sizeMultiplier{1};

    /// The point of the rectangle that is at the object's origin.
    AnchorEnum anchor() const { return anchor_; }
    void setAnchor(AnchorEnum value);
    Vec2 size() const { return size_; }
    void setSize(Vec2 value);
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 value);
    /// The texture's.
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 value);

    void UpdateOffset();

protected:
    void OnWake() override;

    Vec2 fullScale() const { return scale_ * sizeMultiplier; }
    /// The one that takes the offset.
    virtual Material& material() { return *meshRenderer().sharedMaterial(); }
    /// Refills the mesh with two vertices at each stop, a fraction of the way across.
    Mesh& BuildStrip(const std::vector<float>& stops, GradientDirectionEnum direction);

private:
    std::shared_ptr<Mesh> mesh_;
    AnchorEnum anchor_ = AnchorEnum::MiddleCenter;
    Vec2 size_{0};
    Vec2 scale_{1};
    Vec2 offset_{0};
};

/// A quad of one tint, on its own copy of the material. Its renderer is off while it is as good as
/// transparent or has no area.
class ColorQuad : public Quad, public ITweenColor {
public:
    /// For an editor: rebuild on every edit.
    bool isUpdate = false;

    Color tintColor() const { return tintColor_; }
    void setTintColor(Color color);

    void UpdateMesh() override;

    Kind tweenColorKind() const override { return Kind::Quad; }
    Color tweenColor() const override { return tintColor_; }
    void setTweenColor(Color color) override { setTintColor(color); }

protected:
    void OnWake() override;
    Material& material() override;

private:
    void UpdateColor();
    void UpdateVisibility();

    Color tintColor_ = kWhite;
    std::shared_ptr<Material> ownMaterial_;
};

/// A quad coloured from left to right or from bottom to top. Its material stays shared, and so does
/// its offset.
class GradientQuad : public Quad {
public:
    /// A change shows at the next `UpdateMesh`.
    Gradient gradientColors;
    /// For an editor: rebuild on every edit.
    bool isUpdate = true;

    GradientDirectionEnum gradientDirection() const { return gradientDirection_; }
    void setGradientDirection(GradientDirectionEnum direction);

    void UpdateMesh() override;

private:
    GradientDirectionEnum gradientDirection_ = GradientDirectionEnum::Horizontal;
};

}  // namespace vorl
