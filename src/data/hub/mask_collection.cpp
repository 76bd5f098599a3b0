/*
 * Answers questions about masks by joining the mask list, the remote settings and the state saved
 * for each mask. Lookups by index go through `MaskInfo`, which fills the list on first use and
 * gives null outside it. Mask 0 needs no saved state, so there is always one to fall back on.
 */
#include "data/hub/mask_collection.h"

#include "data/data_manager.h"
#include "data/hub/lists.h"

namespace vorl {
namespace {

// The saved states of a mask.
constexpr int kNotBought = 0;
constexpr int kUnlocked = 1;
constexpr int kBought = 2;

}  // namespace

int MaskCollection::masksCount() {
    if (maskInfos.empty()) maskInfos = ShippedMasks();
    return static_cast<int>(maskInfos.size());
}

const MaskInfo* MaskCollection::MaskInfo(int maskIndex) {
    return maskIndex >= 0 && maskIndex < masksCount() ? &maskInfos[maskIndex] : nullptr;
}

int MaskCollection::MaskIndexInShop(int maskIndex) {
    const auto* mask = MaskInfo(maskIndex);
    return mask ? mask->indexInShop : -1;
}

bool MaskCollection::IsMaskGift(int maskIndex) {
    const auto* mask = MaskInfo(maskIndex);
    return mask && mask->type == MaskType::UnlockWithChest;
}

bool MaskCollection::IsMaskSubscription(int maskIndex) {
    const auto* mask = MaskInfo(maskIndex);
    return mask && mask->type == MaskType::Subscription;
}

std::vector<MaskFeature> MaskCollection::MaskFeatures(int maskIndex) const {
    return RemoteRecords<MaskFeature>(RSettings::Numbered(RSettings::MaskFeatures, maskIndex));
}

bool MaskCollection::IsMaskUnlocked(int maskIndex) const {
    return maskIndex == 0 || (Saved::kMaskState.Get(maskIndex) == kNotBought &&
                              HubOf(*this).playerLevel() >= MaskUnlockLevel(maskIndex));
}

void MaskCollection::UnlockMask(int maskIndex) {
    // Only a mask with no state yet is changed, so a bought one is never set back.
    if (Saved::kMaskState.Get(maskIndex) == kNotBought) Saved::kMaskState.Set(maskIndex, kUnlocked);
}

bool MaskCollection::IsMaskPurchased(int maskIndex) const {
    // `unlockChars` leaves the saved states alone, so switching it off brings the real purchases
    // back.
    return maskIndex == 0 || unlockChars || Saved::kMaskState.Get(maskIndex) >= kBought;
}

void MaskCollection::PurchaseMask(int maskIndex) {
    Saved::kMaskState.Set(maskIndex, kBought);
}

int MaskCollection::activeMaskIndex() {
    const int chosen = Saved::kActiveMask.Get();
    // The range is checked first, because with `unlockChars` set any index would pass as
    // purchased.
    const bool wearable =
        MaskInfo(chosen) && (IsMaskPurchased(chosen) || IsMaskSubscription(chosen));
    // The saved choice is not overwritten, so it counts again as soon as it may be worn.
    return wearable ? chosen : 0;
}

void MaskCollection::setActiveMaskIndex(int maskIndex) {
    // The index is stored unchecked; `activeMaskIndex` sorts out unusable ones when reading. It is
    // saved before the event so that listeners read the new mask.
    Saved::kActiveMask.Set(maskIndex);
    OnMaskChanged.Raise();
}

}  // namespace vorl
