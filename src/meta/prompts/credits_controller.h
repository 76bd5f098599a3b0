#pragma once

#include "screens/popups/popup.h"

namespace vorl {

/// The credits, over the whole screen. They fade in and out through black.
class CreditsController : public Popup {
public:
    Handle<SceneObject> content;
    /// Above the content: fading it out is what fades the content in.
    Handle<SceneObject> screenMaskOverlay;

    void BtnClosePressed() { HideContentAndClose(); }

protected:
    Routine ShowContent() override;
    Routine HideContent() override;
    void OnBack() override { BtnClosePressed(); }

private:
    void ShowPage(bool shown);
};

Template CreditsTemplate();

}  // namespace vorl
