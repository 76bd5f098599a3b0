#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/animation/animator2d.h"
#include "screens/screen.h"

namespace vorl {

/// What nearly every popup does. It opens by dimming the screen, growing its panel out of a thin
/// bar and sliding its content in from both sides; it closes the other way round and destroys
/// itself. `AddPopupFrame` builds the parts; `ConfirmExitController` is the smallest example.
class Popup : public Screen {
public:
    Handle<Image> screenMask;
    /// The panel. Content does not hang under it, since it is resized and hidden.
    Handle<SceneObject> bgTransform;
    /// What slides in from each side. Each rests at x = 0.
    std::vector<Handle<SceneObject>> blocksLeft;
    std::vector<Handle<SceneObject>> blocksRight;

protected:
    static constexpr Size kCollapsedSize{300, 2};

    /// The ways in which a popup may depart from the standard opening and close.
    struct Presentation {
        float panelDelay = 0.2f;
        bool openingSound = true;
        /// Whether the close drops the sounds that a pause is holding.
        bool stopsSounds = false;
        float parkedX = kParkedX;
    };

    Popup() = default;
    explicit Popup(Presentation presentation) : presentation_(presentation) {}

    /// Fills in labels and buttons, on the first frame, before the opening starts.
    virtual void Prepare() {}
    /// The opening. An override usually awaits `PlayOpening` and then decides about the gate.
    virtual Routine ShowContent();
    /// The close's animation, which is all that an override should do.
    virtual Routine HideContent();
    /// The back key, while the gate is open and this popup is the topmost.
    virtual void OnBack() {}

    /// Closes the gate, hides the popup, opens the gate, runs `action` and destroys the popup. Only
    /// the first call counts.
    void HideContentAndClose(std::function<void()> action = {});
    bool closing() const { return closing_; }

    /// Closes the gate, collapses and prepares the popup, and starts `ShowContent`.
    void Open();

    // The steps of the standard opening.

    /// Remembers the panel's size, collapses and hides it, and parks the blocks.
    void Collapse();
    /// All of the following, in order.
    Routine PlayOpening();
    Routine DimScreen();
    Routine GrowPanel();
    Routine SlideBlocksIn();

    void ParkBlocks();
    void UndimScreen();
    /// Moves the right blocks to `x` and the left ones to its opposite.
    void MoveBlocks(float x, float seconds, Easing easing = Easing::linear);
    /// The panel's size as it was laid out.
    Size bgSize() const { return bgSize_; }

    void OnFirstFrame() override { Open(); }
    /// An override must call this, for the back key.
    void OnFrame() override;

private:
    Routine Close(std::function<void()> action);

    Presentation presentation_;
    Size bgSize_;
    bool closing_ = false;
};

/// A popup that comes and goes at once. Its template gives the mask `kOpenMaskAlpha`.
class InstantPopup : public Popup {
protected:
    void OnFirstFrame() override;
    Routine HideContent() override;
};

/// A popup that the hub may show after a run, and that tells the hub when it has closed.
class AfterRunPopup : public Popup {
public:
    GameStateController::CloseCallback callbackClose;

protected:
    using Popup::Popup;

    void CloseAndAnswer(bool cancelNextStage);
};

/// The usual width of a panel, and that of what goes on it.
inline constexpr float kPopupWidth = 148;
inline constexpr float kPopupContentWidth = 128;
inline constexpr float kOpenMaskAlpha = 0.6f;

struct PopupOptions {
    /// At most 216, to fit above a banner on the lowest screen.
    float height = 120;
    /// The key of the title, at the top of the left block. Without one there is no title.
    std::string titleKey;
    /// Without a handler there is no close button.
    std::function<void()> onClose;
    float maskAlpha = 0;
};

/// The parts of a frame that content is added to. Both blocks have the panel's place and size.
struct PopupFrame {
    SceneObject& left;
    SceneObject& right;
    TextFieldNew* title;
    /// Named "BtnClose".
    PushButton* btnClose;
    /// The y below the title, and that of the panel's inner lower edge.
    float top;
    float bottom;
};

/// Adds the mask, the panel and the two blocks to the popup's object.
PopupFrame AddPopupFrame(Popup& popup, const PopupOptions& options);

}  // namespace vorl
