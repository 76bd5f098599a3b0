#pragma once

#include <array>
#include <optional>

#include "meta/shop/shop_tab.h"

namespace vorl {

class GameOverController;

/// The shop's tab of shields and power-up levels, for coins or, when the remote settings say so,
/// for videos. It also gives away the tutorial's first shield.
class ShopPowerupsController : public ShopTab {
public:
    struct Block {
        ShopCard card;
        Handle<TextFieldNew> lblDescription;
        /// Either the first shows, or the other two side by side.
        Handle<PushButton> btnCoins, btnCoinsShort, btnVideo;
        /// The shield has no levels.
        Handle<Image> levelMask;
    };

    /// By `Powerup`.
    std::array<Block, static_cast<int>(Powerup::Count)> blocks;
    /// What the tutorial lifts above its dimming.
    Handle<SceneObject> blockShieldBgTransform;
    Handle<TextFieldNew> lblShieldsCount, lblScoreBoosterValue;
    /// The captions of the cards' buy buttons, which read at one size.
    Handle<TextSizeGroup> prices;
    /// Optional: without the hub nothing is highlighted.
    Handle<GameOverController> goController;

    void btnBuyShield();
    void btnUpgradeCoinsAddict() {
        if (PayForUpgrade(Powerup::CoinAddict)) UpgradeCoinsAddict();
    }
    void btnUpgradeFreeze() {
        if (PayForUpgrade(Powerup::Freeze)) UpgradeFreeze();
    }
    void btnUpgradeMagnet() {
        if (PayForUpgrade(Powerup::Magnet)) UpgradeMagnet();
    }
    void btnUpgradeScoreBooster() {
        if (PayForUpgrade(Powerup::ScoreBooster)) UpgradeScoreBooster();
    }
    /// With the block's index.
    void BtnUpgradeForVideoPressed(int btnIndex);
    void AdPlaceFinished(bool finished);

protected:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    Block& BlockOf(Powerup powerup) { return blocks.at(static_cast<int>(powerup)); }

    Routine HighlightBtnShield();
    void BuyShield();
    static bool PayForUpgrade(Powerup powerup);
    void UpgradeCoinsAddict() { Upgrade(Powerup::CoinAddict); }
    void UpgradeFreeze() { Upgrade(Powerup::Freeze); }
    void UpgradeMagnet() { Upgrade(Powerup::Magnet); }
    void UpgradeScoreBooster() { Upgrade(Powerup::ScoreBooster); }
    void Upgrade(Powerup powerup);

    void UpdateShieldBlock();
    void UpdateButtonWithPowerupLevel(Powerup powerup);
    /// Without a price there is nothing left to buy.
    void ShowPrice(const Block& block, const std::string& textKey, std::optional<int> price) const;
    void UpdateVideoButtons(bool active);

    bool upgradeForAds_ = false;
    /// The block whose video is playing, or -1.
    int videoIndex_ = -1;
};

ShopPowerupsController& AddPowerupsTab(SceneObject& parent, GameOverController* hub);

}  // namespace vorl
