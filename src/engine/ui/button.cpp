/*
 * Turns pointer events into the button's callbacks, raising `lookChanged` before `onDown` and
 * `onUp` so that listeners see the new state first.
 */
#include "engine/ui/button.h"

#include <utility>

namespace vorl {

void Button::setInteractable(bool interactable) {
    if (std::exchange(interactable_, interactable) != interactable) lookChanged.Raise();
}

void Button::OnPointerDown() {
    if (!interactable_) return;
    held_ = over_ = true;
    lookChanged.Raise();
    if (onDown) onDown();
}

void Button::OnPointerUp() {
    // A press that was taken still ends here after the button stops being interactable.
    if (!std::exchange(held_, false)) return;
    lookChanged.Raise();
    if (onUp) onUp();
}

void Button::OnClick() {
    // A copy, because the callback may rebind the button.
    if (const auto click = onClick; interactable_ && click) click();
}

void Button::OnPointerOver(bool over) {
    over_ = over;
    lookChanged.Raise();
}

}  // namespace vorl
