/*
 * Builds the popup before a story stage, fills in its stars and texts, and sells shields.
 * UpdateBtnBuySield sets the buy button to one of three states and remembers in videoAvailable_
 * whether it offers a video, which BtnBuyShieldPressed then follows. Both ways of paying meet in
 * IncrementShields, which updates the button again. Closing leads to the hub and playing starts
 * the stage.
 */
#include "screens/popups/stage_info_controller.h"

#include "engine/resources/resources.h"
#include "screens/popups/stage_end_popup.h"
#include "screens/widgets/flourishes.h"
#include "screens/widgets/video_button.h"
#include "services/analytics/analytics_keys.h"
#include "services/analytics/analytics_manager.h"
#include "services/audio/sound_controller.h"

namespace vorl {
namespace {

constexpr float kHeight = 204;
constexpr float kIconX = -48;
constexpr float kTextX = 15;
constexpr float kTextWidth = 92;

// A full-width plate at height y. Icons and texts are added to it as children, so their positions
// count from the card.
SceneObject& AddCard(SceneObject& parent, std::string name, float y, float height) {
    return AddPanel(parent, std::move(name), "ui/plate", {0, y}, {kPopupContentWidth, height},
                    theme::kDarkStone)
        .object();
}

// The text wraps within kTextWidth, and its centre lies right of the card's middle to leave the
// left side to the icon.
TextFieldNew& AddDescription(SceneObject& card, std::string key, float y) {
    return AddLabel(
        card, "Description",
        {.key = std::move(key), .position = {kTextX, y}, .maxWidth = kTextWidth, .wrap = true});
}

void BuildStageInfo(SceneObject& root) {
    using Info = StageInfoController;
    auto& popup = root.Add<Info>();
    const PopupFrame frame = AddPopupFrame(popup, {.height = kHeight,
                                                   .titleKey = "str.stageValue",
                                                   .onClose = Bind(popup, &Info::BtnClosePressed),
                                                   .maskAlpha = kOpenMaskAlpha});
    popup.lblStage = frame.title;
    // Left to right and all empty; Prepare turns the earned ones gold by index.
    popup.stars = AddStarPlaces(frame.left, {0, 52});

    SceneObject& bonus = AddCard(frame.left, "Bonus", 10, 30);
    AddImage(bonus, "Icon", "ui/icon_dots", {kIconX, 0}, theme::kGold)
        .object()
        .setLocalScale({2, 2});
    // Its two lines, as the text breaks them, shrink before they take a third, which the card has
    // no room for.
    popup.lblBonusSpinDescription = AddLabel(bonus, "Description",
                                             {.key = "str.bonusDescription.1",
                                              .position = {kTextX, 0},
                                              .maxWidth = kTextWidth,
                                              .lines = 2});

    SceneObject& shields = AddCard(frame.left, "Shields", -35, 54);
    popup.imageShield =
        AddImage(shields, "Icon", "ui/icon_shield_large", {kIconX, 8}, theme::kTeal).object();
    popup.lblShieldsCount =
        AddLabel(shields, "ShieldsCount",
                 {.position = {kIconX, -14}, .size = TextFontSize::Medium, .maxWidth = 26});
    popup.lblShieldDescription = AddDescription(shields, "str.shieldDescription", 12);
    popup.btnBuyShield = AddVideoButton(shields, "BtnBuyShield",
                                        {.position = {kTextX, -14},
                                         .size = {kTextWidth - 2, 20},
                                         .key = "str.free.video",
                                         .onClick = Bind(popup, &Info::BtnBuyShieldPressed)});

    AddButton(frame.right, "BtnPlay",
              {.position = {0, frame.bottom + 13},
               .size = {kPopupContentWidth, 24},
               .key = "str.btn.play",
               .icon = "ui/icon_play",
               .onClick = Bind(popup, &Info::BtnPlayPressed)});
}

}  // namespace

// The loop stops at the earned stars or at the places, whichever is fewer: with 2 stars the first
// two turn gold and the third stays empty. It only ever fills places, so it relies on them
// starting out empty.
void StageInfoController::Prepare() {
    const int stage = dm().activeStage();
    for (int i = 0; i < dm().StageStars(stage) && i < std::ssize(stars); ++i) {
        stars[i]->sprite = Resources::GetSprite("ui/star_large");
        stars[i]->color = theme::kGold;
    }
    lblStage->SetParams({stage + 1});
    lblBonusSpinDescription->SetParams({dm().allDotsReward()});
    // The prize's index picks the text, so every index needs a matching key. The key given when
    // the label was built only holds the place until now.
    lblBonusSpinDescription->setTextKey(fmt::format("str.bonusDescription.{}", dm().prizeIndex()));
    lblShieldDescription->SetParams({dm().pwShieldEffect()});
    UpdateBtnBuySield();
}

// Checks the maximum first, then a video, then coins, so the price appears only when no video is
// ready. It has to run again whenever the number of shields or the state of the video may have
// changed.
void StageInfoController::UpdateBtnBuySield() {
    const int owned = ShieldsOwned();
    lblShieldsCount->setNumber(owned);
    if (owned >= dm().pwShieldsCountMax())
        return btnBuyShield->DisableChestBtnWithCaptionKey("str.btn.upgrade.max");

    // Kept for the press, so that the button does what its caption says even if a video becomes
    // ready or is lost in between.
    videoAvailable_ = VideoButton::videoReady();
    if (videoAvailable_) return btnBuyShield->EnableChestBtnWithVideo();
    btnBuyShield->EnableWithoutVideo("str.btn.buy.coins", {dm().pwShieldCost()});
}

void StageInfoController::BtnBuyShieldPressed() {
    if (videoAvailable_) {
        // The video on offer is gone. The button changes to the price, and the player has to press
        // again before any coins are taken.
        if (!VideoButton::videoReady()) return UpdateBtnBuySield();
        btnBuyShield->Watch(
            AnalyticsKeys::_shield, [this](bool finished) { AdPlaceFinished(finished); },
            AnalyticsKeys::bought_shield);
    } else if (dm().ChangeCoinsCountBy(-dm().pwShieldCost(), true)) {
        // The condition itself takes the coins. When that fails, nothing is logged or given and
        // the coin shop opens instead.
        AnalyticsManager::Instance()->LogGameEvent(AnalyticsKeys::bought_shield);
        IncrementShields();
    } else {
        screens().ShowCoinsShop(true);
    }
}

// A video that was broken off gives no shield; the button is set anew, as another video may not be
// ready. The logged name carries a suffix that the purchase with coins does not have.
void StageInfoController::AdPlaceFinished(bool finished) {
    if (!finished) return UpdateBtnBuySield();
    AnalyticsManager::Instance()->LogGameEvent(AnalyticsKeys::bought_shield +
                                               AnalyticsKeys::_video);
    IncrementShields();
}

// Reached only after payment by coins or video. The button is updated last, because the new shield
// may be the one that reaches the maximum.
void StageInfoController::IncrementShields() {
    screens().PlayBuySound();
    dm().setPwShieldsCount(dm().pwShieldsCount() + 1);
    PlayEffectAt(FlashTemplate(theme::kTeal), *imageShield);
    UpdateBtnBuySield();
}

// Closing without playing ends at the hub, and the back key comes here too.
void StageInfoController::BtnClosePressed() {
    HideContentAndClose([] { screens().setGameState(GameState::GameOver); });
}

void StageInfoController::BtnPlayPressed() {
    HideContentAndClose([] { screens().PlayStoryGame(); });
}

// Runs for both play and close, so no sound from this popup carries on into the stage or the hub.
Routine StageInfoController::HideContent() {
    SoundController::instance()->StopAllSounds();
    co_await InstantPopup::HideContent();
}

Template StageInfoTemplate() {
    return {"StageInfoController", BuildStageInfo};
}

}  // namespace vorl
