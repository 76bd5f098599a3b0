/*
 * Lists the running offer, the coin video and the store's products as cards, and handles their
 * purchases. UpdateContent destroys and rebuilds the row from current data on enable, on store and
 * offer events and on return to the foreground. A press comes back through btnBuyIAPPressed with
 * the card's entry number, which is turned into a video or a product; the outcome arrives in
 * AdPlaceFinished or IapPurchaseFinished. `blocks_`, `videoButton_` and `offerProductIndex_` are
 * filled in as the row is built.
 */
#include "meta/shop/shop_resources_controller.h"

#include <array>

#include "engine/core/keyed_table.h"
#include "engine/device/device.h"
#include "meta/shop/block_iap_controller.h"
#include "meta/shop/store_caption.h"
#include "services/ads/advertising_manager.h"
#include "services/analytics/analytics_keys.h"
#include "services/analytics/analytics_manager.h"

namespace vorl {
namespace {

constexpr float kRoomAfterRow = 7;
/// From here on the entries are the store's products, in the store's order.
constexpr int kFirstProductEntry = static_cast<int>(ShopResource::Pack0);
// Product numbers are found by subtracting `kFirstProductEntry`, which is 3: `DoubleCoins` is
// entry 9 and product 6. The last check keeps entries from being added after `NoAds`, where they
// would be taken for products.
static_assert(kFirstProductEntry + IapIndex::Pack5 == static_cast<int>(ShopResource::Pack5) &&
              kFirstProductEntry + IapIndex::DoubleCoins ==
                  static_cast<int>(ShopResource::DoubleCoins) &&
              kFirstProductEntry + IapIndex::NoAds == static_cast<int>(ShopResource::NoAds) &&
              static_cast<int>(ShopResource::NoAds) + 1 == static_cast<int>(ShopResource::Count));
constexpr int kEntries = static_cast<int>(ShopResource::Count);

// The icon may stay empty for the offer, which FillBlock leaves before SetIcon, and for
// `FreeChests`, which gets no card.
struct EntryLook {
    ShopResource key;
    /// Of the card's object.
    const char* name;
    const char* icon = "";
    Color color = kWhite;
};

/// By `ShopResource`.
constexpr std::array<EntryLook, kEntries> kLooks{{
    {ShopResource::SpecialOffer, "BlockOffer"},
    {ShopResource::Video, "BlockVideo", "ui/icon_video_large", theme::kTeal},
    {ShopResource::FreeChests, "BlockFreeChests"},
    {ShopResource::Pack0, "BlockPack0", "ui/pack_0"},
    {ShopResource::Pack1, "BlockPack1", "ui/pack_1"},
    {ShopResource::Pack2, "BlockPack2", "ui/pack_2"},
    {ShopResource::Pack3, "BlockPack3", "ui/pack_3"},
    {ShopResource::Pack4, "BlockPack4", "ui/pack_4"},
    {ShopResource::Pack5, "BlockPack5", "ui/pack_5"},
    {ShopResource::DoubleCoins, "BlockDoubleCoins", "ui/icon_double_coins_large", theme::kGold},
    {ShopResource::NoAds, "BlockNoAds", "ui/icon_no_ads_large", theme::kRed},
}};
static_assert(InKeyOrder(kLooks, ShopResource::Count));

}  // namespace

void ShopResourcesController::OnEnable() {
    ScrollRowTo(0);
    ListenWhileEnabled(DataManager::SpecialOfferDisabled, [this] { UpdateContent(); });
    ListenWhileEnabled(DataManager::OnIapProductsReady, [this] { UpdateContent(); });
    ListenWhileEnabled(DataManager::OnIapPurchased,
                       [this](int product) { IapPurchaseFinished(product); });
    ListenWhileEnabled(AdvertisingManager::OnVideoReady, [this] { UpdateVideoButton(); });
    ListenWhileEnabled(Device::current().foregroundChanged, [this](bool foreground) {
        if (foreground) UpdateContent();
    });
    // Events are only heard while the tab is enabled, so whatever changed in the meantime is
    // caught up with here.
    UpdateContent();
}

void ShopResourcesController::OnDestroy() {
    if (auto* ads = AdvertisingManager::Instance()) ads->ResetVideoCallback();
}

const Template& ShopResourcesController::BlockTemplate(ShopResource entry) const {
    switch (entry) {
        case ShopResource::SpecialOffer: return blockOffer;
        case ShopResource::FreeChests:
        case ShopResource::DoubleCoins:
        case ShopResource::NoAds: return blockNoCoins;
        default: return blockCoins;
    }
}

void ShopResourcesController::UpdateContent() {
    // The map is emptied before the cards go, so it holds no handle to a destroyed one. Anything
    // that kept a card from before this call must look it up again.
    for (const auto& [entry, block] : std::exchange(blocks_, {})) block->object().Destroy();

    const bool offerRuns = dm().specialOfferAvailable() != Offers::kNoOffer;
    // Where the next card goes. A skipped entry takes no room: without an offer the video card
    // stands at `kFirstCardX`, with one it stands `kOfferCardPitch` further on.
    float x = kFirstCardX;
    for (int index = 0; index < kEntries; ++index) {
        const auto entry = static_cast<ShopResource>(index);
        const bool offer = entry == ShopResource::SpecialOffer;
        if (entry == ShopResource::FreeChests || (offer && !offerRuns)) continue;

        auto& block = Instantiate(BlockTemplate(entry), contentTransform).Get<BlockIapController>();
        block.object().setName(kLooks[index].name);
        block.object().rect().setX(x);
        block.rController = this;
        // Needed before FillBlock, which reads it to find the look and the product.
        block.btnIndex = index;
        titles->Join(*block.card.title);
        FillBlock(block, entry);
        blocks_[entry] = block;
        x += offer ? kOfferCardPitch : kCardPitch;
    }
    // `x` is now one pitch beyond the last card, which is where the closing line stands.
    SetRowWidth(x + kRoomAfterRow);
    closeLine->rect().setX(x);
}

void ShopResourcesController::FillBlock(const BlockIapController& block, ShopResource entry) {
    if (entry == ShopResource::SpecialOffer) {
        // The card names the product on offer; btnBuyIAPPressed buys by this number, since entry 0
        // says nothing about it.
        offerProductIndex_ = block.object().Get<BlockOfferController>().productIndex();
        return;
    }
    const EntryLook& look = kLooks.at(block.btnIndex);
    block.card.SetIcon(look.icon, look.color);

    if (entry == ShopResource::Video) {
        block.card.title->setTextKey("str.freeCoins");
        block.lblDescription->SetParams({dm().videoReward()});
        block.lblDescription->setTextKey("str.coinsValue");
        videoButton_ = block.button;
        videoButton_->setColor(theme::kTeal);
        UpdateVideoButton();
        return;
    }

    const int product = block.btnIndex - kFirstProductEntry;
    block.card.title->setTextKey(dm().IapNameKey(product));
    // Products 0 to 5 are packs of coins. `DoubleCoins` and `NoAds`, 6 and 7, get no amount.
    if (product <= IapIndex::Pack5)
        block.lblDescription->SetParams({dm().PackOfCoinsValue(product)});
    block.lblDescription->setTextKey(dm().IapDescriptionKey(product));
    const StoreCaption caption = StoreCaption::Of(product);
    UpdateBlockButton(*block.button, !caption.owned, caption.textKey, caption.args);
}

void ShopResourcesController::UpdateBlockButton(PushButton& button, bool enabled,
                                                const std::string& textKey, TextArgs args) {
    button.setUsable(enabled);
    button.caption->SetParams(std::move(args));
    button.caption->setTextKey(textKey);
}

void ShopResourcesController::UpdateVideoButton() {
    if (!videoButton_) return;
    const bool available = dm().dailyVideoAvailable();
    if (available) dm().setShowShopBadge(false);
    UpdateBlockButton(*videoButton_, available, available ? "str.free" : "str.btn.noAdAvailable");
}

// Expects entry numbers, not product numbers: 7 is `Pack4` and buys product 4. `FreeChests`,
// negative numbers and those from `kEntries` up do nothing.
void ShopResourcesController::btnBuyIAPPressed(int btnIndex) {
    if (btnIndex == static_cast<int>(ShopResource::SpecialOffer)) {
        dm().IapPurchase(offerProductIndex_, true);
    } else if (btnIndex == static_cast<int>(ShopResource::Video)) {
        // Without a video the answer comes at once, and only refreshes the button.
        AdvertisingManager::Instance()->ShowVideo(
            [this](bool finished) { AdPlaceFinished(finished); }, AnalyticsKeys::_coins);
    } else if (btnIndex >= kFirstProductEntry && btnIndex < kEntries) {
        dm().IapPurchase(btnIndex - kFirstProductEntry, false);
    }
}

void ShopResourcesController::AdPlaceFinished(bool finished) {
    if (finished) {
        AnalyticsManager::Instance()->LogGameEvent(AnalyticsKeys::watched_video +
                                                   AnalyticsKeys::_coins);
        // Counted before UpdateVideoButton asks whether another video is available.
        dm().DailyVideoViewsIncrease();
        screens().PlayBuySound();
        dm().ChangeCoinsCountBy(dm().videoReward(), true);
        AnimateBlock(ShopResource::Video);
    }
    UpdateVideoButton();
}

void ShopResourcesController::IapPurchaseFinished(int iapIndex) {
    // The rebuild comes first, because it would destroy a card that was already being animated.
    // Product 6 then bumps entry 9, `DoubleCoins`.
    UpdateContent();
    AnimateBlock(static_cast<ShopResource>(kFirstProductEntry + iapIndex));
}

void ShopResourcesController::AnimateBlock(ShopResource entry) const {
    // An entry without a card, such as an offer that has ended, is passed over.
    if (const auto found = blocks_.find(entry); found != blocks_.end())
        AnimateBlockIcon(found->second->card);
}

// Climbs from the caption to its parent, whose own parent must carry the PushButton.
void ShopResourcesController::SetFollowIcon(const TextFieldNew& caption) const {
    SetButtonIcon(*caption.object().parent(), iconFollow);
}

void ShopResourcesController::SetButtonIcon(const SceneObject& content,
                                            std::string_view iconSprite) {
    content.parent()->Get<PushButton>().setIcon(iconSprite);
}

ShopResourcesController& AddCoinsTab(SceneObject& parent) {
    auto& tab = AddShopTab<ShopResourcesController>(parent, "ScrollCoins");
    tab.blockCoins = BlockCoinsTemplate();
    tab.blockNoCoins = BlockNoCoinsTemplate();
    tab.blockOffer = BlockOfferTemplate();
    // A child of the row but not in `blocks_`, so a rebuild moves it instead of destroying it.
    tab.closeLine = AddCloseLine(*tab.contentTransform);
    return tab;
}

}  // namespace vorl
