/*
 * Remembers a request to close that comes during the opening and carries it out when the opening
 * ends; later requests close at once.
 */
#include "meta/offers/offer_popup.h"

#include "screens/widgets/flourishes.h"

namespace vorl {

void OfferPopup::ClosePopup() {
    closeWanted_ = true;
    if (opened_) CloseAndAnswer(false);
}

Routine OfferPopup::ShowContent() {
    co_await PlayOpening();
    // Must precede the check below, since ClosePopup closes only an opened popup.
    opened_ = true;
    screens().setTouchesEnabled(true);
    if (closeWanted_) ClosePopup();
}

void AddOfferPicture(SceneObject& block, float y, std::string_view sprite, Color color,
                     Color glow) {
    AddRays(block, {0, y}, glow, 0.75f);
    AddImage(block, "Picture", sprite, {0, y}, color);
}

}  // namespace vorl
