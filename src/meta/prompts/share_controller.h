#pragma once

#include <string>

#include "screens/popups/popup.h"

namespace vorl {

/// Shows the ways to share the last score. This platform has none to bind them to, so no screen
/// opens it.
class ShareController : public Popup {
public:
    Handle<TextFieldNew> lblMessage;
    Handle<SceneObject> btnPostTransform, btnFriendsTransform, btnVideoTransform;

    void btnClosePressed() { HideContentAndClose(); }
    static std::string ShareMessage();

protected:
    void Prepare() override;
    Routine ShowContent() override;
    void OnBack() override { btnClosePressed(); }
};

Template ShareTemplate();

}  // namespace vorl
