#pragma once

#include "data/records/tutorial_stage.h"
#include "level/run/run_part.h"
#include "level/run/swipe_reader.h"

namespace vorl {

/// Hands the player's gestures to the hero and the shield, as far as the tutorial's lesson allows.
class Controls : public RunPart {
public:
    using RunPart::RunPart;

    /// Sets up the lesson that this run holds, if any.
    void Start();

    /// The steps left in the lesson; 0 without one.
    int tutorPart() const { return tutorPart_; }
    TutorialStage tutorStage() const { return tutorStage_; }

    void ReadTouches();
    /// For frames in which the run does not listen: a tap before a pause and a tap after it are not
    /// a double tap.
    void DropGesture() { reader_ = {}; }

    void ProcessDblTap();
    void DoNextTutorStep();

private:
    void Dispatch(SDirection swipe);

    SwipeReader reader_;
    int tutorPart_ = 0;
    TutorialStage tutorStage_ = TutorialStage::Complete;
};

}  // namespace vorl
