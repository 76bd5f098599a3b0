#pragma once

#include <string>

#include "framework/widgets/push_button.h"

namespace vorl {

/// Gives a button the look of a switch. `icon` is a sprite's name without its "_on" or "_off".
inline void ShowToggle(PushButton& button, const std::string& icon, bool on) {
    button.setIcon(icon + (on ? "_on" : "_off"));
    button.setColor(on ? theme::kGreen : theme::kDimText);
}

}  // namespace vorl
