/*
 * Puts a picture and a wrapped sentence into the left block of a popup frame, and returns the
 * frame with the sentence's label, leaving the right block to the caller's buttons.
 */
#include "meta/prompts/prompt_frame.h"

namespace vorl {

PromptFrame AddPromptFrame(Popup& popup, const PromptOptions& options) {
    const PopupFrame frame = AddPopupFrame(
        popup, {.height = 144, .titleKey = options.titleKey, .onClose = options.onClose});
    AddImage(frame.left, "Picture", options.picture, {0, 26}, options.pictureColor);
    return {frame, AddLabel(frame.left, "Description",
                            {.key = options.descriptionKey,
                             .position = {0, -12},
                             .maxWidth = kPopupContentWidth,
                             .wrap = true})};
}

}  // namespace vorl
