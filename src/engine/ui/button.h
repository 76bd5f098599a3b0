#pragma once

#include <functional>

#include "engine/ui/ui_events.h"

namespace vorl {

/// Calls back when it is pressed and clicked. It needs a touch target on its object or on a child;
/// how it looks is up to whoever listens to `lookChanged`.
class Button : public PointerHandler {
public:
    std::function<void()> onDown;
    std::function<void()> onUp;
    std::function<void()> onClick;
    /// Raised when `pressed` or `interactable` has changed.
    Event<> lookChanged;

    /// A button that is not interactable still catches touches, and does nothing with them.
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);
    bool pressed() const { return held_ && over_; }

    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnClick() override;
    void OnPointerOver(bool over) override;

private:
    bool interactable_ = true;
    bool held_ = false;
    bool over_ = false;
};

}  // namespace vorl
