/*
 * Puts the masks, powerups and coins tabs into one panel under a shared bar, with a button for the
 * special offer. AddShopPanel builds it all and leaves the tab contents hidden; OnEnable then
 * opens the tab that the data hub names, and ActivateTab switches between them. The offer's button
 * stands either in the bar, where the tabs make room for it, or in a place that the caller
 * provides. TabIndex ties together the tabs array, the event table and the order of building.
 */
#include "meta/shop/shop_panel_controller.h"

#include "engine/core/keyed_table.h"
#include "meta/shop/shop_masks_controller.h"
#include "meta/shop/shop_powerups_controller.h"
#include "meta/shop/shop_resources_controller.h"
#include "screens/widgets/tab_button.h"
#include "services/analytics/analytics_keys.h"
#include "services/analytics/analytics_manager.h"

namespace vorl {
namespace {

constexpr float kBarHeight = 18;
constexpr float kOfferButtonWidth = 22;
/// The button and the gap that every tab keeps, half of it on either side, so that the button
/// stands as far from the right edge as the first tab from the left.
constexpr float kOfferSlotWidth = kOfferButtonWidth + 1;
/// From the panel's lower edge to the cards.
constexpr float kRowY = 2;

using Panel = ShopPanelController;
constexpr std::array<Keyed<Panel::TabIndex, const std::string*>, 3> kTabEvents{{
    {Panel::kMasks, &AnalyticsKeys::masks_pressed},
    {Panel::kPowerups, &AnalyticsKeys::powerups_pressed},
    {Panel::kCoins, &AnalyticsKeys::shop_pressed},
}};
// ActivateTab looks events up by tab index, so a tab added without its event, or out of order,
// stops the build here.
static_assert(InKeyOrder(kTabEvents, std::tuple_size_v<decltype(Panel::tabs)>));

/// Spans the width of its parent, `y` above the lower edge.
SceneObject& AddBand(SceneObject& parent, std::string name, float y, float height) {
    // The zero width is relative to the anchors at both lower corners, so the band is as wide as
    // its parent.
    SceneObject& band = AddBox(parent, std::move(name), {0, y}, {0, height});
    band.rect().setAnchors(anchor::kBottomLeft, anchor::kBottomRight).setPivot(anchor::kBottom);
    return band;
}

}  // namespace

void ShopPanelController::OnEnable() {
    // Checked anew at each opening, as the listener below hears of an offer's end only while the
    // panel is enabled.
    ShowBtnOffer(dm().specialOfferAvailable() != Offers::kNoOffer);
    ActivateTab(dm().shopContentIndex());
    ListenWhileEnabled(DataManager::SpecialOfferDisabled, [this] { DisbleBtnOffer(); });
}

// Logs an event for the opened tab, also when OnEnable opens it. An index outside the array closes
// all tabs and logs nothing.
void ShopPanelController::ActivateTab(int tabIndex) {
    for (int i = 0; i < std::ssize(tabs); ++i) {
        const bool open = i == tabIndex;
        if (open) AnalyticsManager::Instance()->LogGameEvent(*kTabEvents.at(i).value);
        tabs[i].line->setActive(!open);
        tabs[i].scroll->setActive(open);
        // The open tab's button is unusable, so pressing it again neither reopens the tab nor logs
        // a second event.
        tabs[i].button->setUsable(!open);
    }
}

void ShopPanelController::BtnSpecialOfferPressed() {
    AnalyticsManager::Instance()->LogGameEvent(AnalyticsKeys::offer_pressed);
    // The offer may have run out on a tab that has no countdown to say so.
    if (dm().specialOfferAvailable() == Offers::kNoOffer) return DisbleBtnOffer();
    screens().ShowSpecialOffer({});
}

void ShopPanelController::ShowBtnOffer(bool shown) {
    if (!btnSpecialOffer) return;
    btnSpecialOffer->setActive(shown);
    // Narrows the layer that holds the tab buttons. In the bar, a shown button takes 22 + 1 = 23
    // units from the right; a hidden one, or one placed elsewhere, gives the tabs the full width.
    tabs.front().button->object().parent()->rect().Stretch(
        {0, 0}, {shown && offerInBar ? kOfferSlotWidth : 0, 0});
}

void AddShopPanel(SceneObject& owner, SceneObject& area, GameOverController* hub,
                  SceneObject* offerPlace) {
    auto& panel = owner.Add<Panel>();
    SceneObject& row = AddBand(area, "Cards", kRowY, kCardHeight);
    // Its upper edge meets the panel's: it starts one bar height below the top.
    SceneObject& bar = AddBand(area, "ShopBar", kShopPanelHeight - kBarHeight, kBarHeight);
    SceneObject& buttons = AddLayer(bar, "Tabs");

    const auto addTab = [&](int index, const char* name, const char* key, auto handler,
                            const ShopTab& content) {
        auto& button = AddTabButton(buttons, name,
                                    {.index = index, .key = key, .onClick = Bind(panel, handler)});
        SceneObject& line = AddBand(button.object(), "Line", 0, 1);
        line.Add<Image>(nullptr, theme::kEmber);
        // Hidden until ActivateTab shows the one that is wanted.
        content.object().setActive(false);
        panel.tabs.at(index) = {button, line, content.object()};
    };
    addTab(Panel::kMasks, "BtnMasks", "str.tab.masks", &Panel::BtnMasksPressed, AddMasksTab(row));
    addTab(Panel::kPowerups, "BtnPowerups", "str.tab.powerups", &Panel::BtnPowerupsPressed,
           AddPowerupsTab(row, hub));
    addTab(Panel::kCoins, "BtnCoins", "str.tab.coins", &Panel::BtnCoinsPressed, AddCoinsTab(row));

    // A null offerPlace means that the button goes into the bar. ShowBtnOffer relies on this flag
    // to know whether the tabs must give way.
    panel.offerInBar = !offerPlace;
    // In the bar its x is -23 / 2 = -11.5 from the right edge, the middle of the slot that the
    // tabs leave free.
    panel.btnSpecialOffer = AddButton(offerPlace ? *offerPlace : bar, "BtnSpecialOffer",
                                      {.position = {offerPlace ? 0 : -kOfferSlotWidth / 2, 0},
                                       .size = {kOfferButtonWidth, kBarHeight},
                                       .icon = "ui/icon_gift",
                                       .color = theme::kViolet,
                                       .anchor = offerPlace ? anchor::kCenter : anchor::kRight,
                                       .onClick = Bind(panel, &Panel::BtnSpecialOfferPressed)})
                                .object();
}

}  // namespace vorl
