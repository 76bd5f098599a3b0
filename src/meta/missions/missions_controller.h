#pragma once

#include <array>

#include "screens/popups/popup.h"

namespace vorl {

class MissionNodeController;
class TutorialMaskController;

/// Lists the three active missions and swaps a claimed one for its successor. The tutorial ends
/// here.
class MissionsController : public InstantPopup {
public:
    /// With 0, just before the popup goes.
    static inline Event<int> OnClosed;

    Template nodeMissionTemplate;
    Handle<SceneObject> blockLeft, blockRight;
    Handle<SceneObject> btnCloseTransform;
    Handle<TutorialMaskController> tutorialMask;

    /// Slides the slot's new mission in. A negative slot is ignored.
    void UpdateMission(int mIndex);
    void BtnClosePressed();
    /// This platform has no achievements, and the popup no button for them.
    void BtnAchivementsPressed() {}

    /// Outlines a button above a dimming, with the hand at `offset` from it, and opens the gate.
    /// Switching the highlight off puts the button back.
    void HighlightBtn(SceneObject& button, bool highlight, Vec2 offset = {0, 0});

protected:
    void OnEnable() override;
    void OnFirstFrame() override;
    void Prepare() override;
    Routine ShowContent() override;
    void OnBack() override;

private:
    MissionNodeController& AddRow(int slot, float x);
    Routine ChangeMissionRoutine(Handle<SceneObject> oldRow, Handle<SceneObject> newRow);

    std::array<Handle<MissionNodeController>, MissionBook::kMissionSlots> missionsNodes_;
    Handle<SceneObject> outline_;
};

Template MissionsTemplate();

}  // namespace vorl
