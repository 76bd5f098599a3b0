#pragma once

#include <vector>

#include "meta/shop/shop_tab.h"

namespace vorl {

class BlockMaskController;

/// The shop's tab of masks. It opens on the mask that is worn, or on a newly unlocked one.
class ShopMasksController : public ShopTab {
public:
    Template blockMaskTemplate;
    Handle<SceneObject> closeLineTransform;

protected:
    void OnWake() override;
    void OnEnable() override;

private:
    /// The shop order of the records; their own order when their positions leave a gap or clash.
    static std::vector<int> MasksInShopOrder();
    /// Badges the newest unlocked mask and answers it, or else the active one.
    int AnnounceNewMask();

    /// Mask indices by shop position.
    std::vector<int> masksIndexes_;
    /// By mask index.
    std::vector<Handle<BlockMaskController>> maskControllers_;
};

ShopMasksController& AddMasksTab(SceneObject& parent);

}  // namespace vorl
