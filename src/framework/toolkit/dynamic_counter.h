#pragma once

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "framework/toolkit/text_mesh.h"

namespace vorl {

/// Counts a text up to a new value over several frames. A lower value is reached in one.
class GUIDynamicCounter : public Component {
public:
    Handle<vexaTextMesh> counterLabel;
    /// The share of the remaining distance that a frame covers.
    float filterValue = 0.1f;
    /// Rounds a new value up to a multiple of `roundValue`, unless it is less than 1 above one.
    bool isRoundCounter = false;
    int roundValue = 5;

    // One of the two is raised in each frame of counting, by whether the whole number changed.
    Event<> OnCounterValueChanged;
    Event<> OnCounterValueChangeEnded;

    // An empty prefix or postfix leaves the one that is stored.
    const std::string& currentPrefixString() const { return prefixString_; }
    void setCurrentPrefixString(const std::string& prefix) {
        if (!prefix.empty()) prefixString_ = prefix;
    }
    const std::string& currentPostfixString() const { return postfixString_; }
    void setCurrentPostfixString(const std::string& postfix) {
        if (!postfix.empty()) postfixString_ = postfix;
    }

    std::string currentValueString() const {
        return fmt::format("{}{}{}", prefixString_, std::llround(currentValue_), postfixString_);
    }
    float finalValue() const { return finalValue_; }

    void SetValue(float value, bool immediately, const std::string& prefix = {},
                  const std::string& postfix = {}) {
        if (isRoundCounter && roundValue > 0) {
            const auto step = static_cast<float>(roundValue);
            if (const float rest = std::fmod(value, step); rest >= 1) value += step - rest;
        }
        setCurrentPrefixString(prefix);
        setCurrentPostfixString(postfix);
        finalValue_ = value;
        if (!immediately) return;
        currentValue_ = value;
        ShowValue();
    }

private:
    void OnFrame() override {
        if (currentValue_ == finalValue_) return;
        const float old = std::floor(currentValue_);
        const float next = currentValue_ + filterValue * std::abs(finalValue_ - old);
        // Near a large value a step may be too small for a float to take.
        currentValue_ =
            std::min(std::max(next, std::nextafter(currentValue_, finalValue_)), finalValue_);
        if (std::floor(currentValue_) == old) {
            OnCounterValueChangeEnded.Raise();
            return;
        }
        ShowValue();
        OnCounterValueChanged.Raise();
    }

    void ShowValue() const {
        if (counterLabel) counterLabel->setText(currentValueString());
    }

    std::string prefixString_;
    std::string postfixString_;
    float currentValue_ = 0;
    float finalValue_ = 0;
};

}  // namespace vorl
