/*
 * Lays out one card per mask in shop order and scrolls the row to the mask that matters on
 * opening. OnWake builds the row once; OnEnable runs at each opening, asks AnnounceNewMask for a
 * target and centres it as far as the row's ends allow. Two numberings are in play: masksIndexes_
 * goes from shop position to mask, and maskControllers_ is indexed by mask.
 */
#include "meta/shop/shop_masks_controller.h"

#include <algorithm>
#include <numeric>

#include "meta/shop/block_mask_controller.h"

namespace vorl {
namespace {

constexpr float kRoomAfterRow = 8;
/// Stands in for half the view until that has been laid out.
constexpr float kDefaultHalfView = 80;

}  // namespace

std::vector<int> ShopMasksController::MasksInShopOrder() {
    const int count = dm().masksCount();
    std::vector<int> masks(count, -1);
    for (int mask = 0; mask < count; ++mask) {
        const int position = dm().MaskIndexInShop(mask);
        // With the range and the clash ruled out for each mask, no slot can be left at -1.
        // Positions 1, 0, 2 give the order 1, 0, 2; positions 0, 0, 2 clash and give 0, 1, 2.
        if (position < 0 || position >= count || masks[position] >= 0) {
            std::iota(masks.begin(), masks.end(), 0);
            break;
        }
        masks[position] = mask;
    }
    return masks;
}

void ShopMasksController::OnWake() {
    masksIndexes_ = MasksInShopOrder();
    maskControllers_.resize(masksIndexes_.size());

    auto& features = object().Add<TextSizeGroup>();
    float x = kFirstCardX;
    for (const int mask : masksIndexes_) {
        auto& card = Instantiate(blockMaskTemplate, contentTransform).Get<BlockMaskController>();
        card.object().rect().setX(x);
        // Has to precede setMaskIndex, which adds the feature lines that join this group.
        card.features = features;
        card.setMaskIndex(mask);
        card.SetBadgeActive(false);
        titles->Join(*card.lblHeader);
        maskControllers_[mask] = card;
        x += kCardPitch;
    }
    closeLineTransform->rect().setX(x);
    SetRowWidth(x + kRoomAfterRow);
}

void ShopMasksController::OnEnable() {
    if (masksIndexes_.empty()) return;
    const int target = AnnounceNewMask();
    const auto found = std::ranges::find(masksIndexes_, target);
    const auto position =
        static_cast<float>(found == masksIndexes_.end() ? target : found - masksIndexes_.begin());

    const float view = object().rect().width();
    const float centred =
        (view > 0 ? view / 2 : kDefaultHalfView) - (position + 0.5f) * kCardPitch - kFirstCardX;
    // Offsets run from 0 at the row's start down to view minus row width. With three cards the row
    // is 6 + 3 * 97 + 8 = 305 wide; in a view of 200 the last card asks for 100 - 242.5 - 6 =
    // -148.5 and gets -105.
    ScrollRowTo(std::max(std::min(centred, 0.0f), view - contentTransform->rect().width()));
}

int ShopMasksController::AnnounceNewMask() {
    if (dm().masksToUnlock() <= 0) return dm().activeMaskIndex();
    // Cleared at once, so that a new mask is announced at one opening only. The search then runs
    // from the highest index down, which makes the highest unlocked mask the newest.
    dm().setMasksToUnlock(0);
    for (int mask = static_cast<int>(maskControllers_.size()) - 1; mask >= 0; --mask) {
        const bool unlocked = dm().IsMaskUnlocked(mask);
        maskControllers_[mask]->SetBadgeActive(unlocked);
        if (unlocked) return mask;
    }
    return dm().activeMaskIndex();
}

ShopMasksController& AddMasksTab(SceneObject& parent) {
    auto& tab = AddShopTab<ShopMasksController>(parent, "ScrollMasks");
    // OnWake uses both the template and the closing line, so they must be set before the tab first
    // wakes.
    tab.blockMaskTemplate = BlockMaskTemplate();
    tab.closeLineTransform = AddCloseLine(*tab.contentTransform);
    return tab;
}

}  // namespace vorl
