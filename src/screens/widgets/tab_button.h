#pragma once

#include <functional>
#include <string>

#include "framework/widgets/push_button.h"

namespace vorl {

struct TabOptions {
    /// Which share of the bar's width it takes.
    int index = 0;
    int count = 3;
    std::string key;
    /// Above the caption. A low bar does without.
    std::string icon;
    std::function<void()> onClick;
};

/// One tab of a bar. It lights up while it is not interactable, which is how its owner selects it.
PushButton& AddTabButton(SceneObject& bar, std::string name, const TabOptions& options);

}  // namespace vorl
