/*
 * Builds the stage-lost popup, plays the loss of one energy and leads on to a replay or the hub.
 * The label first shows the count from before the loss; after the opening, AnimateLostEnergy
 * replaces it with the stored one. Both ways out pass through Leave, which puts the interstitial
 * before the next screen.
 */
#include "screens/popups/stage_defeat_controller.h"

#include "screens/widgets/flourishes.h"

namespace vorl {
namespace {

constexpr float kHeight = 176;

void BuildStageDefeat(SceneObject& root) {
    auto& popup = root.Add<StageDefeatController>();
    const PopupFrame frame = AddStageEndFrame(popup, kHeight);

    AddAnimation(frame.left, "Hero", "ui/hero_fallen", {0, 38}, theme::kText, 3)
        .object()
        .setLocalScale({3, 3});
    AddLabel(frame.left, "Verdict",
             {.key = "str.stageLost",
              .position = {0, 6},
              .color = theme::kRed,
              .maxWidth = kPopupContentWidth});
    popup.imageEnergy =
        AddImage(frame.left, "Energy", "ui/icon_energy", {-8, -11}, theme::kTeal).object();
    popup.lblEnergyCount = AddLabel(frame.left, "EnergyCount",
                                    {.position = {2, -11},
                                     .size = TextFontSize::Medium,
                                     .color = theme::kTeal,
                                     .align = TextAligment::Left});
    popup.lostEnergyEffectTemplate = FlashTemplate(theme::kTeal);
    popup.btnRestart =
        AddLeadingButton(popup, frame, "BtnReplay",
                         {.key = "str.btn.replay",
                          .icon = "ui/icon_replay",
                          .onClick = Bind(popup, &StageDefeatController::BtnReplayPressed)});
}

}  // namespace

// Keeps the label right when energy changes while the popup is open, as after a refill started
// from the replay button.
void StageDefeatController::OnEnable() {
    ListenWhileEnabled(DataManager::OnEnergyChanged, [this] { UpdateEnergyCount(); });
}

void StageDefeatController::Prepare() {
    StageEndPopup::Prepare();
    btnRestart->caption->textFieldDidResized = [this](TextFieldNew&) {
        TextFieldReplayDidResized();
    };
    // The stored count already lacks the lost energy, so one is added back for show: with 2 left
    // the label opens at 3 and drops to 2.
    if (lblEnergyCount) lblEnergyCount->setNumber(dm().energyCount() + 1);
}

Routine StageDefeatController::ShowContent() {
    co_await Popup::ShowContent();
    co_await Seconds(0.3f);
    if (imageEnergy) AnimateLostEnergy();
}

void StageDefeatController::AnimateLostEnergy() {
    UpdateEnergyCount();
    PlayEffectAt(lostEnergyEffectTemplate, *imageEnergy);
    PlaySound("lost_energy");
}

void StageDefeatController::UpdateEnergyCount() {
    if (lblEnergyCount) lblEnergyCount->setNumber(dm().energyCount());
}

void StageDefeatController::BtnExitPressed() {
    screens().PrepareToExit();
    // Counts the exits made with no energy left.
    if (dm().energyCount() <= 0) dm().setOutOfEnergyCount(dm().outOfEnergyCount() + 1);
    Leave([] { screens().setGameState(GameState::GameOver); });
}

void StageDefeatController::BtnReplayPressed() {
    // Without energy the popup stays open under the refill, and the player can press replay again
    // afterwards.
    if (dm().energyCount() <= 0) return screens().ShowEnergyRefill();
    screens().PrepareToRestart();
    Leave([] { screens().ShowStageInfo(); });
}

// The action is moved into the closure, which outlives this call.
void StageDefeatController::Leave(std::function<void()> action) {
    HideContentAndClose([action = std::move(action)] {
        dm().ShowInterstitialIfAvailable("Stage_Defeat");
        action();
    });
}

Template StageDefeatTemplate() {
    return {"StageDefeatController", BuildStageDefeat};
}

}  // namespace vorl
