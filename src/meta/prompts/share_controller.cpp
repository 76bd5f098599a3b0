/*
 * Builds the share prompt, whose sentence is the share message for the current score, and opens it
 * with steps of its own instead of PlayOpening. Prepare fits the row of buttons to whether there
 * is a video to share.
 */
#include "meta/prompts/share_controller.h"

#include "meta/prompts/prompt_frame.h"
#include "screens/share_message.h"

namespace vorl {
namespace {

constexpr float kButtonStep = 42;

void BuildShare(SceneObject& root) {
    auto& popup = root.Add<ShareController>();
    const PromptFrame frame =
        AddPromptFrame(popup, {.titleKey = "str.share.header",
                               .picture = "ui/icon_trophy_large",
                               .pictureColor = theme::kGold,
                               .onClose = Bind(popup, &ShareController::btnClosePressed)});
    // Here the header comes from the right, and the buttons from the left.
    std::swap(popup.blocksLeft, popup.blocksRight);
    popup.lblMessage = frame.description;

    const auto add = [&](const char* name, float x, const char* icon) {
        return &AddButton(frame.right, name,
                          {.position = {x, kPromptButtonsY},
                           .size = {38, 22},
                           .icon = icon,
                           .color = theme::kTeal})
                    .object();
    };
    // The buttons are 38 wide and stand 42 apart, which leaves a gap of 4.
    popup.btnPostTransform = add("BtnPost", -kButtonStep, "ui/icon_share");
    popup.btnFriendsTransform = add("BtnFriends", 0, "ui/icon_heart");
    popup.btnVideoTransform = add("BtnVideo", kButtonStep, "ui/icon_video");
}

}  // namespace

std::string ShareController::ShareMessage() {
    return ShareMessageFor(dm().currentScore());
}

void ShareController::Prepare() {
    lblMessage->setText(ShareMessage());
    if (dm().hasVideoToShare()) return;
    btnVideoTransform->setActive(false);
    // Without the video button the other two move to -21 and 21, which keeps their distance of 42
    // and centres them again.
    btnPostTransform->rect().setX(-kButtonStep / 2);
    btnFriendsTransform->rect().setX(kButtonStep / 2);
}

/// The panel holds its bounce until the blocks settle.
Routine ShareController::ShowContent() {
    co_await DimScreen();
    co_await GrowPanel();
    // The blocks run past their place for 0.06 s, with the panel still at its grown size.
    MoveBlocks(-kOvershoot, 0.06f);
    co_await Seconds(0.06f);
    // Not awaited, so the panel settles in the same 0.03 s in which the blocks return to 0.
    // Touches come on only when both are at rest.
    Animate(*bgTransform).ResizeTo(bgSize(), 0.03f);
    MoveBlocks(0, 0.03f, Easing::easeIn);
    co_await Seconds(0.03f);
    screens().setTouchesEnabled(true);
}

Template ShareTemplate() {
    return {"ShareController", BuildShare};
}

}  // namespace vorl
