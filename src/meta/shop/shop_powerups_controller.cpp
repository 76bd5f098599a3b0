/*
 * Sells shields and power-up levels for coins or for a watched video, and runs the tutorial's free
 * shield. A press first settles the payment: with coins in PayForUpgrade or btnBuyShield, or with
 * a video whose answer reaches AdPlaceFinished. Only then do BuyShield or Upgrade change the data,
 * redraw the block and animate it. `upgradeForAds_`, read on the first frame, decides in ShowPrice
 * whether a block offers one coin button or a coin and a video button side by side.
 */
#include "meta/shop/shop_powerups_controller.h"

#include "screens/hub/game_over_controller.h"
#include "services/ads/advertising_manager.h"
#include "services/analytics/analytics_keys.h"
#include "services/analytics/analytics_manager.h"

namespace vorl {
namespace {

constexpr std::array kUpgrades{Powerup::CoinAddict, Powerup::Freeze, Powerup::Magnet,
                               Powerup::ScoreBooster};
constexpr float kHighlightDelay = 0.3f;
/// From the hub's lower left corner, clear of the count of shields on the narrowest screen.
constexpr Vec2 kHandAtShield{64, 44};

const std::string& UpgradeEvent(Powerup powerup) {
    switch (powerup) {
        case Powerup::CoinAddict: return AnalyticsKeys::upgraded_addict;
        case Powerup::Freeze: return AnalyticsKeys::upgraded_freeze;
        case Powerup::Magnet: return AnalyticsKeys::upgraded_magnet;
        default: return AnalyticsKeys::upgraded_score;
    }
}

}  // namespace

void ShopPowerupsController::OnEnable() {
    UpdateShieldBlock();  // Shields are also won and bought while this tab is hidden.
    ScrollRowTo(0);
    if (dm().tutorialStage() == TutorialStage::BuyShield) {
        StartRoutine(HighlightBtnShield());
    } else {
        screens().setTouchesEnabled(true);
    }
}

void ShopPowerupsController::OnFirstFrame() {
    BlockOf(Powerup::Shield).lblDescription->SetParams({dm().pwShieldEffect()});
    BlockOf(Powerup::ScoreBooster).lblDescription->SetParams({dm().powerupScoreAdd()});
    lblScoreBoosterValue->setText("+" + std::to_string(dm().powerupScoreAdd()));

    // Settled here alone, so a tab first shown during the shield lesson keeps to the single coin
    // button even after the lesson ends.
    upgradeForAds_ = dm().upgradeForAds() && dm().tutorialStage() != TutorialStage::BuyShield;
    // OnEnable may have drawn the block while `upgradeForAds_` was still false, so it is drawn
    // again now that the flag is known.
    UpdateShieldBlock();
    for (const Powerup powerup : kUpgrades) UpdateButtonWithPowerupLevel(powerup);
    if (!upgradeForAds_) return;
    UpdateVideoButtons(AdvertisingManager::Instance()->IsVideoAvailable());
    Listen(AdvertisingManager::OnVideoReady, [this] { UpdateVideoButtons(true); });
}

void ShopPowerupsController::OnDestroy() {
    // The callback given to ShowVideo captures this tab, so it must not outlive it.
    if (auto* ads = AdvertisingManager::Instance()) ads->ResetVideoCallback();
}

Routine ShopPowerupsController::HighlightBtnShield() {
    co_await Seconds(kHighlightDelay);
    if (!goController) co_return;
    const Vec2 hubSize = goController->object().rect().size();
    // Turns a point measured from the hub's lower left corner into one measured from its middle:
    // on a hub of 320 by 180, {64, 44} becomes {-96, -46}.
    goController->HighlightBtn(*blockShieldBgTransform, true, true, kHandAtShield - hubSize / 2.0f);
}

void ShopPowerupsController::btnBuyShield() {
    // Read before the stage moves on, since the steps below still depend on it. The stage must
    // change before BuyShield, whose UpdateShieldBlock would otherwise show the shield as free
    // again.
    const bool lesson = dm().tutorialStage() == TutorialStage::BuyShield;
    if (lesson) dm().setTutorialStage(TutorialStage::Story);
    if (lesson && goController) {
        screens().setTouchesEnabled(false);
        goController->HighlightBtn(*blockShieldBgTransform, false);
        goController->HighlightBtnStory();
    }
    if (ChargeOrShowCoins(lesson ? 0 : dm().pwShieldCost())) BuyShield();
}

// Shared by coins and videos, so it charges nothing. Nor does it check the maximum: that rests on
// UpdateShieldBlock, which takes the price away once the shields are full. Until the tutorial is
// complete, the shield goes to a separate count.
void ShopPowerupsController::BuyShield() {
    screens().PlayBuySound();
    if (dm().tutorialComplete()) {
        dm().setPwShieldsCount(dm().pwShieldsCount() + 1);
    } else {
        AnalyticsManager::Instance()->LogGameEvent(AnalyticsKeys::bought_shield);
        dm().setTutorShields(dm().tutorShields() + 1);
    }
    UpdateShieldBlock();
    AnimateBlockIcon(BlockOf(Powerup::Shield).card);
}

bool ShopPowerupsController::PayForUpgrade(Powerup powerup) {
    return ChargeOrShowCoins(dm().PowerupUpgradeCost(powerup));
}

// Adds a level without checking the maximum, which UpdateButtonWithPowerupLevel guards by
// withdrawing the price.
void ShopPowerupsController::Upgrade(Powerup powerup) {
    PlaySound("upgrade");
    dm().SetPowerupLevel(powerup, dm().PowerupLevel(powerup) + 1);
    UpdateButtonWithPowerupLevel(powerup);
    AnimateBlockIcon(BlockOf(powerup).card);
    AnalyticsManager::Instance()->LogGameEvent(UpgradeEvent(powerup));
}

void ShopPowerupsController::BtnUpgradeForVideoPressed(int btnIndex) {
    AdvertisingManager& ads = *AdvertisingManager::Instance();
    if (!ads.IsVideoAvailable()) return UpdateVideoButtons(false);
    // Noted before ShowVideo, whose answer may come within the call.
    videoIndex_ = btnIndex;
    ads.ShowVideo([this](bool finished) { AdPlaceFinished(finished); }, AnalyticsKeys::_upgrade);
}

void ShopPowerupsController::AdPlaceFinished(bool finished) {
    // Taking the index out leaves -1 behind, so a second answer to the same video grants nothing.
    const int index = std::exchange(videoIndex_, -1);
    if (finished && index >= 0 && index < std::ssize(blocks)) {
        const auto powerup = static_cast<Powerup>(index);
        if (powerup == Powerup::Shield) {
            AnalyticsManager::Instance()->LogGameEvent(AnalyticsKeys::watched_video +
                                                       AnalyticsKeys::_shield);
            BuyShield();
        } else {
            AnalyticsManager::Instance()->LogGameEvent(AnalyticsKeys::watched_video +
                                                       AnalyticsKeys::_upgrade);
            Upgrade(powerup);
        }
    }
    UpdateVideoButtons(AdvertisingManager::Instance()->IsVideoAvailable());
}

void ShopPowerupsController::UpdateShieldBlock() {
    lblShieldsCount->setNumber(ShieldsOwned());
    const Block& block = BlockOf(Powerup::Shield);
    // A price of 0 is still a price: the button stays usable, whereas `nullopt` would mark the
    // block as having nothing left to buy.
    if (dm().tutorialStage() == TutorialStage::BuyShield) return ShowPrice(block, "str.free", 0);
    const bool full = ShieldsOwned() >= dm().pwShieldsCountMax();
    ShowPrice(block, "str.btn.buy.coins", full ? std::nullopt : std::optional(dm().pwShieldCost()));
}

void ShopPowerupsController::UpdateButtonWithPowerupLevel(Powerup powerup) {
    const Block& block = BlockOf(powerup);
    const int level = dm().PowerupLevel(powerup);
    block.levelMask->fillAmount = static_cast<float>(level) / DataManager::kMaxPowerupLevel;
    const bool full = level >= DataManager::kMaxPowerupLevel;
    ShowPrice(block, "str.btn.upgrade.coins",
              full ? std::nullopt : std::optional(dm().PowerupUpgradeCost(powerup)));
}

void ShopPowerupsController::ShowPrice(const Block& block, const std::string& textKey,
                                       std::optional<int> price) const {
    const bool withVideo = price && upgradeForAds_;
    block.btnCoins->object().setActive(!withVideo);
    block.btnCoinsShort->object().setActive(withVideo);
    block.btnVideo->object().setActive(withVideo);

    block.btnCoins->setUsable(price.has_value());
    block.btnCoins->caption->setTextKey(price ? textKey : "str.btn.upgrade.max");
    if (!price) return;
    block.btnCoins->caption->SetParams({*price});
    block.btnCoinsShort->caption->setText("@" + std::to_string(*price));
}

void ShopPowerupsController::UpdateVideoButtons(bool active) {
    for (const Block& block : blocks) {
        block.btnVideo->setUsable(active);
        block.btnVideo->caption->setTextKey(active ? "str.adUpgrade" : "str.iap.noAds.header");
    }
}

}  // namespace vorl
