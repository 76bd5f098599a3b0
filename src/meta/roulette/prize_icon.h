#pragma once

#include "data/records/roulette_sector_info.h"
#include "framework/widgets/widgets.h"

namespace vorl {

/// The picture on the prize screen: a heap of coins with its amount, an item, or the closed box
/// that hides either.
class PrizeIcon : public Component {
public:
    Handle<SceneObject> coins, item, box;
    Handle<Image> coinsHeap;
    Handle<TextFieldNew> coinsAmount;
    /// Also carries the `UIMaskController` that shows a mask.
    Handle<Image> itemImage;
    Template effectUnlockTemplate;

    void Show(RouletteSectorInfo prize, bool inBox);
    /// The box swells, bursts and is gone.
    Routine BurstBox();
    /// The prize grows in the box's place.
    Routine PopOut();
    void Flash();

private:
    Handle<SceneObject> prize_;
};

PrizeIcon& AddPrizeIcon(SceneObject& parent, Vec2 position);

}  // namespace vorl
