#include "meta/prompts/prompt_frame.h"

namespace vorl {

PromptFrame AddPromptFrame(Popup& popup, const PromptSpec& spec) {
    const PopupFrame frame =
        AddPopupFrame(popup, {.height = 144, .titleKey = spec.titleKey, .onClose = spec.onClose});
    AddImage(frame.left, "Picture", spec.picture, {0, 26}, spec.pictureColor);
    return {frame, AddLabel(frame.left, "Description",
                            {.key = spec.descriptionKey,
                             .position = {0, -12},
                             .maxWidth = kPopupContentWidth,
                             .wrap = true})};
}

}  // namespace vorl
