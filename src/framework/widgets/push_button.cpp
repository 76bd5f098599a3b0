/*
 * Puts a button together from a face, a content layer and an optional icon and caption, then keeps
 * its look and layout in step with its state. `AddButton` makes the parts first, binds the
 * callbacks next, and only then colours and centres them. After that a change of look leads to
 * `UpdateLook`, and a resized caption leads to `CenterCaptionBesideIcon`.
 */
#include "framework/widgets/push_button.h"

#include "engine/resources/resources.h"

namespace vorl {
namespace {

/// The height of the content's centre: the face sits on a lip, and sinks into it.
constexpr float kRaisedY = 1.5f;
constexpr float kSunkY = -0.5f;
constexpr float kFlatSunkY = -1;

}  // namespace

void PushButton::setColor(Color color) {
    color_ = color;
    UpdateLook();
}

void PushButton::setIcon(std::string_view sprite) {
    // Only for a button that was built with an icon, since the handle is used unchecked.
    icon->object().setActive(!sprite.empty());
    if (!sprite.empty()) {
        icon->sprite = Resources::GetSprite(sprite);
        icon->FitRectToSprite();
    }
    CenterCaptionBesideIcon();
}

void PushButton::setUsable(bool usable) {
    setInteractable(usable);
    face->touchTarget = usable;
}

void PushButton::OnPointerDown() {
    if (!interactable()) return;
    // The search starts at the button's own object and stops at the nearest host, so hosts further
    // up do not hear the press.
    for (const SceneObject* owner = &object(); owner; owner = owner->parent()) {
        if (auto* host = owner->Find<ButtonHost>()) {
            host->BtnDown();
            break;
        }
    }
    Button::OnPointerDown();
}

void PushButton::CenterCaptionBesideIcon(float iconGap) {
    const bool iconShown = icon && icon->object().activeSelf();
    const float iconWidth = iconShown ? icon->object().rect().width() : 0;
    const float gap = iconShown && caption ? iconGap : 0;
    if (caption) {
        // With a width of 128, margins of 4, an icon 16 wide and a gap of 4, the caption may take
        // 128 - 8 - 16 - 4 = 100.
        const float room = object().rect().width() - 2 * sideMargin - iconWidth - gap;
        // A new limit resizes the caption, which comes back here.
        if (std::exchange(caption->maxWidth, room) != room) return caption->UpdateSize();
    }

    const float total = iconWidth + gap + (caption ? caption->width() : 0);
    // The icon is placed by its left edge and the caption by its right. Widths of 16 and 60 with a
    // gap of 4 make 80, so the edges go to -40 and 40.
    if (iconShown) icon->object().rect().setX(-total / 2);
    if (caption) caption->object().rect().setX(total / 2);
}

void PushButton::UpdateLook() {
    const Color color = interactable() ? color_ : theme::kDisabled;
    const Color ink = flat_ ? color : theme::kInk;
    face->color = flat_ ? kClear : color;
    face->sprite = Resources::GetSprite(pressed() ? "ui/button_pressed" : "ui/button");
    if (flat_) {
        content->rect().setY(pressed() ? kFlatSunkY : 0);
    } else {
        content->rect().setY(pressed() ? kSunkY : kRaisedY);
    }
    if (icon) icon->color = ink;
    // A flat caption has already turned to the disabled colour through `ink`; one on a greyed face
    // is dimmed instead.
    if (caption) caption->setColor(interactable() || flat_ ? ink : theme::kDimText);
}

PushButton& AddButton(SceneObject& parent, std::string name, const ButtonOptions& options) {
    SceneObject& root =
        AddBox(parent, std::move(name), options.position, options.size, options.anchor);
    auto& button = root.Add<PushButton>();
    button.onClick = options.onClick;
    button.flat_ = options.flat;
    button.face = root.Add<Image>();
    button.face->touchTarget = true;
    button.content = AddLayer(root, "Content");

    if (!options.icon.empty()) {
        button.icon = AddImage(*button.content, "Icon", options.icon);
        // Replaces the sprite's own pivot, because the centring sets x as the icon's left edge.
        button.icon->object().rect().setPivot(anchor::kLeft);
    }
    if (!options.key.empty() || !options.text.empty()) {
        button.caption =
            AddLabel(*button.content, "Caption", {.key = options.key, .text = options.text});
        button.caption->object().rect().setPivot(anchor::kRight);
        button.caption->textFieldDidResized = [&button](TextFieldNew&) {
            button.CenterCaptionBesideIcon();
        };
    }

    button.Listen(button.lookChanged, [&button] { button.UpdateLook(); });
    button.setColor(options.color);
    // The resize callback was bound after the caption got its text, so the first layout is asked
    // for here.
    button.CenterCaptionBesideIcon();
    return button;
}

}  // namespace vorl
