/*
 * Builds the hub's scene tree in code and hands its parts to the hub controller. BuildGameOver
 * adds the controller to the root first, because the builders below bind their buttons to its
 * methods and store what they make in its handles and slide lists. Pages come before the offers
 * row, the tab bar, the top block and the tutorial mask. Nothing here reads game data: texts that
 * depend on it are left for the controller to fill, and which page shows is settled on its first
 * frame.
 */
#include "framework/text/text_size_group.h"
#include "meta/rewards/block_energy_controller.h"
#include "meta/shop/shop_front.h"
#include "meta/shop/shop_panel_controller.h"
#include "meta/stage_map/scroll_levels_controller.h"
#include "screens/hub/game_over_controller.h"
#include "screens/tutorial/tutorial_mask_controller.h"
#include "screens/widgets/block_coins_controller.h"
#include "screens/widgets/tab_button.h"

namespace vorl {
namespace {

using Hub = GameOverController;

// Also the inset at the top of the shop page, and the base for what hangs just beneath the top
// block, so a change here moves more than one block.
constexpr float kTopHeight = 44;
constexpr float kTabsHeight = 26;
// 26 + 14 = 40 above the hub's bottom. The offers row stands on that edge and is twice this high,
// 80, which puts its middle at 40.
constexpr float kOffersY = kTabsHeight + 14;
constexpr Vec2 kCornerButtonSize{24, 24};

/// A full-width block that hangs from the top or stands on the bottom.
SceneObject& AddEdgeBlock(SceneObject& parent, std::string name, Vec2 edge, float height) {
    SceneObject& block = parent.AddChild(std::move(name));
    // Both anchors lie on the same edge and span the full width, so a size delta of 0 means as
    // wide as the parent. The pivot is on that edge too, so the height grows inwards. A height of
    // 0 leaves a bare line for children to hang from.
    block.rect().setAnchors({0, edge.y}, {1, edge.y}).setPivot(edge).setSizeDelta({0, height});
    return block;
}

void AddStoryPage(Hub& hub, SceneObject& page) {
    SceneObject& backdrop =
        AddImage(page, "Backdrop", "title/backdrop", {0, 0}, Color::FromHex(0x4a4048)).object();
    backdrop.rect().setAnchor(anchor::kBottom);
    // The hub keeps the map's controller because AnimateNewStage runs through it.
    hub.scrollStoryController = AddStageMap(page, hub);

    auto& header = AddLabel(page, "Header",
                            {.key = "str.story.header",
                             .size = TextFontSize::Medium,
                             .color = theme::kEmber,
                             .maxWidth = 150,
                             .anchor = {0.5f, 0.78f}});
    auto& description = AddLabel(page, "Description",
                                 {.key = "str.story.description",
                                  .size = TextFontSize::SuperSmall,
                                  .maxWidth = 150,
                                  .wrap = true,
                                  .anchor = {0.5f, 0.29f}});
    // Header and description go in as separate groups, as the arcade's left and right blocks do,
    // so that the slides can move them apart from each other.
    hub.slides.story = {{header.object()}, {description.object()}};
    // Starts fully clear, so the page shows through until its colour is changed.
    hub.slides.storyFadeColor = AddLayer(page, "Fade").Add<Image>(nullptr, kClear);

    SceneObject& top = AddEdgeBlock(page, "BlockTopStory", anchor::kTop, 0);
    top.setActive(false);
    hub.blockTopStoryTransform = top;
    // The block has no height, so the offset counts from the page's top edge: -44 - 10 = -54,
    // which is 10 beneath the top block.
    AddEnergyBlock(top, {0, -kTopHeight - 10}, Bind(hub, &Hub::BtnRefillEnergyPressed));
}

/// A card with a number, which is what it returns, in a block of its own that can slide.
TextFieldNew& AddScoreCard(SceneObject& block, const char* name, float x, Color color) {
    // The cards stand at -45 and 45 and are 62 wide, so their inner edges are at -14 and 14. The
    // number's 56 leaves 3 free on either side.
    SceneObject& card =
        AddPanel(block, "Card", "ui/frame", {x, 24}, {62, 32}, theme::kStone).object();
    // The given name goes to the label, not to the card. Callers reach the card as the label's
    // parent.
    return AddLabel(
        card, name,
        {.position = {0, -5}, .size = TextFontSize::Medium, .color = color, .maxWidth = 56});
}

void AddScoreCards(Hub& hub, SceneObject& left, SceneObject& right) {
    // The group sits on the page, the common parent of both blocks, because it joins captions from
    // the left and the right card.
    auto& captions = left.parent()->Add<TextSizeGroup>();
    const auto addCaption = [&captions](SceneObject& parent, const char* name, const char* key,
                                        Color color, TextAligment align) {
        auto& caption = AddLabel(parent, name,
                                 {.key = key,
                                  .size = TextFontSize::SuperSmall,
                                  .color = color,
                                  .align = align,
                                  .maxWidth = Hub::kCaptionRoom});
        captions.Join(caption);
        return &caption;
    };
    hub.lblScoreValue = AddScoreCard(left, "Score", -45, theme::kText);
    addCaption(AddBox(*hub.lblScoreValue->object().parent(), "Captions", {0, 8}), "Caption",
               "str.score", theme::kDimText, TextAligment::Center);

    hub.lblBestValue = AddScoreCard(right, "Best", 45, theme::kGold);
    // Both captions share one box in the card, one aligned left and the other right, so the
    // controller can place them as a pair.
    SceneObject& pair = AddBox(*hub.lblBestValue->object().parent(), "Captions", {0, 8});
    hub.lblBest = addCaption(pair, "Caption", "str.best", theme::kDimText, TextAligment::Left);
    hub.lblNewRecord = addCaption(pair, "NewBest", "str.new", theme::kRed, TextAligment::Right);
    // Either caption changing width moves both, so the two share one callback. It has to be set
    // here before the next line copies it.
    hub.lblBest->textFieldDidResized = [&hub](TextFieldNew&) { hub.TextFieldDidResized(); };
    hub.lblNewRecord->textFieldDidResized = hub.lblBest->textFieldDidResized;
}

void AddArcadePage(Hub& hub, SceneObject& page) {
    hub.slides.gatesTransform = AddImage(page, "Gates", "title/arcade", {0, 6}).object();
    SceneObject& left = AddLayer(page, "BlockLeft");
    SceneObject& right = AddLayer(page, "BlockRight");
    // What is added to a block slides with it: the score card and the play button go left, the
    // best card and the description go right.
    hub.slides.arcade = {{left}, {right}};
    AddScoreCards(hub, left, right);

    // Both stand between the picture and the offers, however much room there is.
    constexpr Vec2 kBelowPicture{0.5f, 0.15f};
    // Plate and play button share an anchor, so their spacing holds on every screen height. Their
    // middles are 54 - 33 = 21 apart and their half heights take 8 + 12 = 20, which leaves a gap
    // of 1; making either taller needs a new position.
    SceneObject& plate =
        AddPanel(right, "Description", "ui/plate", {0, 54}, {148, 16}, kBlack.WithAlpha(0.7f))
            .object();
    plate.rect().setAnchor(kBelowPicture);
    // One line, which shrinks where it is long: the plate has no room for two.
    AddLabel(plate, "Label",
             {.key = "str.arcade.description", .size = TextFontSize::SuperSmall, .maxWidth = 144});
    AddButton(left, "BtnPlayArcade",
              {.position = {0, 33},
               .size = {110, 24},
               .key = "str.btn.play",
               .icon = "ui/icon_play",
               .anchor = kBelowPicture,
               .onClick = Bind(hub, &Hub::BtnPlayArcadePressed)});

    SceneObject& top = AddEdgeBlock(page, "BlockTopArcade", anchor::kTop, 0);
    // The button's middle ends up 20 + 33 = 53 below the page's top. With half its height, 8, its
    // upper edge is at 45, just beneath the top block's 44.
    top.rect().setY(-20);
    hub.slides.blockTopArcadeTransform = top;
    // On a low screen the button reaches into the picture.
    AddPanel(top, "Plate", "ui/plate", {0, -33}, {110, 16}, theme::kDarkStone);
    // Position and size match the plate's above, since a flat button relies on it for a
    // background. Change the two together.
    hub.btnLeaders = AddButton(top, "BtnHighScores",
                               {.position = {0, -33},
                                .size = {110, 16},
                                .key = "str.btn.leaders",
                                .icon = "ui/icon_trophy",
                                .color = theme::kTeal,
                                .flat = true,
                                .onClick = Bind(hub, &Hub::BtnHighScoresPressed)});
    // The caption's width varies with its text, so the caption and icon are centred again after
    // each resize.
    hub.btnLeaders->caption->textFieldDidResized = [&hub](TextFieldNew&) {
        hub.LblBtnLeadersResized();
    };
}

void AddLevelBar(Hub& hub, SceneObject& top) {
    // The parts stand close in a row. The level number spans -62.5 to -47.5, the bar -46 to 46,
    // and the highest level starts at 47, so widening one pushes into its neighbour.
    SceneObject& block = AddBox(top, "BlockLevel", {0, 8}, {154, 12}, anchor::kBottom);
    block.Add<BlockLevelController>();
    AddImage(block, "Crown", "ui/icon_crown", {-70, 0}, theme::kGold);
    hub.lblLevelValue =
        AddLabel(block, "Level", {.position = {-55, 0}, .color = theme::kGold, .maxWidth = 15});
    hub.imageLevelProgressBar =
        AddBar(block, "LevelBar", {0, 0}, {92, 10}, Color::FromHex(0xb8401c));
    // Lies over the bar, and its 88 keeps it inside the bar's 92.
    hub.lblScoreMultValue =
        AddLabel(block, "Multiplier",
                 {.key = "str.scoreMultX", .size = TextFontSize::SuperSmall, .maxWidth = 88});
    hub.lblMaxLevelValue = AddLabel(block, "MaxLevel",
                                    {.key = "str.maxLevel",
                                     .position = {63, 0},
                                     .size = TextFontSize::SuperSmall,
                                     .color = theme::kDimText,
                                     .maxWidth = 32,
                                     .lines = 2});
    // Room for "MAX 20" on one line at its size on the narrowest screens. A longer one, as
    // Russian's, takes two lines, which stand close, to keep clear of the buttons above, so that
    // the multiplier keeps its size.
    hub.lblMaxLevelValue->setLineSpacing(0);
    // The multiplier and the highest level read as one line.
    auto& line = block.Add<TextSizeGroup>();
    line.Join(*hub.lblScoreMultValue);
    line.Join(*hub.lblMaxLevelValue);
}

void AddTopBlock(Hub& hub) {
    SceneObject& top = AddEdgeBlock(hub.object(), "BlockTop", anchor::kTop, kTopHeight);
    hub.slides.blockTopTransform = top;
    // The bar's middle is 8 above the block's bottom, so it covers 30 to 42 from the top, while
    // the corner buttons end at 15 + 12 = 27.
    AddLevelBar(hub, top);
    AddCoinsBlock(top, {0, -7}, anchor::kTop, Bind(hub, &Hub::BtnMoreCoinsPressed));
    AddButton(top, "BtnSettings",
              {.position = {-15, -15},
               .size = kCornerButtonSize,
               .icon = "ui/icon_settings",
               .color = theme::kStone,
               .anchor = anchor::kTopRight,
               .onClick = Bind(hub, &Hub::BtnSettingsPressed)});
    // Kept as a scene object and not as a button, since the controller highlights it in the
    // missions lesson.
    hub.btnMissions = AddButton(top, "BtnMissions",
                                {.position = {15, -15},
                                 .size = kCornerButtonSize,
                                 .icon = "ui/icon_missions",
                                 .color = theme::kStone,
                                 .anchor = anchor::kTopLeft,
                                 .onClick = Bind(hub, &Hub::BtnMissionsPressed)})
                          .object();
    // Half of the button's 24 is 12, so the badge is centred on its right edge.
    hub.btnMissionsBadge = AddBadge(*hub.btnMissions, "Badge", {12, 8});
}

void AddOffersRow(Hub& hub) {
    SceneObject& row = AddEdgeBlock(hub.object(), "BlockOffers", anchor::kBottom, 2 * kOffersY);
    hub.slides.blockOffersTransform = row;
    // Captures by reference, which is fine because it is called only inside this function. Both
    // roulette buttons share one handler and one caption key.
    const auto addRoulette = [&](const char* name, float x, float width) {
        return &AddButton(row, name,
                          {.position = {x, 0},
                           .size = {width, 22},
                           .key = "str.btn.chest",
                           .icon = "ui/icon_wheel",
                           .color = theme::kGreen,
                           .onClick = Bind(hub, &Hub::BtnSpinRoulettePressed)});
    };
    const auto addBadge = [](const PushButton& button) {
        // Measured from the button's upper right corner, so it fits any width: 74 by 22 gives (33,
        // 10) and 152 by 22 gives (72, 10).
        return &AddBadge(button.object(), "Badge",
                         button.object().rect().size() / 2.0f - Vec2(4, 1));
    };
    hub.btnRouletteFull = addRoulette("BtnRoulette", 0, 152);
    // At -39 and 39 with a width of 74, the pair covers -76 to -2 and 2 to 76: the same 152 as the
    // full button, with a gap of 4.
    hub.btnRoulette = addRoulette("BtnRoulette", -39, 74);
    hub.btnVideo = AddButton(row, "BtnVideo",
                             {.position = {39, 0},
                              .size = {74, 22},
                              .text = "+1 ^",
                              .icon = "ui/icon_video",
                              .color = theme::kTeal,
                              .onClick = Bind(hub, &Hub::BtnVideoPressed)});
    hub.btnRouletteFullBadge = addBadge(*hub.btnRouletteFull);
    hub.btnRouletteBadge = addBadge(*hub.btnRoulette);
    hub.btnVideoBadge = addBadge(*hub.btnVideo);
}

void AddTabBar(Hub& hub) {
    SceneObject& bar = AddEdgeBlock(hub.object(), "BlockBottom", anchor::kBottom, kTabsHeight);
    hub.slides.blockBottomTransform = bar;
    const auto addTab = [&](int index, const char* name, const char* key, const char* icon,
                            auto handler) {
        auto& tab = AddTabButton(
            bar, name, {.index = index, .key = key, .icon = icon, .onClick = Bind(hub, handler)});
        // The index is captured by value because these callbacks outlive the call that made them;
        // the hub is held by reference.
        tab.onDown = [&hub, index] { hub.BtnMenuDown(index); };
        tab.onUp = [&hub, index] { hub.BtnMenuUp(index); };
        hub.pages.at(index).tab = tab;
    };
    // The enum's values serve as tab indices and page indices alike, and HighlightTab works out a
    // tab's place from them, so the order and the count of three must agree everywhere.
    addTab(Hub::kShop, "BtnShop", "str.tab.shop", "ui/icon_shop", &Hub::BtnShopPressed);
    addTab(Hub::kStory, "BtnStory", "str.tab.story", "ui/icon_story", &Hub::BtnStoryPressed);
    addTab(Hub::kArcade, "BtnArcade", "str.tab.arcade", "ui/icon_arcade", &Hub::BtnArcadePressed);
    // Has to follow addTab for the shop, which fills the handle read here.
    hub.btnShopBadge = AddBadge(hub.pages[Hub::kShop].tab->object(), "Badge", {17, 9});
}

void BuildGameOver(SceneObject& root) {
    auto& hub = root.Add<Hub>();
    SceneObject& shop = AddLayer(root, "ScreenShop");
    // The shop fills only the space between the tab bar and the top block, while the story and
    // arcade pages are laid under both.
    shop.rect().Stretch({0, kTabsHeight}, {0, kTopHeight});
    shop.setActive(false);
    AddShopFront(shop);
    AddShopPanel(shop, shop, &hub);
    hub.pages[Hub::kShop].screen = shop;
    // The handle is assigned inside the argument and then dereferenced, so the page is already
    // registered when its builder runs.
    AddStoryPage(hub, *(hub.pages[Hub::kStory].screen = AddLayer(root, "ScreenStory")));
    AddArcadePage(hub, *(hub.pages[Hub::kArcade].screen = AddLayer(root, "ScreenArcade")));

    AddOffersRow(hub);
    AddTabBar(hub);
    AddTopBlock(hub);
    // The controller uses the mask without a null test whenever it highlights or releases, so this
    // handle must be set.
    hub.tutorialMask = AddTutorialMask(root);
}

}  // namespace

Template GameOverTemplate() {
    // The builder is passed here, not called.
    return {"GameOverController", BuildGameOver};
}

}  // namespace vorl
