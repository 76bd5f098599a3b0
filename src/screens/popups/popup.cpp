/*
 * Runs the life of a popup, from its staged opening to its close, and builds the frame that its
 * content sits on. Open closes the touch gate, collapses the panel, lets the popup prepare itself
 * and starts ShowContent, which opens the gate at the end. HideContentAndClose closes the gate
 * again, plays HideContent, opens the gate and destroys the object before it runs the caller's
 * action. Between them they share bgSize_, the panel's full size, and closing_, which lets a close
 * begin once.
 */
#include "screens/popups/popup.h"

#include "engine/input/input.h"
#include "services/audio/sound_controller.h"

namespace vorl {
namespace {

constexpr float kMaskFadeTime = 0.3f;

constexpr float kPanelBorder = 10;
constexpr float kTitleHeight = 18;
constexpr Vec2 kCloseButtonSize{20, 20};

}  // namespace

void Popup::Open() {
    screens().setTouchesEnabled(false);
    // A popup without a panel skips this. Prepare comes afterwards, so the labels are filled in
    // while the panel is hidden and the blocks are parked.
    if (bgTransform) Collapse();
    Prepare();
    StartRoutine(ShowContent());
}

void Popup::OnFrame() {
    // The key is ignored while an opening or a close holds the gate, and by a popup that has
    // another on top of it.
    if (Input::backPressed() && !closing_ && screens().touchesEnabled() &&
        screens().topPopup() == this) {
        OnBack();
    }
}

void Popup::Collapse() {
    // The size must be read before the next line overwrites it; a second Collapse would remember
    // the thin bar as the full size.
    bgSize_ = bgTransform->rect().size();
    bgTransform->rect().setSizeDelta(kCollapsedSize);
    bgTransform->setActive(false);
    ParkBlocks();
}

void Popup::ParkBlocks() {
    for (SceneObject* block : blocksRight) block->rect().setX(presentation_.parkedX);
    for (SceneObject* block : blocksLeft) block->rect().setX(-presentation_.parkedX);
}

// The sides mirror each other, so -kOvershoot carries both a little past their resting place at 0.
void Popup::MoveBlocks(float x, float seconds, Easing easing) {
    for (SceneObject* block : blocksRight) Animate(*block).MoveToX(x, seconds, easing);
    for (SceneObject* block : blocksLeft) Animate(*block).MoveToX(-x, seconds, easing);
}

Routine Popup::ShowContent() {
    co_await PlayOpening();
    screens().setTouchesEnabled(true);
}

Routine Popup::PlayOpening() {
    co_await DimScreen();
    co_await GrowPanel();
    co_await SlideBlocksIn();
}

Routine Popup::DimScreen() {
    Animate(*screenMask).FadeTo(kOpenMaskAlpha, kMaskFadeTime);
    // This waits for the panel's delay and not for the fade: by default the panel appears after
    // 0.2 seconds, while the mask takes 0.3.
    co_await Seconds(presentation_.panelDelay);
}

void Popup::UndimScreen() {
    Animate(*screenMask).FadeTo(0, kMaskFadeTime);
}

Routine Popup::GrowPanel() {
    bgTransform->setActive(true);
    co_await Seconds(0.1f);
    if (presentation_.openingSound) screens().PlayPopupSound(1);
    // The panel is left larger by kBounce; SlideBlocksIn brings it back to its own size, so the
    // two belong together.
    Animate(*bgTransform).ResizeTo(bgSize_ + kBounce, 0.06f);
    co_await Seconds(0.06f);
}

Routine Popup::SlideBlocksIn() {
    Animate(*bgTransform).ResizeTo(bgSize_, 0.06f);
    MoveBlocks(-kOvershoot, 0.06f);
    co_await Seconds(0.06f);
    MoveBlocks(0, 0.03f, Easing::easeIn);
    co_await Seconds(0.03f);
}

// The steps take 0.35 seconds in all, long enough for the mask's fade of 0.3 to end before the
// popup is destroyed.
Routine Popup::HideContent() {
    UndimScreen();
    MoveBlocks(-kOvershoot, 0.1f, Easing::easeOut);
    co_await Seconds(0.1f);

    screens().PlayPopupSound(kClosingPitch);
    Animate(*bgTransform).ResizeTo(bgSize_ + kBounce, 0.1f, Easing::easeOut);
    MoveBlocks(presentation_.parkedX, 0.1f);
    co_await Seconds(0.1f);

    Animate(*bgTransform).ResizeTo(kCollapsedSize, 0.06f);
    co_await Seconds(0.12f);

    bgTransform->setActive(false);
    if (presentation_.stopsSounds) SoundController::instance()->StopAllSounds();
    co_await Seconds(0.03f);
}

void Popup::HideContentAndClose(std::function<void()> action) {
    // A second press during the close is dropped together with its action.
    if (std::exchange(closing_, true)) return;
    screens().setTouchesEnabled(false);
    StartRoutine(Close(std::move(action)));
}

Routine Popup::Close(std::function<void()> action) {
    co_await HideContent();
    // The gate opens before the action runs, so an action that closes it again has the last word.
    screens().setTouchesEnabled(true);
    object().Destroy();
    if (action) action();
}

// Takes the place of Open: nothing is collapsed or animated, so the gate can open at once.
void InstantPopup::OnFirstFrame() {
    screens().setTouchesEnabled(true);
    Prepare();
}

Routine InstantPopup::HideContent() {
    co_await NextFrame();
}

void AfterRunPopup::CloseAndAnswer(bool cancelNextStage) {
    HideContentAndClose([this, cancelNextStage] {
        if (callbackClose) callbackClose(cancelNextStage);
    });
}

PopupFrame AddPopupFrame(Popup& popup, const PopupOptions& options) {
    SceneObject& root = popup.object();
    const Vec2 size{kPopupWidth, options.height};
    popup.screenMask = AddVeil(root, "ScreenMask", kBlack.WithAlpha(options.maskAlpha));
    popup.bgTransform = AddPanel(root, "Panel", "ui/panel", {0, 0}, size, theme::kStone).object();

    // With a height of 120 the inner edge lies at 50, the title's centre at 41.5, and the content
    // below a title starts at 32.
    const float edge = options.height / 2 - kPanelBorder;
    PopupFrame frame{AddBox(root, "BlockLeft", {0, 0}, size),
                     AddBox(root, "BlockRight", {0, 0}, size),
                     nullptr,
                     nullptr,
                     edge,
                     -edge};
    // Registering the blocks is what makes content added to them park and slide with the popup.
    popup.blocksLeft.emplace_back(frame.left);
    popup.blocksRight.emplace_back(frame.right);

    const float titleY = edge - kTitleHeight / 2 + 0.5f;
    if (!options.titleKey.empty()) {
        // The title is centred, so the close button's share is taken off both sides: 128 - 2 * 16
        // leaves 96.
        const float room =
            kPopupContentWidth - (options.onClose ? 2 * (kCloseButtonSize.x - 4) : 0);
        frame.title = &AddLabel(frame.left, "Title",
                                {.key = options.titleKey,
                                 .position = {0, titleY},
                                 .size = TextFontSize::Medium,
                                 .color = theme::kEmber,
                                 .maxWidth = room});
        frame.top -= kTitleHeight;
    }
    if (options.onClose) {
        frame.btnClose = &AddButton(frame.right, "BtnClose",
                                    {.position = {kPopupContentWidth / 2 - 6, titleY},
                                     .size = kCloseButtonSize,
                                     .icon = "ui/icon_close",
                                     .color = theme::kStone,
                                     .flat = true,
                                     .onClick = options.onClose});
    }
    return frame;
}

}  // namespace vorl
