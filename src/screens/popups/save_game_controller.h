#pragma once

#include "screens/popups/popup.h"

namespace vorl {

class FrameAnimator;
class VideoButton;

/// The revive popup: go on for coins or for a video before the time runs out, or end the run. In
/// the tutorial going on is free and the only choice; with no revive left it just says "game over".
class SaveGameController : public Popup {
public:
    Handle<TextFieldNew> lblHeader;
    /// Stands in for the HUD's count.
    Handle<SceneObject> blockCoinsTransform;
    /// The hero, with the triggers "happy" and "sad", and the light behind it.
    Handle<FrameAnimator> animationMan;
    Handle<Image> rays;
    /// Has the trigger "animate".
    Handle<FrameAnimator> animationSkull;
    Handle<SceneObject> imageRevives;
    Handle<TextFieldNew> lblRevives;
    Handle<SceneObject> barTimeout;
    Handle<Image> barTimeoutMask;
    Handle<PushButton> btnSaveCoins;
    Handle<VideoButton> btnSaveVideo;
    Handle<PushButton> btnExit;

    void BtnSaveCoinsPressed();
    void BtnSaveVideoPressed();
    void BtnExitPressed();
    void AdPlaceFinished(bool finished);

protected:
    void OnFirstFrame() override;
    void Prepare() override;
    Routine ShowContent() override;
    Routine HideContent() override;
    void OnFrame() override;

private:
    enum class Offer { Paid, Free, None };

    void SaveGame();
    void LogRevive(const std::string& payment) const;
    void CloseAfter(float delayTime, std::function<void()> action);
    void CloseToHub(bool showInterstitial);

    Offer offer_ = Offer::Free;
    bool storyMode_ = false;
    int revivesRest_ = 0;
    float timeout_ = 0;
    float time_ = 0;
    bool timeoutActive_ = false;
    float closeDelay_ = 0;
    bool leavesRun_ = false;
};

Template SaveGameTemplate();

}  // namespace vorl
