#pragma once

#include "framework/widgets/push_button.h"

namespace vorl {

/// What the offer's popup and its card in the shop both show: its coins, its chests and its price.
class OfferLabels {
public:
    Handle<TextFieldNew> lblBtnBuyText;
    /// A coin, then the amount.
    Handle<SceneObject> nodeCoinsTransform;
    /// The number of chests, then the word.
    Handle<SceneObject> nodeSpinsTransform;

    /// Builds the coins at `y` from the parent's centre and the chests under them.
    void AddLabels(SceneObject& parent, float y, const PushButton& btnBuy);

    void UpdateContents() const;
    /// Chooses the product that the running offer is sold as, and shows its price.
    void UpdateIapPrice();
    int productIndex() const { return productIndex_; }

    // Each keeps its group as wide as its two children, and so centred.
    void TextFieldDidResizedCioins() const;
    void TextFieldDidResizedSpins() const;

private:
    int productIndex_ = 0;
};

}  // namespace vorl
