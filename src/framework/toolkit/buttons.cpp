/*
 * Makes buttons react to touch through two separate components, which listen to the UI item on
 * their object while enabled. One animates the object's scale, one routine at a time, and can
 * resize the box collider against it. The other swaps sprites, raises content and stretches a
 * sliced sprite on a press, undoes the layout on release or disable, and blinks between two
 * sprites while not held.
 */
#include "framework/toolkit/buttons.h"

#include "engine/core/time.h"
#include "framework/core/scene_object_extension.h"
#include "framework/layout/size_setters.h"
#include "framework/toolkit/vexa_system.h"

namespace vorl {

BoxCollider* UIButtonScaler::cachedBoxCollider() {
    if (!boxCollider_) {
        boxCollider_ = object().Find<BoxCollider>();
        // Noted once, before setLocalScale changes the collider; a later reading would include an
        // earlier correction.
        if (boxCollider_) originHalfSize_ = boxCollider_->halfSize() * vexaSystem::retinaFactor();
    }
    return boxCollider_;
}

void UIButtonScaler::setLocalScale(Vec2 scale) {
    object().setLocalScale(scale);
    if (isScaleBoxCollider || !cachedBoxCollider()) return;
    // Dividing cancels the object's scale: a half size of 40 at scale 0.8 is set to 50 and covers
    // 40 again. Both axes use the x scale.
    boxCollider_->setHalfSize(originHalfSize_ / (scale.x == 0 ? 1 : std::abs(scale.x)));
}

void UIButtonScaler::OnWake() {
    if (!cachedUpScaleOnAwake) return;
    // The setter has to run before the scale is read, or upScale would miss its adjustment.
    if (auto* setter = object().Find<SizeSetter>()) setter->Init();
    upScale = localScale();
}

void UIButtonScaler::OnEnable() {
    if (vexaUIItem* item = myItem()) {
        ListenWhileEnabled(item->OnDown, [this] { ButtonDown(); });
        ListenWhileEnabled(useOnReleaseInsteadOfOnUp ? item->OnRelease : item->OnUp,
                           [this] { ButtonUp(); });
    }
    scaling_.Stop();
    setLocalScale(upScale);
}

void UIButtonScaler::ScaleTo(Vec2 toScale, float duration, Method method, AnimationCurve curve) {
    // Two running routines would both write the scale. The new one starts from the present scale,
    // so a release takes over from an unfinished press without a jump.
    scaling_.Stop();
    scaling_ = StartRoutine(Scale(toScale, duration, method, std::move(curve)));
}

Routine UIButtonScaler::Scale(Vec2 toScale, float duration, Method method, AnimationCurve curve) {
    const Vec2 fromScale = localScale();
    const auto frameTime = [this] {
        return isIgnoringTimeScale ? Time::unscaledDelta() : Time::delta();
    };
    // The target is set after the loop, so a duration of 0 goes straight to it. From 1 to 0.9, an
    // eased value of 0.5 without a curve gives 0.95.
    for (float elapsed = frameTime(); elapsed < duration; elapsed += frameTime()) {
        const float eased = ApplyMethod(elapsed / duration, method);
        setLocalScale(
            glm::mix(fromScale, toScale, curve.keys.empty() ? eased : curve.Evaluate(eased)));
        co_await NextFrame();
    }
    setLocalScale(toScale);
}

void GUIButtonStateSwitcher::setNormalSpriteName(std::string name) {
    normalSpriteName_ = std::move(name);
    Show(normalSpriteName_);
}

void GUIButtonStateSwitcher::RepositionForCell(const LayoutCellInfo& /*info*/) {
    if (isSlicedSprite()) initialDimensions_ = slicedSprite()->dimensions();
}

void GUIButtonStateSwitcher::OnWake() {
    pressedOffset *= vexaSystem::retinaFactor();
}

void GUIButtonStateSwitcher::OnEnable() {
    if (auto* item = object().Find<vexaUIItem>()) {
        ListenWhileEnabled(item->OnDown, [this] { Press(); });
        ListenWhileEnabled(item->OnRelease, [this] {
            Show(normalSpriteName_);
            RestoreLayout();
        });
    }
    Show(normalSpriteName_);
}

void GUIButtonStateSwitcher::OnFrame() {
    // The timer waits at its limit while the button is held or has no blink sprite; a swap resets
    // it.
    if (currentBlinkTime_ < blinkSpeed) {
        currentBlinkTime_ += Time::delta();
    } else if (currentState_ == ButtonState::Released && !blinkSpriteName.empty()) {
        const auto* shown = buttonSprite ? buttonSprite->currentSprite() : nullptr;
        Show(shown && shown->name == normalSpriteName_ ? blinkSpriteName : normalSpriteName_);
        currentBlinkTime_ = 0;
    }
}

// A name that the collection lacks leaves the present sprite on show and logs an error.
void GUIButtonStateSwitcher::Show(const std::string& spriteName) const {
    if (buttonSprite) buttonSprite->SetSprite(spriteName);
}

void GUIButtonStateSwitcher::Press() {
    if (std::exchange(currentState_, ButtonState::Pressed) == ButtonState::Pressed) return;
    Show(pressedSpriteName);
    vexaSlicedSprite* sliced = slicedSprite();
    // For an offset of 10, half is 5: a sliced sprite grows by 10 and rises by 5, so its lower
    // edge stays put if it is centred on its position, and the content rises by 5 + 2 = 7.
    const float half = std::floor(pressedOffset / 2);
    if (contentRoot) {
        initialY_ = contentRoot->localPosition().y;
        const float nudge = sliced ? half + std::floor(pressedOffset / 4) : pressedOffset;
        TransformExtension::SetLocalPositionY(*contentRoot, initialY_ + nudge);
    }
    if (sliced) {
        initialDimensions_ = sliced->dimensions();
        sliced->setDimensions(initialDimensions_ + Vec2(0, pressedOffset));
        sliced->object().setLocalPosition(sliced->object().localPosition() + Vec2(0, half));
    }
}

/// Only a press has noted what there is to go back to.
void GUIButtonStateSwitcher::RestoreLayout() {
    if (std::exchange(currentState_, ButtonState::Released) == ButtonState::Released) return;
    if (contentRoot) TransformExtension::SetLocalPositionY(*contentRoot, initialY_);
    if (vexaSlicedSprite* sliced = slicedSprite()) {
        sliced->setDimensions(initialDimensions_);
        // This comes from the public field, not from what Press saw, so the field must hold the
        // resting position.
        sliced->object().setLocalPosition(initialLocalPosition);
    }
}

}  // namespace vorl
