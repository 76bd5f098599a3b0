/*
 * Builds the tab of power-up cards, one card per row of a table, and wires its buttons to
 * ShopPowerupsController. AddPowerupsTab makes the tab and its group of prices, then AddBlock
 * fills the `blocks` entry, the shield's labels and the highlighted card that the controller later
 * works on. Prices, levels and the choice of which buttons show are left to the controller; here
 * each card gets all its buttons at once.
 */
#include "engine/core/keyed_table.h"
#include "meta/shop/shop_powerups_controller.h"
#include "screens/hub/game_over_controller.h"

namespace vorl {
namespace {

using Tab = ShopPowerupsController;

// `key` only serves the order check below. `onBuy` is a member pointer, since the table is
// constant and the tab it gets bound to exists only later.
struct BlockLook {
    Powerup key;
    const char* name;
    const char* icon;
    Color color;
    void (Tab::*onBuy)();
};

/// By `Powerup`.
constexpr std::array<BlockLook, 5> kLooks{{
    {Powerup::Shield, "BlockShield", "ui/icon_shield_large", theme::kTeal, &Tab::btnBuyShield},
    {Powerup::CoinAddict, "BlockCoinAddict", "ui/icon_coin_addict_large", theme::kGold,
     &Tab::btnUpgradeCoinsAddict},
    {Powerup::Freeze, "BlockFreeze", "ui/icon_freeze_large", Color::FromHex(0xb8f0ff),
     &Tab::btnUpgradeFreeze},
    {Powerup::Magnet, "BlockMagnet", "ui/icon_magnet_large", theme::kRed, &Tab::btnUpgradeMagnet},
    {Powerup::ScoreBooster, "BlockScoreBooster", "ui/icon_score_boost_large", theme::kGreen,
     &Tab::btnUpgradeScoreBooster},
}};
// AddBlock uses one number as the row here, the entry in `blocks` and the `Powerup` itself, so a
// row out of order would sell the wrong thing under a card.
static_assert(InKeyOrder(kLooks, Powerup::Count));

// Heights above the card's lower edge. The shield's button is where the tutorial's hand points.
constexpr float kDescriptionY = 60;
constexpr float kButtonsY = 35;
constexpr float kStockY = 14;

constexpr Vec2 kBarSize{80, 8};
constexpr Vec2 kHalfButtonSize{42, 22};
constexpr float kVideoCaptionMargin = 2.5f;

void AddButtons(Tab& tab, int index, SceneObject& card) {
    Tab::Block& block = tab.blocks.at(index);
    const auto buy = Bind(tab, kLooks.at(index).onBuy);
    block.btnCoins = AddCardButton(card, buy);
    block.btnCoins->object().rect().setY(kButtonsY);
    // The row's prices read at one size, as its titles do.
    tab.prices->Join(*block.btnCoins->caption);

    // Puts the two half buttons flush with the content's edges: were the content 90 wide, x would
    // be 24, and the buttons would span -45 to -3 and 3 to 45.
    const float x = (kCardContentWidth - kHalfButtonSize.x) / 2;
    block.btnCoinsShort = AddButton(card, "BtnBuyShort",
                                    {.position = {-x, kButtonsY},
                                     .size = kHalfButtonSize,
                                     .text = "@",
                                     .anchor = anchor::kBottom,
                                     .onClick = buy});
    block.btnVideo =
        AddButton(card, "BtnVideo",
                  {.position = {x, kButtonsY},
                   .size = kHalfButtonSize,
                   .key = "str.adUpgrade",
                   .color = theme::kTeal,
                   .anchor = anchor::kBottom,
                   .onClick = [&tab, index] { tab.BtnUpgradeForVideoPressed(index); }});
    // Small print on two lines, which take the face's width but for a blank at either side.
    TextFieldNew& caption = *block.btnVideo->caption;
    caption.fontSize = TextFontSize::SuperSmall;
    caption.maxLines = 2;
    block.btnVideo->sideMargin = kVideoCaptionMargin;
    block.btnVideo->CenterCaptionBesideIcon();
}

Image& AddLevelBar(SceneObject& stock, Color color) {
    Image& fill = AddBar(stock, "LevelBar", {0, 0}, kBarSize, color);
    const float step = kBarSize.x / DataManager::kMaxPowerupLevel;
    // A notch at each border between two levels, none at the ends. With a maximum of 5, a step
    // would be 16 and the notches would fall around -24, -8, 8 and 24; a fill of one level would
    // end at -24 too.
    for (int level = 1; level < DataManager::kMaxPowerupLevel; ++level) {
        const float x = static_cast<float>(level) * step - kBarSize.x / 2;
        AddPanel(stock, "Notch", "ui/pixel", {x - 0.5f, 0}, {1, kBarSize.y}, kBlack);
    }
    return fill;
}

void AddBlock(Tab& tab, int index) {
    const BlockLook& look = kLooks.at(index);
    SceneObject& card = AddBox(*tab.contentTransform, look.name,
                               {kFirstCardX + static_cast<float>(index) * kCardPitch, 0});
    // The texts are keyed by number: index 2 reads `str.powerup.2` and
    // `str.powerup.2.description`, so reordering `Powerup` moves the names to other cards.
    const std::string nameKey = "str.powerup." + std::to_string(index);

    Tab::Block& block = tab.blocks.at(index);
    block.card = BuildCard(card);
    block.card.title->setTextKey(nameKey);
    tab.titles->Join(*block.card.title);
    block.card.SetIcon(look.icon, look.color);
    block.lblDescription = AddCardDescription(card, kDescriptionY, nameKey + ".description");
    AddButtons(tab, index, card);

    SceneObject& stock = AddBox(card, "Stock", {0, kStockY}, {0, 0}, anchor::kBottom);
    const auto powerup = static_cast<Powerup>(index);
    // The shield's `levelMask` stays empty, so UpdateButtonWithPowerupLevel must not be called for
    // it.
    if (powerup == Powerup::Shield) {
        tab.blockShieldBgTransform = card;
        AddLabel(stock, "Owned",
                 {.key = "str.shop.owned",
                  .position = {-40, 0},
                  .size = TextFontSize::SuperSmall,
                  .color = theme::kDimText,
                  .align = TextAligment::Left,
                  .maxWidth = 50});
        tab.lblShieldsCount =
            AddLabel(stock, "ShieldsCount",
                     {.position = {28, 0}, .align = TextAligment::Right, .maxWidth = 18});
        AddImage(stock, "Shield", "ui/icon_shield", {36, 0}, look.color);
    } else {
        block.levelMask = AddLevelBar(stock, look.color);
    }
    if (powerup == Powerup::ScoreBooster) {
        tab.lblScoreBoosterValue = AddLabel(card, "Value",
                                            {.position = {22, 28},
                                             .color = look.color,
                                             .align = TextAligment::Left,
                                             .maxWidth = 22});
    }
}

}  // namespace

ShopPowerupsController& AddPowerupsTab(SceneObject& parent, GameOverController* hub) {
    auto& tab = AddShopTab<Tab>(parent, "ScrollPowerups");
    tab.goController = hub;
    // Must exist before the loop, as AddButtons joins each price to it.
    tab.prices = tab.object().Add<TextSizeGroup>();
    for (int i = 0; i < std::ssize(kLooks); ++i) AddBlock(tab, i);
    // The last card stands at `kFirstCardX` plus four pitches, so the row runs on for one more
    // pitch, `kFirstCardX` and 1 beyond that.
    tab.contentTransform->rect().setSizeDelta(
        {2 * kFirstCardX + kLooks.size() * kCardPitch + 1, 0});
    return tab;
}

}  // namespace vorl
