#pragma once

#include <functional>
#include <string>

#include "screens/popups/popup.h"

namespace vorl {

struct PromptOptions {
    std::string titleKey;
    /// A sprite name.
    std::string picture;
    Color pictureColor = kWhite;
    /// Without a key the sentence is the controller's to fill in.
    std::string descriptionKey;
    std::function<void()> onClose;
};

/// Where a prompt's row of buttons goes, in either block.
inline constexpr float kPromptButtonsY = -48;

struct PromptFrame : PopupFrame {
    TextFieldNew& description;
};

/// The frame of a small popup: a title, a picture and a sentence, all in the left block.
PromptFrame AddPromptFrame(Popup& popup, const PromptOptions& options);

}  // namespace vorl
