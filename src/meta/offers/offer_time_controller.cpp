#include "meta/offers/offer_time_controller.h"

#include <algorithm>
#include <utility>

#include "data/data_manager.h"
#include "framework/text/text_size_group.h"
#include "screens/widgets/time_labels.h"

namespace vorl {
namespace {

/// The room that the clock takes before the first value.
constexpr float kClockWidth = 14;
constexpr float kGapBetweenValues = 4;
/// Two digits, and a unit of up to three letters after a blank, as Russian writes minutes.
constexpr float kValueWidth = 24;
constexpr float kUnitWidth = 30;

}  // namespace

void OfferTimeController::OnWake() {
    offer_ = dm().RunningOffer();
}

void OfferTimeController::OnEnable() {
    UpdateContent();
}

void OfferTimeController::UpdateContent() {
    UpdateLabelsWithTimeValue(offer_ ? static_cast<int>(Offers::TimeLeft(*offer_)) : 0);
}

// Read from the clock each frame, never counted down by frames, so that a stall or a sleep cannot
// leave an offer on the screen that the clock has ended.
void OfferTimeController::OnFrame() {
    if (!offer_) return;
    UpdateContent();
    if (shownSeconds_ == 0) dm().EndOffer(*std::exchange(offer_, std::nullopt));
}

void OfferTimeController::UpdateLabelsWithTimeValue(int newTimeToEndInt) {
    const int seconds = std::max(newTimeToEndInt, 0);
    if (std::exchange(shownSeconds_, seconds) == seconds) return;

    TimeLabels{*lblMinValue, *lblMin, *lblSecValue, *lblSec}.Show(seconds);
}

void OfferTimeController::TextFieldDidResized() {
    float x = kClockWidth;
    const auto place = [&x](const TextFieldNew& label, float gapAfter) {
        label.object().rect().setX(x);
        x += label.width() + gapAfter;
    };
    place(*lblMinValue, -1);
    place(*lblMin, kGapBetweenValues);
    place(*lblSecValue, -1);
    place(*lblSec, 0);
    object().rect().setSizeDelta({x, object().rect().height()});
}

OfferTimeController& AddOfferCountdown(SceneObject& parent, Vec2 position) {
    SceneObject& node = AddBox(parent, "OfferTime", position);
    auto& countdown = node.Add<OfferTimeController>();
    const Image& clock = AddImage(node, "Clock", "ui/icon_clock", {0, 0}, theme::kRed);
    clock.object().rect().setAnchor(anchor::kLeft).setPivot(anchor::kLeft);

    // The numbers and their units read as one line.
    auto& line = node.Add<TextSizeGroup>();
    const auto addLabel = [&](const char* name, float maxWidth) {
        auto& label = AddLabel(node, name,
                               {.color = theme::kRed,
                                .align = TextAligment::Left,
                                .maxWidth = maxWidth,
                                .anchor = anchor::kLeft});
        label.textFieldDidResized = [&countdown](TextFieldNew&) {
            countdown.TextFieldDidResized();
        };
        line.Join(label);
        return &label;
    };
    countdown.lblMinValue = addLabel("FirstValue", kValueWidth);
    countdown.lblMin = addLabel("FirstUnit", kUnitWidth);
    countdown.lblSecValue = addLabel("SecondValue", kValueWidth);
    countdown.lblSec = addLabel("SecondUnit", kUnitWidth);
    return countdown;
}

}  // namespace vorl
