#pragma once

#include <cstdint>
#include <map>

#include "meta/shop/shop_tab.h"

namespace vorl {

class BlockIapController;

/// The entries of the coins list, in its order. `FreeChests` is never listed.
enum class ShopResource : std::uint8_t {
    SpecialOffer,
    Video,
    FreeChests,
    Pack0,
    Pack1,
    Pack2,
    Pack3,
    Pack4,
    Pack5,
    DoubleCoins,
    NoAds,
    Count
};

/// The list of the running offer, the daily videos and all that the store sells. Its cards keep no
/// state: whenever anything changes it builds them anew.
class ShopResourcesController : public ShopTab {
public:
    Template blockCoins, blockNoCoins, blockOffer;
    Handle<SceneObject> closeLine;
    /// A sprite name.
    std::string iconFollow = "ui/icon_heart";

    void UpdateContent();
    /// With the card's `ShopResource`.
    void btnBuyIAPPressed(int btnIndex);
    void AdPlaceFinished(bool finished);
    void IapPurchaseFinished(int iapIndex);

    // For a card that rewards following the game, of which the list has none.

    void SetFollowIcon(const TextFieldNew& caption) const;
    /// The button must have been built with an icon.
    static void SetButtonIcon(const SceneObject& content, std::string_view iconSprite);
    void OpenSocialLink() {}

protected:
    void OnEnable() override;
    void OnFirstFrame() override { UpdateContent(); }
    void OnDestroy() override;

private:
    const Template& BlockTemplate(ShopResource entry) const;
    void FillBlock(const BlockIapController& block, ShopResource entry);
    void UpdateVideoButton();
    static void UpdateBlockButton(PushButton& button, bool enabled, const std::string& textKey,
                                  TextArgs args = {});
    void AnimateBlock(ShopResource entry) const;

    std::map<ShopResource, Handle<BlockIapController>> blocks_;
    Handle<PushButton> videoButton_;
    int offerProductIndex_ = 0;
};

ShopResourcesController& AddCoinsTab(SceneObject& parent);

}  // namespace vorl
