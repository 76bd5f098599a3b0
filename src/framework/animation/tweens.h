#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/color.h"
#include "framework/animation/tweener.h"

namespace vorl {

class GUILayoutCell;
class Image;
class Material;

// A static starter plays the object's tween of that kind, which it adds if need be, from the
// property's present value.

/// The local position.
class TweenPosition : public Tweener {
public:
    static TweenPosition& SetPosition(SceneObject& go, Vec2 position, float duration);

    Vec2 beginPosition{0};
    Vec2 endPosition{0};
    /// Without it, the positions that a template set are adapted to the screen at wake.
    bool useAbsolutePosValues = false;
    /// Adapts them by the screen's two factors, where otherwise a retina platform doubles them.
    bool needRecalculatePositions = false;

protected:
    void OnWake() override;
    void TweenUpdateRuntime(float factor, bool isFinished) override;
};

/// The size value of a layout cell. Its neighbours make room as it goes.
class TweenGUICellSize : public Tweener {
public:
    /// The own object's, unless another is set.
    Handle<GUILayoutCell> cell;
    float beginSize = 0;
    float endSize = 0;

protected:
    void TweenUpdateRuntime(float factor, bool isFinished) override;
};

/// The local angle, in degrees. It goes the way the numbers do, not the short way round.
class TweenRotation : public Tweener {
public:
    static TweenRotation& SetRatation(SceneObject& go, float rotation, float duration);

    float beginRotation = 0;
    float endRotation = 1;

    SceneObject& targetTransform() const { return object(); }
    float currentRotation() const { return targetTransform().localAngle(); }

protected:
    void TweenUpdateRuntime(float factor, bool isFinished) override;
};

/// The local scale.
class TweenScale : public Tweener {
public:
    static TweenScale& SetScale(SceneObject& go, Vec2 scale, float duration);

    Vec2 beginScale{0};
    Vec2 endScale{1};

    /// The own object, unless another is set.
    SceneObject& targetTransform() const { return target_ ? *target_ : object(); }
    void setTargetTransform(SceneObject* target) { target_ = target; }
    Vec2 currentScale() const { return targetTransform().localScale(); }

protected:
    void TweenUpdateRuntime(float factor, bool isFinished) override;

private:
    Handle<SceneObject> target_;
};

/// The world position, depth and angle, between those of two objects.
class TweenTransform : public Tweener {
public:
    /// It begins at the moving object itself, and so closes in faster than its easing says.
    static TweenTransform& SetTransform(SceneObject& go, SceneObject& transform, float duration);

    Handle<SceneObject> beginTransform;
    Handle<SceneObject> endTransform;
    bool ignoreZ = false;
    /// Keeps the angle of `beginTransform`.
    bool ignoreRotation = false;

protected:
    void TweenUpdateRuntime(float factor, bool isFinished) override;
};

/// The height of the own camera's viewport, which stays centred on the screen.
class TweenCameraHeight : public Tweener {
public:
    float beginHeight = 0;
    float endHeight = 0;

protected:
    void TweenUpdateRuntime(float factor, bool isFinished) override;
};

class TweenCameraSize : public Tweener {
public:
    float beginSize = 0;
    float endSize = 0;

protected:
    void TweenUpdateRuntime(float factor, bool isFinished) override;
};

class TweenFOV : public Tweener {
public:
    float beginFOV = 0;
    float endFOV = 0;
    /// Raised in each frame of a run, before the camera changes.
    Event<> OnFovUpdate;

protected:
    void OnFrame() override;
    void TweenUpdateRuntime(float factor, bool isFinished) override;
};

/// The light of the main camera's scene.
class TweenAmbientLight : public Tweener {
public:
    static TweenAmbientLight& SetGlobalAmbientColor(SceneObject& go, Color color, float duration);

    Color beginColor;
    Color endColor;

protected:
    void TweenUpdateRuntime(float factor, bool isFinished) override;
};

/// How far the own mesh has faded out, from 0 to 1, or any other number of its material. The
/// renderer gets a material of its own for it.
class TweenMaterialTransparency : public Tweener {
public:
    static TweenMaterialTransparency& SetTransparency(SceneObject& go, float transparency,
                                                      float duration);

    std::string shaderTransparencyId = "_Transparency";
    float beginTransparency = 0;
    float endTransparency = 0;

protected:
    void TweenUpdateRuntime(float factor, bool isFinished) override;

private:
    Material* OwnMaterial();

    std::shared_ptr<Material> material_;
};

class TweenParticleSystemStartSize : public Tweener {
public:
    static TweenParticleSystemStartSize& SetSize(SceneObject& go, float size, float duration);

    float beginSize = 0;
    float endSize = 0;

protected:
    void TweenUpdateRuntime(float factor, bool isFinished) override;
};

/// How much of the own image shows.
class TweenFillAmount : public Tweener {
public:
    /// Slows down towards its end.
    static TweenFillAmount& SetFillAmount(Image& image, float amount, float duration);

    float beginAmount = 0;
    float endAmount = 1;
    /// Called after each change; the last comes before the finish callbacks.
    Delegate<> onUpdate;

protected:
    void TweenUpdateRuntime(float factor, bool isFinished) override;
};

}  // namespace vorl
