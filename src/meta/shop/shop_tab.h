#pragma once

#include "engine/ui/scroll_view.h"
#include "framework/text/text_size_group.h"
#include "meta/shop/shop_card.h"
#include "screens/screen.h"

namespace vorl {

/// Charges a price in coins. A player who cannot pay is sent to where coins are sold.
bool ChargeOrShowCoins(int price);

/// The base of the shop's tabs: a row of cards that scrolls sideways. It sits on its scroll view.
class ShopTab : public Screen {
public:
    Handle<SceneObject> contentTransform;
    /// The cards' titles, which read at one size.
    Handle<TextSizeGroup> titles;

protected:
    /// The bump and sparkle that confirm a purchase.
    static void AnimateBlockIcon(const ShopCard& card);

    void SetRowWidth(float width) const { contentTransform->rect().setSizeDelta({width, 0}); }
    /// Puts the row's left edge at `x` and leaves it at rest.
    void ScrollRowTo(float x) const;

private:
    static Routine ScaleIconBack(Handle<SceneObject> icon);
};

/// Adds a scroll view that covers `parent`, with a `Tab` on it. The row comes to rest on a card.
template <class Tab>
Tab& AddShopTab(SceneObject& parent, std::string name) {
    ScrollView& scroll = AddScrollView(parent, std::move(name), true);
    scroll.restsOnChildren = true;
    auto& tab = scroll.object().Add<Tab>();
    tab.contentTransform = scroll.content;
    tab.titles = scroll.object().Add<TextSizeGroup>();
    return tab;
}

}  // namespace vorl
