#include "meta/shop/shop_card.h"

#include "engine/resources/resources.h"
#include "screens/widgets/stars_effect_controller.h"

namespace vorl {
namespace {

constexpr float kFrameInset = 2;
/// Between the frame's sides and the title, which may be wider than the lines below it: the frame's
/// line of one unit, and a blank's width of the title inside it.
constexpr float kTitleMargin = 4;
constexpr Vec2 kTitlePosition{0, 51};
/// A long title takes two lines before the row of titles shrinks to it, closer together than a
/// paragraph's, so that they keep within the frame.
constexpr int kTitleLines = 2;
constexpr float kTitleLineSpacing = 0;
constexpr Vec2 kIconPosition{0, 28};
constexpr Vec2 kGlowSize{44, 44};
constexpr float kGlowAlpha = 0.5f;
constexpr float kSparkleTime = 0.3f;

}  // namespace

void ShopCard::SetIcon(std::string_view sprite, Color color) const {
    icon->sprite = Resources::GetSprite(sprite);
    icon->FitRectToSprite();
    icon->color = color;
    // White stands for a picture that has colours of its own, which here is always gold.
    glow->color = (color == kWhite ? theme::kGold : color).WithAlpha(kGlowAlpha);
}

ShopCard BuildCard(SceneObject& root, float pitch, Color frameColor) {
    root.rect().setAnchor(anchor::kBottomLeft).setPivot(anchor::kBottomLeft);
    root.rect().setSizeDelta({pitch + 1, kCardHeight});
    Image& frame = AddPanel(root, "Frame", "ui/frame", {0, 0}, {0, 0}, frameColor);
    frame.object().rect().Stretch({kFrameInset, 0}, {kFrameInset, 0});

    ShopCard card;
    card.glow = AddPanel(root, "Glow", "ui/rays", kIconPosition, kGlowSize,
                         theme::kViolet.WithAlpha(kGlowAlpha));
    card.title = AddLabel(root, "Title",
                          {.position = kTitlePosition,
                           .color = theme::kEmber,
                           .maxWidth = pitch + 1 - 2 * (kFrameInset + kTitleMargin),
                           .lines = kTitleLines});
    card.title->setLineSpacing(kTitleLineSpacing);
    card.starsEffect = AddStarsEffect(root, kIconPosition, {70, 44}, theme::kGold);
    card.starsEffect->timeout = kSparkleTime;
    card.icon = AddBox(root, "Icon", kIconPosition).Add<Image>();
    return card;
}

TextFieldNew& AddCardDescription(SceneObject& card, float y, const std::string& key) {
    return AddLabel(card, "Description",
                    {.key = key,
                     .position = {0, y},
                     .size = TextFontSize::SuperSmall,
                     .maxWidth = kCardContentWidth,
                     .wrap = true,
                     .anchor = anchor::kBottom});
}

PushButton& AddCardButton(SceneObject& card, std::function<void()> onClick) {
    const float width = kCardContentWidth + card.rect().width() - 1 - kCardPitch;
    PushButton& button = AddButton(card, "BtnBuy",
                                   {.position = {0, kCardButtonY},
                                    .size = {width, kCardButtonHeight},
                                    .key = "str.btn.buy",
                                    .anchor = anchor::kBottom,
                                    .onClick = std::move(onClick)});
    // A long price takes two lines of the button, as a long title does, before it shrinks.
    button.caption->maxLines = kTitleLines;
    button.caption->setLineSpacing(kTitleLineSpacing);
    return button;
}

SceneObject& AddCloseLine(SceneObject& row) {
    SceneObject& line =
        AddPanel(row, "CloseLine", "ui/pixel", {0, 0}, {1, kCardHeight}, theme::kDarkStone)
            .object();
    line.rect().setAnchor(anchor::kBottomLeft).setPivot({-2, 0});
    return line;
}

}  // namespace vorl
