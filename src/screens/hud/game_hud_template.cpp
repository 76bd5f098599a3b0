/*
 * Builds the widget tree that `GameHudController` drives and fills in its handles.
 * `GameHudTemplate` wraps `BuildGameHud`, which adds the backdrop, gates, lesson, power-up
 * display, header, shield button and countdown in that order. Widgets for both modes are built
 * here, and the controller chooses which to show. Positions that change in play, such as those of
 * the header and the shield button, are set by the controller before each run. `AddRunCoins` is
 * shared outside this builder, so that another screen can show the same coin count in the same
 * place.
 */
#include "level/run/game_layer.h"
#include "screens/hud/game_hud_controller.h"
#include "screens/hud/hud_lesson.h"
#include "screens/hud/powerup_display.h"
#include "screens/hud/resume_countdown.h"
#include "screens/widgets/block_coins_controller.h"

namespace vorl {
namespace {

constexpr float kHeaderHeight = 22;
constexpr float kStarSpacing = 14;
constexpr float kCoinsX = 3;
constexpr float kCoinsLabelX = 16;

void AddHeader(GameHudController& hud) {
    SceneObject& header = hud.object().AddChild("Header");
    // Anchored along the whole top edge with its pivot there too, so y = 0 is flush with the
    // screen's top and a positive y lifts the header out of view.
    header.rect().setAnchors(anchor::kTopLeft, anchor::kTopRight).setPivot(anchor::kTop);
    header.rect().setSizeDelta({0, kHeaderHeight});
    hud.blockTopTransform = header;
    // It reaches above the screen, to cover the header's overshoot.
    AddLayer(header, "Shade")
        .Add<Image>(nullptr, kBlack.WithAlpha(0.8f))
        .object()
        .rect()
        .Stretch({0, 0}, {0, -kOvershoot});

    hud.blockCoins = AddRunCoins(header).object();

    hud.lblScore = AddLabel(header, "Score", {.size = TextFontSize::Medium, .maxWidth = 48});
    hud.lblMultiplier = AddLabel(header, "Multiplier",
                                 {.position = {27, -1},
                                  .color = theme::kEmber,
                                  .align = TextAligment::Left,
                                  .maxWidth = 28});
    // Added from left to right, the order in which `UpdateStars` lights them.
    for (const float x : {-kStarSpacing, 0.0f, kStarSpacing}) {
        hud.imagesStars.emplace_back(AddImage(header, "Star", "ui/star_medium_empty", {x, 0}));
    }
    hud.btnPause = AddButton(header, "BtnPause",
                             {.position = {-12, 0},
                              .size = {24, kHeaderHeight},
                              .icon = "ui/icon_pause",
                              .color = theme::kText,
                              .flat = true,
                              .anchor = anchor::kRight,
                              .onClick = Bind(hud, &GameHudController::BtnPausePressed)})
                       .object();
}

// No position is given, since `ResetWidgets` puts the button below the screen's edge before every
// run. The face is kept separately because its `touchTarget` is the button's lock.
void AddShieldButton(GameHudController& hud) {
    auto& button = AddButton(hud.object(), "BtnShield",
                             {.size = {30, 30},
                              .flat = true,
                              .anchor = anchor::kBottomLeft,
                              .onClick = Bind(hud, &GameHudController::BtnShieldPressed)});
    hud.btnShield = button.object();
    hud.imgBtnShield = button.face;
    AddPanel(*button.content, "Frame", "ui/frame", {0, 0}, {22, 22}, theme::kStone);
    hud.imgBtnShieldIcon = AddImage(*button.content, "Icon", "ui/icon_shield");
    // `UpdateShieldCount` recolours the image on this text's parent, so the count must stay a
    // direct child of its disc.
    hud.lblBtnShieldCount = AddBadge(*button.content, "Badge", {10, 10});
}

void BuildGameHud(SceneObject& root) {
    auto& hud = root.Add<GameHudController>();
    hud.gameLayerTemplate = GameLayerTemplate();

    hud.imgHubBackground = AddVeil(root, "Backdrop", kBlack);
    // The backdrop spans the screen and must not take touches meant for the run.
    hud.imgHubBackground->touchTarget = false;
    hud.gates = AddAnimation(root, "Gates", "ui/gate", {0, 0}, theme::kEmber);
    // Starts at nothing, so that the first intro has something to grow from.
    hud.gates->object().setLocalScale({0, 0});

    hud.lesson = AddHudLesson(root);
    hud.powerupDisplay = AddPowerupDisplay(root);
    AddHeader(hud);
    AddShieldButton(hud);
    hud.countdown = AddResumeCountdown(root);
}

}  // namespace

// The block hangs from the top left corner at y = -22 / 2 = -11, the middle of the header. With
// the pivot on its left edge, x = 3 is where the block begins, whatever its width. `top` therefore
// needs the screen's width and top edge, or a popup's count would not lie over the HUD's.
BlockCoinsController& AddRunCoins(SceneObject& top) {
    auto& block = AddCoinsBlock(top, {kCoinsX, -kHeaderHeight / 2}, anchor::kTopLeft);
    SceneObject& box = block.object();
    box.rect().setPivot(anchor::kLeft);
    box.Get<Image>().color = kClear;
    // The label is picked by its index, so this line depends on the order in which `AddCoinsBlock`
    // adds its children.
    box.child(1).rect().setAnchor(anchor::kLeft).setPivot(anchor::kLeft).setX(kCoinsLabelX);
    return block;
}

Template GameHudTemplate() {
    return {"GameHudController", BuildGameHud};
}

}  // namespace vorl
