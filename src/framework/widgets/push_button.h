#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/button.h"
#include "framework/widgets/widgets.h"

namespace vorl {

struct ButtonOptions;

/// A screen or popup that hears of every press-down on the push buttons below it, to play the
/// sound.
class ButtonHost {
public:
    virtual ~ButtonHost() = default;
    virtual void BtnDown() = 0;
};

/// The game's button: a face that sinks when pressed and greys when it is not interactable, with an
/// icon and a caption that stay centred as a pair. `AddButton` builds one.
class PushButton : public Button {
public:
    /// The touch target.
    Handle<Image> face;
    /// Sinks with the face. Further pictures and labels go under it.
    Handle<SceneObject> content;
    /// Either may be empty.
    Handle<Image> icon;
    Handle<TextFieldNew> caption;
    /// Between either side of the face and the icon and caption, as they are centred.
    float sideMargin = 4;

    void setColor(Color color);
    /// Shows another sprite at its own size; an empty name hides the icon.
    void setIcon(std::string_view sprite);
    /// Interactable and catching touches, or neither.
    void setUsable(bool usable);
    /// Runs whenever the caption resizes, unless its owner has bound that callback anew.
    void CenterCaptionBesideIcon(float iconGap = 4);

    void OnPointerDown() override;

private:
    friend PushButton& AddButton(SceneObject& parent, std::string name,
                                 const ButtonOptions& options);

    void UpdateLook();

    Color color_;
    bool flat_ = false;
};

struct ButtonOptions {
    Vec2 position{0};
    /// As wide as the content of a popup.
    Vec2 size{128, 22};
    /// The caption: a localisation key, or else a literal `text`.
    std::string key;
    std::string text;
    /// A sprite name.
    std::string icon;
    Color color = theme::kGold;
    /// Without a face: the icon and the caption themselves take the colour.
    bool flat = false;
    Vec2 anchor = anchor::kCenter;
    std::function<void()> onClick;
};

PushButton& AddButton(SceneObject& parent, std::string name, const ButtonOptions& options);

}  // namespace vorl
