#pragma once

#include "framework/text/text_field_new.h"

namespace vorl {

/// A wait as two values, each with its unit: minutes and seconds, or from an hour up hours and
/// minutes.
struct TimeLabels {
    TextFieldNew& firstValue;
    TextFieldNew& firstUnit;
    TextFieldNew& secondValue;
    TextFieldNew& secondUnit;

    void Show(int seconds) const {
        constexpr int kSixty = 60;
        const bool hours = seconds >= kSixty * kSixty;
        const int smallerUnits = hours ? seconds / kSixty : seconds;
        firstValue.setNumber(smallerUnits / kSixty);
        firstUnit.setTextKey(hours ? "str.hours" : "str.minutes");
        secondValue.setNumber(smallerUnits % kSixty);
        secondUnit.setTextKey(hours ? "str.minutes" : "str.seconds");
    }
};

}  // namespace vorl
