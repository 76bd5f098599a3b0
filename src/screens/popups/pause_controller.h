#pragma once

#include "screens/popups/popup.h"

namespace vorl {

/// Decides how a paused run goes on.
class PauseController : public InstantPopup {
public:
    Handle<TextFieldNew> lblHeader;
    Handle<PushButton> btnMusic, btnSound;
    Handle<PushButton> btnExit, btnReplay;

    void BtnResumePressed();
    void BtnClosePressed() { BtnResumePressed(); }
    /// In a story stage both ask first; in the arcade they book the run and end it.
    void BtnExitPressed();
    void BtnReplayPressed();
    void BtnMusicPressed();
    void BtnSoundPressed();

protected:
    void Prepare() override;
    void OnBack() override;

private:
    void UpdateToggles();
    void AskToLeave();

    bool storyMode_ = false;
};

Template PauseTemplate();

}  // namespace vorl
