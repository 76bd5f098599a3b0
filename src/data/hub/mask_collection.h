#pragma once

#include <vector>

#include "data/r_settings.h"
#include "data/records/mask_info.h"
#include "data/saved.h"
#include "engine/core/event.h"

namespace vorl {

/// The masks, which of them the player owns, and which is worn.
class MaskCollection {
public:
    static inline Event<> OnMaskChanged;

    /// Left empty, it is filled with `ShippedMasks` when first needed.
    std::vector<vorl::MaskInfo> maskInfos;
    /// Every mask counts as bought.
    bool unlockChars = false;

    int masksCount();
    /// Null outside the list.
    const vorl::MaskInfo* MaskInfo(int maskIndex);
    /// -1 outside the list.
    int MaskIndexInShop(int maskIndex);
    bool IsMaskGift(int maskIndex);
    bool IsMaskSubscription(int maskIndex);
    std::vector<MaskFeature> MaskFeatures(int maskIndex) const;

    int MaskUnlockCost(int maskIndex) const {
        return RSettings::GetInt(RSettings::MaskUnlockCost, maskIndex, true);
    }
    int MaskUnlockLevel(int /*maskIndex*/) const { return 0; }
    /// On offer for coins, so false again once bought. The first mask is always unlocked.
    bool IsMaskUnlocked(int maskIndex) const;
    void UnlockMask(int maskIndex);
    bool IsMaskPurchased(int maskIndex) const;
    void PurchaseMask(int maskIndex);

    /// The saved choice while it is a mask that may be worn: one bought, or one that comes with the
    /// subscription. Otherwise the first.
    int activeMaskIndex();
    void setActiveMaskIndex(int maskIndex);
    const vorl::MaskInfo* activeMaskInfo() { return MaskInfo(activeMaskIndex()); }
    int masksToUnlock() const { return 0; }
    void setMasksToUnlock(int count) { Saved::kMasksToUnlock.Set(count); }
    /// A mask that the roulette could give away: there is none.
    int maskLockedAny() const { return -1; }
};

}  // namespace vorl
