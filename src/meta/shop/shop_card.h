#pragma once

#include "framework/widgets/push_button.h"

namespace vorl {

class StarsEffectController;

// The shop lays its cards side by side in rows.
inline constexpr float kFirstCardX = 6;
inline constexpr float kCardPitch = 97;
inline constexpr float kCardHeight = 132;
/// The width of a card's button and of its longest line.
inline constexpr float kCardContentWidth = 86;
/// Room for two lines of a caption above the lip, as a long price takes.
inline constexpr float kCardButtonHeight = 24;
/// From the card's lower edge to the centre of a button that stands at its foot: a mask's features
/// take what is left above it.
inline constexpr float kCardButtonY = 14.5f;

/// What the cards of all three tabs have in common.
struct ShopCard {
    Handle<TextFieldNew> title;
    Handle<StarsEffectController> starsEffect;
    Handle<Image> icon;
    Handle<Image> glow;

    /// Shows a sprite at its own size, in a glow of the same colour.
    void SetIcon(std::string_view sprite, Color color) const;
};

/// Makes `root` a framed card, which stands with its lower left corner on its anchored position.
ShopCard BuildCard(SceneObject& root, float pitch = kCardPitch, Color frameColor = theme::kStone);

/// A short paragraph, `y` above the card's lower edge.
TextFieldNew& AddCardDescription(SceneObject& card, float y, const std::string& key = {});
/// The button at the card's foot, named "BtnBuy".
PushButton& AddCardButton(SceneObject& card, std::function<void()> onClick);
/// The line that ends a row. Its owner sets its x.
SceneObject& AddCloseLine(SceneObject& row);

}  // namespace vorl
