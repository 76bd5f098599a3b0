/*
 * Holds what the two stage-end popups have in common: the numbered title, the exit button and the
 * chest with its roulette spin. Prepare decides whether the chest is free, and BtnVideoPressed
 * acts on that same decision. A free chest opens at once, while any other opens only when
 * AdPlaceFinished reports a finished video.
 */
#include "screens/popups/stage_end_popup.h"

#include "engine/resources/resources.h"
#include "engine/ui/frame_animator.h"
#include "screens/widgets/video_button.h"
#include "services/analytics/analytics_keys.h"

namespace vorl {
namespace {

constexpr Vec2 kButtonSize{kPopupContentWidth, 24};
/// From the frame's lower edge.
constexpr float kLeadingButtonY = 14;
// Lies 28 above the leading button, which leaves a gap of 4 between two buttons of height 24.
constexpr float kChestButtonY = 42;
constexpr Vec2 kExitSize{20, 20};
constexpr float kTitleWidth = 86;
constexpr float kStarsScale = 4.0f / 3;

}  // namespace

// Stages are counted from 0 but shown from 1. A free chest skips Refresh, so its button does not
// depend on a video being ready.
void StageEndPopup::Prepare() {
    lblStage->SetParams({dm().activeStage() + 1});
    chestIsFree_ = dm().giftChestIsFree();
    if (chestIsFree_) return btnVideo->EnableWithoutVideo("str.btn.open");
    btnVideo->Refresh();
}

void StageEndPopup::BtnVideoPressed() {
    if (chestIsFree_) {
        dm().setFreeChestsOpened(dm().freeChestsOpened() + 1);
        OpenChest();
    } else if (VideoButton::videoReady()) {
        dm().setIngameVideoPlayed(true);
        btnVideo->Watch(AnalyticsKeys::_chest,
                        [this](bool finished) { AdPlaceFinished(finished); });
    } else {
        btnVideo->Refresh();
    }
}

void StageEndPopup::AdPlaceFinished(bool finished) {
    if (finished) return OpenChest();
    btnVideo->Refresh();
}

// Disabling the button keeps the chest from being opened twice. The video flag is set here too, so
// a free chest also counts as a video played.
void StageEndPopup::OpenChest() {
    screens().ShowRoulette(1);
    btnVideo->DisableChestBtnWithCaptionKey("str.btn.opened");
    chest->SetTrigger("open");
    dm().setIngameVideoPlayed(true);
}

PopupFrame AddStageEndFrame(StageEndPopup& popup, float height) {
    const PopupFrame frame = AddPopupFrame(popup, {.height = height, .titleKey = "str.stageValue"});
    popup.lblStage = frame.title;
    popup.lblStage->maxWidth = kTitleWidth;
    popup.btnExit = AddButton(
        frame.right, "BtnExit",
        {.position = {(kPopupContentWidth - kExitSize.x) / 2, frame.top + kExitSize.y / 2 - 2},
         .size = kExitSize,
         .icon = "ui/icon_home",
         .color = theme::kStone,
         .onClick = Bind(popup, &StageEndPopup::BtnExitPressed)});
    popup.btnVideo = AddVideoButton(frame.right, "BtnVideo",
                                    {.position = {0, frame.bottom + kChestButtonY},
                                     .size = kButtonSize,
                                     .key = "str.btn.open",
                                     .onClick = Bind(popup, &StageEndPopup::BtnVideoPressed)});

    SceneObject& chest =
        AddImage(*popup.btnVideo->button().content, "Chest", "ui/chest_small_closed", {-49, 3})
            .object();
    popup.chest = chest.Add<FrameAnimator>();
    popup.chest->clips["open"] = {Resources::GetFrames("ui/chest_small_opening"), 14,
                                  FrameAnimator::Then::Hold};
    return frame;
}

// Overwrites the position and size in the options; the rest is the caller's. The button hangs on
// the popup as its own entry in blocksRight, so it can be moved apart from the frame.
PushButton& AddLeadingButton(StageEndPopup& popup, const PopupFrame& frame, std::string name,
                             ButtonOptions options) {
    options.position = {0, frame.bottom + kLeadingButtonY};
    options.size = kButtonSize;
    PushButton& button = AddButton(popup.object(), std::move(name), options);
    popup.blocksRight.emplace_back(button.object());
    return button;
}

std::vector<Handle<Image>> AddStarPlaces(SceneObject& parent, Vec2 position) {
    SceneObject& arch = AddBox(parent, "Stars", position);
    // The scale applies to the offsets as well: an outer star at 30 stands 40 from the middle.
    arch.setLocalScale(Vec2(kStarsScale));
    std::vector<Handle<Image>> places;
    for (const Vec2 place : {Vec2{-30, -3}, Vec2{0, 3}, Vec2{30, -3}}) {
        places.emplace_back(
            AddImage(arch, "StarPlace", "ui/star_large_empty", place, theme::kStone));
    }
    return places;
}

}  // namespace vorl
