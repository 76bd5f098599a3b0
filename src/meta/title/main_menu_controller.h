#pragma once

#include <array>
#include <vector>

#include "screens/screen.h"

namespace vorl {

/// The title screen. It starts the services, and a tap zooms through it to the hub, or on a first
/// launch straight into the first stage.
class MainMenuController : public Screen {
public:
    Handle<SceneObject> logo, tapToPlay;
    Handle<SceneObject> cloudsNode;
    std::vector<Template> cloudsTemplates;

    void OpenScoreScreen();
    void StartShowingLogo() { StartRoutine(ShowLogo()); }
    Routine ScaleDown();
    SceneObject& AddCloudOnPosition(Vec2 cPos);

    /// For a platform that must ask for consent before the services start. This one does not.
    Routine InitializeGDPR();
    void PrivacyPluginResponseCallback(bool consent);

protected:
    void OnFirstFrame() override;

private:
    struct Cloud {
        Handle<SceneObject> object;
        float speed = 0;
    };

    void OnFrame() override;

    void StartGame();
    Cloud NewCloud(float rightmostX, float y);
    Routine ShowLogo();
    Routine ScaleUpAndOpenScoreScreen();

    std::array<Cloud, 7> clouds_;
    bool skipCallback_ = false;
};

Template MainMenuTemplate();

}  // namespace vorl
