#pragma once

#include <optional>

#include "data/hub/offers.h"
#include "framework/widgets/widgets.h"

namespace vorl {

/// Counts down the offer that ran when it was created, and ends that offer, and no other, when the
/// time is up. Its object's width follows its labels.
class OfferTimeController : public Component {
public:
    /// Minutes and seconds; from an hour up, hours and minutes.
    Handle<TextFieldNew> lblMinValue, lblMin, lblSecValue, lblSec;

    /// Reads the time left from the clock.
    void UpdateContent();
    void UpdateLabelsWithTimeValue(int newTimeToEndInt);
    void TextFieldDidResized();

protected:
    void OnWake() override;
    void OnEnable() override;

private:
    void OnFrame() override;

    /// Empty once it has been ended.
    std::optional<Offers::Offer> offer_;
    int shownSeconds_ = -1;
};

/// Named "OfferTime", with a clock before it.
OfferTimeController& AddOfferCountdown(SceneObject& parent, Vec2 position);

}  // namespace vorl
