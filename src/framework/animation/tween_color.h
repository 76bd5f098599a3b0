#pragma once

#include <array>

#include "engine/core/color.h"
#include "framework/animation/tweener.h"

namespace vorl {

class Material;

/// For a component whose colour `TweenColor` can drive.
class ITweenColor {
public:
    /// Of several holders on one object, the one of the earliest kind is driven.
    enum class Kind { Sprite, Text, Quad, DrawableMesh, Other };

    virtual ~ITweenColor() = default;

    virtual Kind tweenColorKind() const { return Kind::Other; }
    virtual Color tweenColor() const = 0;
    virtual void setTweenColor(Color color) = 0;
};

/// Marks a component that draws its object in a batch, and so owns the renderer's switch.
class IBatchLink {
public:
    virtual ~IBatchLink() = default;
};

/// The colour of the target's `ITweenColor`, or else of its mesh renderer's shared material. The
/// renderer of a sprite or a text is off while it is as good as transparent.
class TweenColor : public Tweener {
public:
    /// Red, green, blue and alpha.
    using ChannelMask = std::array<bool, 4>;

    static constexpr ChannelMask kAlphaOnly{false, false, false, true};

    /// Plays from the present colour.
    static TweenColor& SetColor(SceneObject& go, Color color, float duration);

    Color beginColor = kWhite.WithAlpha(0);
    Color endColor = kWhite;
    /// A channel that is off keeps the holder's value.
    ChannelMask useChanelMask{true, true, true, true};
    Delegate<> OnColorChanged;

    /// The own object, unless another is set.
    SceneObject& target() const { return target_ ? *target_ : object(); }
    void setTarget(SceneObject* target);
    std::string targetName() const override { return target().name(); }

    /// Looks for the colour's holder, unless one is known and it is not forced.
    void InitReference(bool force);
    bool isReferenceSetUp() const { return holder() || material(); }
    bool isOnlyAlphaTween() const { return useChanelMask == kAlphaOnly; }

    /// Black without a holder.
    Color currentColor() const;
    void setCurrentColor(Color color);

protected:
    void OnWake() override;
    void OnFirstFrame() override;
    void TweenUpdateRuntime(float factor, bool isFinished) override;

private:
    ITweenColor* holder() const { return dynamic_cast<ITweenColor*>(holder_.get()); }
    Material* material() const;
    void SwitchRenderer(const ITweenColor& holder);

    Handle<SceneObject> target_;
    /// An `ITweenColor` or a `MeshRenderer`.
    Handle<Component> holder_;
    bool needHandleMeshRenderer_ = false;
};

}  // namespace vorl
