#pragma once

#include <cstdint>
#include <vector>

#include "data/records/roulette_sector_info.h"
#include "meta/roulette/wheel_motion.h"
#include "screens/popups/popup.h"

namespace vorl {

class Blink;
class PrizeIcon;
class StarsEffectController;
class TutorialMaskController;
class VideoButton;

/// The chest: a popup of three screens. Opening the chest leads to the wheel, and the wheel's stop
/// to the prize, which is granted there and then.
class RouletteController : public Popup {
public:
    enum class ContentType : std::uint8_t { Chest, Roulette, Prize };
    enum class OpenChestType : std::uint8_t { Tutorial, Free, Video, Coins };

    /// Raised with 0, after the gate has opened.
    static inline Event<int> OnClosed;

    /// Spins to run without the chest screen. The opener sets it before the first frame.
    int instantStarts = 0;

    /// Darkens further, so that a popup beneath does not show between the wheel and the buttons.
    Handle<Image> backdrop;
    Handle<SceneObject> blockWheelTransform, wheelTransform, arrowTransform;
    /// For each sector, the light that marks it as won and the holder of its content.
    std::vector<Handle<Blink>> wheelSectors;
    std::vector<Handle<SceneObject>> wheelSectorsContents;

    Handle<TextFieldNew> lblHeader, lblDescription;
    Handle<SceneObject> prizeFooter, imageChestIcon, blockCoinsTransform;
    Handle<PrizeIcon> imagePrizeIcon;
    /// Opens the chest on the chest screen, and doubles the prize on the prize screen.
    Handle<VideoButton> btnOpenDouble;
    Handle<PushButton> btnClose, btnClaim;
    Handle<StarsEffectController> starsEffect;
    Handle<TutorialMaskController> tutorialMask;

    void BtnOpenDoublePressed();
    void BtnClaimPressed();
    void BtnClosePressed();
    void AdPlaceFinished(bool finished);

protected:
    void OnFirstFrame() override;
    Routine ShowContent() override;
    Routine HideContent() override { return HideScreen(); }
    void OnBack() override;
    void OnFrame() override;

private:
    void OnStep() override;

    // The screens and the passage between them (roulette_controller.cpp)
    void SetContentType(ContentType type);
    void LayOutPanel(float y, float height, Color color, const std::string& headerKey,
                     float descriptionY);
    void GoTo(ContentType type);
    Routine ChangeScreen(ContentType type);
    Routine HideScreen();
    Routine DropWheelIn();
    void HighlightBtn(bool highlight);
    void WatchVideo(const std::string& reward);
    /// The screen is at rest. The gate alone does not tell, since other popups write it too.
    bool ready() const {
        return !sequence_.running() && contentType_ != ContentType::Roulette && !closing();
    }

    // The chest screen (roulette_chest.cpp)
    /// How the chest opens now. The clock alone decides, so a sleep or a stall shows at once.
    OpenChestType ChestOpening();
    void UpdateBtnOpenDoubleContent();
    void UpdateLblDescription();
    void CountDownToFreeSpin();
    void OpenChest();

    // The wheel and the prize screen (roulette_wheel.cpp)
    void FillInWheelContent();
    void SpinWheel();
    void AnimateSector();
    void ProcessPrize(int prizeIndex);
    void ShowPrize(RouletteSectorInfo prize);
    Routine RevealPrize();
    void OfferDoubling();
    void DoublePrize();
    Routine HideBtnDoubleReward();

    ContentType contentType_ = ContentType::Chest;
    RoutineHandle sequence_;
    /// The first screen has been shown.
    bool blockConsShown_ = false;

    /// What the chest screen shows: the button's kind, and the free spins or the wait for one.
    OpenChestType openChestType_ = OpenChestType::Free;
    int shownSpins_ = 0;
    int shownWait_ = 0;
    /// A free spin was used here.
    bool askNotifications_ = false;

    std::vector<RouletteSectorInfo> sectors_;
    WheelMotion motion_;
    RouletteSectorInfo reward_{RouletteContentType::Undefined};
    /// The reward came from a box that is not open yet.
    bool revealDue_ = false;
};

Template RouletteTemplate();

}  // namespace vorl
