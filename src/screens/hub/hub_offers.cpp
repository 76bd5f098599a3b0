// The hub's offers row, badges and arcade page.

#include <algorithm>
#include <cmath>

#include "screens/hub/game_over_controller.h"
#include "screens/share_message.h"
#include "services/ads/advertising_manager.h"
#include "services/analytics/analytics_keys.h"
#include "services/analytics/analytics_manager.h"
#include "services/native/plugin_manager.h"

namespace vorl {
namespace {

// The badge is addressed through its text, but the text's parent object is what gets switched, so
// the disc and the number come and go together.
void ShowBadge(const TextFieldNew& badge, bool shown) {
    badge.object().parent()->setActive(shown);
}

// A zero or negative count hides the badge. The number is written either way, so a badge that
// reappears never shows an old count.
void ShowCount(TextFieldNew& badge, int count) {
    ShowBadge(badge, count > 0);
    badge.setNumber(count);
}

/// Between the best score's caption and the new-best label, which share the card's whole inner
/// width.
constexpr float kCaptionGap = 2;
constexpr float kPairRoom = GameOverController::kCaptionRoom + 2;

}  // namespace

void GameOverController::UpdateContent() {
    PairNewBest(false);
    lblBestValue->setNumber(dm().bestScore());
    lblScoreValue->setNumber(0);
    if (btnShareScore) {
        // The button moves right as the score gets longer. Up to three digits it stays at 20 (3 *
        // 4.5 + 6 = 19.5, cut to 19), four digits give 24 and five give 28.
        const auto digits = static_cast<float>(std::to_string(dm().currentScore()).size());
        // A negative active stage means arcade play, so a story run or a score of 0 offers nothing
        // to share.
        btnShareScore->setActive(dm().currentScore() >= 1 && dm().activeStage() < 0);
        btnShareScore->rect().setAnchoredPosition(
            {std::max(20.0f, std::trunc(digits * 4.5f + 6)), 0});
    }
    UpdateGreenButtons();
    UpdateShopBadge();
    UpdateMissionsCount();
}

bool GameOverController::ShieldVideoOnOffer() {
    return dm().tutorialComplete() && AdvertisingManager::Instance()->IsVideoAvailable() &&
           dm().pwShieldsCount() < dm().pwShieldsCountMax();
}

// The row has two layouts that exclude each other: the full roulette button alone, or the smaller
// one beside the shield video. Before the tutorial is complete all three buttons are off and their
// badges are left as they were.
void GameOverController::UpdateGreenButtons() {
    const bool offers = dm().tutorialComplete();
    const bool shieldVideo = ShieldVideoOnOffer();
    btnRouletteFull->object().setActive(offers && !shieldVideo);
    btnRoulette->object().setActive(shieldVideo);
    btnVideo->object().setActive(shieldVideo);
    if (!offers) return;
    UpdateBtnRouletteContent();
    ShowBadge(*btnVideoBadge, !dm().videoViewed());
}

void GameOverController::UpdateBtnRouletteContent() {
    const int spins = dm().freeSpins();
    ShowCount(*btnRouletteFullBadge, spins);
    ShowCount(*btnRouletteBadge, spins);
}

// Masks to unlock raise the badge even during the tutorial; the daily video needs all three of its
// conditions.
void GameOverController::UpdateShopBadge() {
    ShowBadge(*btnShopBadge,
              dm().masksToUnlock() > 0 ||
                  (dm().tutorialComplete() && dm().dailyVideoAvailable() && dm().showShopBadge()));
}

void GameOverController::UpdateMissionsCount() {
    ShowCount(*btnMissionsBadge, dm().completedMissionsCount());
}

void GameOverController::TextFieldDidResized() {
    // The caption's left edge and the new-best label's right edge stand either side of the gap.
    lblBest->object().rect().setX(kCaptionGap / 2);
    SceneObject& newBest = lblNewRecord->object();
    newBest.rect().setX(-kCaptionGap / 2);
    const float best = lblBest->width();
    // The pair is centred by moving the parent. With a label of 30 and a caption of 50 it spans
    // -31 to 51, so the parent goes to -10. The caption alone spans 1 to 51 and takes -26.
    newBest.parent()->rect().setX(newBest.activeSelf() ? (lblNewRecord->width() - best) / 2
                                                       : -(kCaptionGap + best) / 2);
}

// The caption's limit is reset first, so a lone caption gets the whole room again after a pairing.
// Natural widths of 60 and 20 split the room 3 to 1. The label is switched before `UpdateSize`,
// because `TextFieldDidResized` places the pair by whether the label is active.
void GameOverController::PairNewBest(bool shown) {
    lblBest->maxWidth = kCaptionRoom;
    if (shown) {
        // Each takes a share of the card as large as its share of the pair's words.
        const float best = lblBest->naturalWidth();
        const float mark = lblNewRecord->naturalWidth();
        lblBest->maxWidth = (kPairRoom - kCaptionGap) * best / (best + mark);
        lblNewRecord->maxWidth = kPairRoom - kCaptionGap - lblBest->maxWidth;
    }
    lblNewRecord->object().setActive(shown);
    lblBest->UpdateSize();
}

void GameOverController::BtnSpinRoulettePressed() {
    dm().setActiveStage(-1);
    screens().ShowRoulette(0);
}

void GameOverController::BtnVideoPressed() {
    // A popup may have filled the stock since the row was laid out.
    if (!ShieldVideoOnOffer()) return AdPlaceFinished(false);
    // Marked before the video starts, so the badge goes at the next refresh even if the video is
    // not watched to its end.
    dm().setVideoViewed(true);
    AdvertisingManager::Instance()->ShowVideo([this](bool finished) { AdPlaceFinished(finished); },
                                              AnalyticsKeys::_shield);
}

// Only a finished video adds a shield, but both outcomes lay the row out again. The new shield may
// fill the stock, and then `UpdateGreenButtons` swaps the video for the full roulette button.
void GameOverController::AdPlaceFinished(bool finished) {
    if (finished) {
        screens().PlayBuySound();
        AnalyticsManager& analytics = *AnalyticsManager::Instance();
        analytics.LogGameEvent(AnalyticsKeys::watched_video + AnalyticsKeys::_shield);
        analytics.LogGameEvent(AnalyticsKeys::bought_shield + AnalyticsKeys::_video);
        dm().setPwShieldsCount(dm().pwShieldsCount() + 1);
    }
    UpdateGreenButtons();
    UpdateShopBadge();
}

void GameOverController::BtnHighScoresPressed() {
    PluginManager::Instance()->ShowLeaderboard();
}

std::string GameOverController::BtnShareScorePressed() const {
    return ShareMessageFor(dm().currentScore());
}

}  // namespace vorl
