/*
 * Builds the missions popup and runs its rows, one for each slot, held in missionsNodes_ at the
 * slot's index. Prepare fills the rows at rest; after that a completed mission goes through
 * UpdateMission, which replaces that slot's row and slides the new one in. The tutorial stage
 * steers the rest: at ClaimReward the popup plays its opening and points at a finished mission, at
 * CloseMissions it points at the close button, and closing then completes the tutorial.
 */
#include "meta/missions/missions_controller.h"

#include "meta/missions/mission_node_controller.h"
#include "screens/tutorial/tutorial_mask_controller.h"
#include "services/analytics/analytics_keys.h"
#include "services/analytics/analytics_manager.h"

namespace vorl {
namespace {

// The row's height follows from its slot alone, whichever block it is in: slots 0, 1 and 2 lie at
// 37, -11 and -59, so the rows step down from side to side.
constexpr float kFirstRowY = 37;
constexpr float kRowStep = 48;
constexpr float kSlideTime = 0.1f;

/// On the claim button, beside its reward, which the hand must leave readable.
constexpr Vec2 kHandOnRow{57, -11};
constexpr Vec2 kHandOnClose{0, -10};

void BuildMissions(SceneObject& root) {
    auto& popup = root.Add<MissionsController>();
    const PopupFrame frame =
        AddPopupFrame(popup, {.height = 182,
                              .titleKey = "str.missions.header",
                              .onClose = Bind(popup, &MissionsController::BtnClosePressed),
                              .maskAlpha = kOpenMaskAlpha});
    popup.nodeMissionTemplate = MissionNodeTemplate();
    popup.blockLeft = frame.left;
    popup.blockRight = frame.right;
    popup.btnCloseTransform = frame.btnClose->object();
    popup.tutorialMask = AddTutorialMask(root);
}

}  // namespace

void MissionsController::OnEnable() {
    ListenWhileEnabled(DataManager::OnMissionComplete, [this](int slot) { UpdateMission(slot); });
}

/// Only the tutorial plays the opening: it ends in the highlight that the player cannot get past.
void MissionsController::OnFirstFrame() {
    if (dm().tutorialStage() == TutorialStage::ClaimReward) {
        Open();
    } else {
        InstantPopup::OnFirstFrame();
    }
}

void MissionsController::Prepare() {
    for (int slot = 0; slot < std::ssize(missionsNodes_); ++slot) AddRow(slot, 0);
}

Routine MissionsController::ShowContent() {
    co_await PlayOpening();
    co_await Seconds(0.3f);
    // The first finished mission in slot order gets the hand, and the stage stays as it is until
    // the claim moves it on.
    for (MissionNodeController* row : missionsNodes_) {
        if (!row->missionInfo().done()) continue;
        HighlightBtn(row->object(), true, kHandOnRow);
        co_return;
    }
    // Remote targets can leave nothing to claim, and the tutorial must still end.
    dm().setTutorialStage(TutorialStage::CloseMissions);
    HighlightBtn(*btnCloseTransform, true, kHandOnClose);
}

MissionNodeController& MissionsController::AddRow(int slot, float x) {
    // Even slots go to the left block and odd ones to the right.
    SceneObject& node = Instantiate(nodeMissionTemplate, slot % 2 == 1 ? blockRight : blockLeft);
    node.setName(nodeMissionTemplate.name + std::to_string(slot));
    node.rect().setAnchoredPosition({x, kFirstRowY - kRowStep * static_cast<float>(slot)});

    auto& row = node.Get<MissionNodeController>();
    row.mController = this;
    row.missionIndex = slot;
    // The row is filled from the current list, so on a swap the successor must already stand in
    // the slot when the event arrives.
    row.UpdateContentWithMissionInfo(dm().ActiveMissionsInfo().at(slot));
    missionsNodes_.at(slot) = row;
    return row;
}

void MissionsController::UpdateMission(int mIndex) {
    // An empty handle means that Prepare has not made the rows yet. Nothing needs swapping then,
    // since Prepare will read the current mission. An index past the last slot throws in at().
    if (mIndex < 0 || !missionsNodes_.at(mIndex)) return;
    screens().setTouchesEnabled(false);
    // Taken before AddRow, which overwrites the slot's handle with the new row.
    SceneObject& oldRow = missionsNodes_[mIndex]->object();
    StartRoutine(ChangeMissionRoutine(oldRow, AddRow(mIndex, -kParkedX).object()));
}

Routine MissionsController::ChangeMissionRoutine(Handle<SceneObject> oldRow,
                                                 Handle<SceneObject> newRow) {
    // The old row draws back for 0.1 s and leaves to one side in the next 0.1 s. After a pause of
    // 0.1 s the new row comes in from the other side, so the swap takes 0.4 s. The old row is
    // destroyed only at the end.
    Animate(*oldRow).MoveToX(-kOvershoot, kSlideTime, Easing::easeOut);
    co_await Seconds(kSlideTime);
    Animate(*oldRow).MoveToX(kParkedX, kSlideTime);
    co_await Seconds(2 * kSlideTime);
    Animate(*newRow).MoveToX(0, kSlideTime);
    co_await Seconds(kSlideTime);
    oldRow->Destroy();

    if (dm().tutorialStage() == TutorialStage::CloseMissions) {
        co_await Seconds(0.2f);
        HighlightBtn(*btnCloseTransform, true, kHandOnClose);
    }
    // Undoes the lock from UpdateMission. Any early return added above must do this too, or the
    // popup stays deaf to touches.
    screens().setTouchesEnabled(true);
}

void MissionsController::OnBack() {
    // Going back is ignored until the tutorial is complete, so it cannot skip the claim or the
    // highlighted close button.
    if (dm().tutorialComplete()) BtnClosePressed();
}

void MissionsController::BtnClosePressed() {
    if (dm().tutorialStage() == TutorialStage::CloseMissions) {
        // With the stage moved on first, a second press passes over this block, and the event is
        // logged once.
        dm().setTutorialStage(TutorialStage::Complete);
        HighlightBtn(*btnCloseTransform, false);
        AnalyticsManager::Instance()->LogGameEvent(AnalyticsKeys::tutorial_finished);
    }
    HideContentAndClose([] { OnClosed.Raise(0); });
}

void MissionsController::HighlightBtn(SceneObject& button, bool highlight, Vec2 offset) {
    // The outline belongs to one button at a time, so the earlier one goes before the highlight
    // moves or ends.
    if (outline_) outline_->Destroy();
    if (!highlight) return tutorialMask->Release();

    const ScreenRect& rect = button.rect();
    outline_ =
        AddPanel(button, "Outline", "ui/outline", {0, 0}, rect.size(), theme::kGold).object();
    tutorialMask->Highlight(button, true, rect.anchoredPosition() + offset);
    screens().setTouchesEnabled(true);
}

Template MissionsTemplate() {
    return {"MissionsController", BuildMissions};
}

}  // namespace vorl
