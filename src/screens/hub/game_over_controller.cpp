// The hub's life, its pages and its ways into a run.

#include "screens/hub/game_over_controller.h"

#include "engine/resources/resources.h"
#include "meta/missions/missions_controller.h"
#include "meta/shop/shop_panel_controller.h"
#include "screens/tutorial/tutorial_mask_controller.h"
#include "services/ads/advertising_manager.h"
#include "services/analytics/analytics_keys.h"
#include "services/analytics/analytics_manager.h"
#include "services/audio/music_controller.h"

namespace vorl {
namespace {

constexpr float kMusicFadeInTime = 2;
constexpr float kMusicFadeOutTime = 0.3f;
constexpr float kStoryHighlightDelay = 0.3f;
/// From the bottom of the hub to the hand that points at a tab. The fingertip rests on the tab's
/// icon, above its caption, so that the hand stays clear of what lies just above the tabs, such
/// as the shield count that the shop lesson has just raised.
constexpr float kHandAboveTabs = 21;

}  // namespace

void GameOverController::OnEnable() {
    ListenWhileEnabled(DataManager::OnSpinsChanged, [this] { UpdateBtnRouletteContent(); });
    ListenWhileEnabled(DataManager::OnMissionComplete, [this](int) { UpdateMissionsCount(); });
    ListenWhileEnabled(AdvertisingManager::OnVideoReady, [this] { UpdateGreenButtons(); });
}

void GameOverController::OnFirstFrame() {
    dm().setShowTutorial(false);  // An abandoned replay must not force its lesson on the next run.
    // The data remembers only arcade or story, so the hub never reopens on the shop.
    SetActiveContent(dm().arcadeActive() ? kArcade : kStory);
    // Touches stay shut while the hub slides in and counts. A tutorial highlight or the chain
    // after the count opens them.
    screens().setTouchesEnabled(false);
    // With a score to count, the bar starts at the level and total from before the run, and
    // UpdateScore carries it forward from there.
    UpdateLevelProgress(dm().currentScore() > 0);
    UpdateContent();
    slides.Park(dm().arcadeActive());

    StartRoutine(ShowContent());
    MusicController::instance()->FadeAudioClipIn(Resources::GetClip("music/hub"), kMusicFadeInTime,
                                                 dm().gameOverMusicTime());
}

void GameOverController::OnDestroy() {
    if (auto* ads = AdvertisingManager::Instance()) ads->ResetVideoCallback();
}

// FinishCount must come last, since it opens touches or popups that would cut into the slide or
// the count. A score of zero skips the count.
Routine GameOverController::ShowContent() {
    co_await slides.ShowContent(dm().arcadeActive());
    if (dm().currentScore() > 0) co_await UpdateScore();
    FinishCount();
}

// Keeps one page active and its tab unusable. An index outside the pages would hide them all.
void GameOverController::SetActiveContent(int contentIndex) {
    for (int i = 0; i < std::ssize(pages); ++i) {
        pages[i].screen->setActive(i == contentIndex);
        pages[i].tab->setUsable(i != contentIndex);
    }
    slides.gatesTransform->setActive(contentIndex == kArcade);
    slides.blockOffersTransform->setActive(contentIndex != kShop);
    // BtnStoryPressed moves the tutorial to SecondStage before it calls here, so this same switch
    // starts the map's animation, whose callback highlights the stage button.
    if (dm().tutorialStage() == TutorialStage::SecondStage) AnimateNewStage();
    UpdateGreenButtons();
}

void GameOverController::BtnShopPressed() {
    AnalyticsManager::Instance()->LogGameEvent(AnalyticsKeys::shop_pressed);
    // The handle is to the badge's label, so the parent is hidden to take the whole badge away.
    btnShopBadge->object().parent()->setActive(false);
    if (ConsumeTutorialStep(TutorialStage::Shop, TutorialStage::BuyShield)) {
        dm().setShopContentIndex(ShopPanelController::kPowerups);
    } else {
        // Masks waiting to be unlocked come before coins.
        dm().setShopContentIndex(dm().masksToUnlock() > 0 ? ShopPanelController::kMasks
                                                          : ShopPanelController::kCoins);
    }
    SetActiveContent(kShop);
}

void GameOverController::BtnStoryPressed() {
    ConsumeTutorialStep(TutorialStage::Story, TutorialStage::SecondStage);
    dm().setArcadeActive(false);
    SetActiveContent(kStory);
}

// The shop leaves arcadeActive alone, which is how closing it finds the page to go back to.
void GameOverController::BtnArcadePressed() {
    dm().setArcadeActive(true);
    SetActiveContent(kArcade);
}

void GameOverController::BtnShopClosePressed() {
    if (pages[kShop].screen->activeSelf()) SetActiveContent(dm().arcadeActive() ? kArcade : kStory);
}

void GameOverController::BtnMoreCoinsPressed() {
    const SceneObject& shop = *pages[kShop].screen;
    // An open shop only needs its panel turned to coins; a closed one gets the index first and is
    // then shown.
    if (shop.activeSelf()) return shop.Get<ShopPanelController>().BtnCoinsPressed();
    dm().setShopContentIndex(ShopPanelController::kCoins);
    SetActiveContent(kShop);
}

void GameOverController::BtnMenuDown(int btnIndex) {
    if (btnIndex < 0 || btnIndex >= std::ssize(pages)) return;
    for (const Page& page : pages) page.tab->setInteractable(true);
}

void GameOverController::BtnMenuUp(int /*btnIndex*/) {
    // Read from the pages and not from the index, so the result is right whichever page is now
    // open.
    for (const Page& page : pages) page.tab->setInteractable(!page.screen->activeSelf());
}

void GameOverController::BtnMissionsPressed() {
    if (ConsumeTutorialStep(TutorialStage::Missions, TutorialStage::ClaimReward)) {
        // Subscribed only in the lesson, and before the popup opens. AnimateSecondStage drops it
        // when the popup closes.
        missionsClosed_ =
            MissionsController::OnClosed.Subscribe([this](int) { AnimateSecondStage(); });
    }
    screens().ShowMissions();
}

// At any other step nothing changes. On a match touches are shut too, so the caller's path must
// lead to something that opens them.
bool GameOverController::ConsumeTutorialStep(TutorialStage step, TutorialStage next) {
    if (dm().tutorialStage() != step) return false;
    dm().setTutorialStage(next);
    tutorialMask->Release();
    screens().setTouchesEnabled(false);
    return true;
}

void GameOverController::HighlightBtn(SceneObject& btnTransform, bool highlight, bool directionUp,
                                      Vec2 offset) {
    if (!highlight) return tutorialMask->Release();
    tutorialMask->Highlight(btnTransform, directionUp, offset);
    // Opened only once the mask is up.
    screens().setTouchesEnabled(true);
}

Routine GameOverController::HighlightBtnStoryRoutine() {
    co_await Seconds(kStoryHighlightDelay);
    HighlightTab(kStory);
}

void GameOverController::HighlightTab(ContentIndex page) {
    const Vec2 size = object().rect().size();
    // Each tab takes a third of the width, and the offset is from the hub's centre. On a hub of
    // 180 by 320 the shop gives x = -1 * 180 / 3 = -60 and y = 21 - 160 = -139.
    HighlightBtn(pages.at(page).tab->object(), true, false,
                 {static_cast<float>(page - kStory) * size.x / 3, kHandAboveTabs - size.y / 2});
}

void GameOverController::BtnPlayLevelPressed(int stageIndex) {
    dm().setAnimateNextStage(0);
    dm().setActiveStage(stageIndex);
    if (dm().energyCount() < 1) {
        screens().ShowEnergyRefill();
    } else {
        screens().ShowStageInfo();
    }
}

void GameOverController::BtnPlayArcadePressed() {
    // A negative stage means an arcade run; UpdateScore tests for it afterwards.
    dm().setActiveStage(-1);
    PlayGame();
}

void GameOverController::PlayGame() {
    // A second call, such as a double tap, ends here, so one departure runs at a time.
    if (std::exchange(leaving_, true)) return;
    // Nothing may change the stage or open a popup from here on, a count-up included.
    screens().setTouchesEnabled(false);
    // This may cut UpdateScore off before it stops its coin loop, hence the next line. It must
    // also precede StartRoutine below, or it would end the departure itself.
    StopAllRoutines();
    coinLoop_.Stop();

    dm().setAnimateNextStage(0);
    MusicController& music = *MusicController::instance();
    // Read before the fade; OnFirstFrame passes it back to resume the hub's music.
    dm().setGameOverMusicTime(music.musicPlaybackShift());
    music.FadeMusicOut(kMusicFadeOutTime);
    StartRoutine(PlayGameRoutine());
}

Routine GameOverController::PlayGameRoutine() {
    co_await slides.HideContent(dm().arcadeActive(), true);
    co_await NextFrame();
    screens().setGameState(GameState::GameActive);
}

}  // namespace vorl
