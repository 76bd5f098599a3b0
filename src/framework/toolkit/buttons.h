#pragma once

#include <string>

#include "framework/animation/tweener.h"
#include "framework/toolkit/sliced_sprite.h"
#include "framework/toolkit/ui_item.h"

namespace vorl {

/// Shrinks its object while the item on it is held, and grows it back.
class UIButtonScaler : public Component {
public:
    using Method = Tweener::Method;

    /// The steeper form of the easing, of a value that is clamped first.
    static float ApplyMethod(float value, Method method) {
        return Tweener::Ease(Clamp01(value), method, true);
    }

    float downDuration = 0.1f;
    float upDuration = 0.5f;
    Vec2 downScale{0.9f};
    Vec2 upScale{1};
    /// Takes the object's scale at wake, once it is adapted to the screen, for `upScale`.
    bool cachedUpScaleOnAwake = true;
    Method downMethod = Method::Linear;
    bool useDownCurve = true;
    AnimationCurve downCurve = Tweener::StraightCurve();
    Method upMethod = Method::Linear;
    bool useUpCurve = true;
    AnimationCurve upCurve = Tweener::StraightCurve();
    /// Stays small when the finger slides off, until it lifts.
    bool useOnReleaseInsteadOfOnUp = false;
    bool isIgnoringTimeScale = false;
    /// Otherwise the touch area keeps its size while the button shrinks.
    bool isScaleBoxCollider = false;

    vexaUIItem* myItem() const { return object().Find<vexaUIItem>(); }
    BoxCollider* cachedBoxCollider();

    Vec2 localScale() const { return object().localScale(); }
    void setLocalScale(Vec2 scale);

    void ButtonDown() {
        ScaleTo(downScale, downDuration, downMethod, useDownCurve ? downCurve : AnimationCurve());
    }
    void ButtonUp() {
        ScaleTo(upScale, upDuration, upMethod, useUpCurve ? upCurve : AnimationCurve());
    }

protected:
    void OnWake() override;
    void OnEnable() override;

private:
    void ScaleTo(Vec2 toScale, float duration, Method method, AnimationCurve curve);
    Routine Scale(Vec2 toScale, float duration, Method method, AnimationCurve curve);

    Handle<BoxCollider> boxCollider_;
    Vec2 originHalfSize_{0};
    RoutineHandle scaling_;
};

/// Shows a button's normal, pressed and blinking sprite, and nudges its content while the item on
/// its object is held.
class GUIButtonStateSwitcher : public Component, public ILayoutCellHandler {
public:
    enum class ButtonState { Released, Pressed };

    Handle<vexaBaseSprite> buttonSprite;
    std::string pressedSpriteName;
    /// Empty for a button that does not blink.
    std::string blinkSpriteName;
    /// Seconds between two changes of the sprite.
    float blinkSpeed = 0.5f;
    Handle<SceneObject> contentRoot;
    /// Upward, in units of the "2x" platform.
    float pressedOffset = 0;
    /// Where a sliced sprite goes back to after a press.
    Vec2 initialLocalPosition{0};

    const std::string& normalSpriteName() const { return normalSpriteName_; }
    /// Also shows it.
    void setNormalSpriteName(std::string name);

    ButtonState currentState() const { return currentState_; }
    vexaSlicedSprite* slicedSprite() const {
        return dynamic_cast<vexaSlicedSprite*>(buttonSprite.get());
    }
    bool isSlicedSprite() const { return slicedSprite() != nullptr; }

    /// Only notes the size that the layout has given to a sliced sprite.
    void RepositionForCell(const LayoutCellInfo& info) override;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override { RestoreLayout(); }

private:
    void OnFrame() override;
    void Show(const std::string& spriteName) const;
    void Press();
    void RestoreLayout();

    std::string normalSpriteName_;
    ButtonState currentState_ = ButtonState::Released;
    Vec2 initialDimensions_{0};
    float initialY_ = 0;
    float currentBlinkTime_ = 0;
};

}  // namespace vorl
