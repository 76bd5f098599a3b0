#pragma once

#include "meta/rewards/energy_stock.h"
#include "screens/popups/popup.h"

namespace vorl {

class VideoButton;

/// Shows the energy and offers more: all of it for coins, one unit for a video, or the arcade,
/// which needs none.
class EnergyRefillController : public Popup {
public:
    EnergyRefillController() : Popup({.stopsSounds = true}) {}

    Handle<SceneObject> imageEnergyTransform;
    Handle<TextFieldNew> lblEnergyCount, lblNextEnergiIn, lblNextEnergiInValue, lblDescription;
    Handle<PushButton> btnRefillEnergy;
    Handle<VideoButton> btnRefillVideo;
    Template refillEffectTemplate;

    void UpdateContent() { Show(EnergyStock::Read()); }
    void Show(const EnergyStock& stock);

    void BtnRefillEnergyPressed();
    void BtnVideoPressed();
    void AdPlaceFinished(bool finished);
    void BtnPlayArcadePressed();
    void BtnClosePressed() { HideContentAndClose(); }

protected:
    void OnEnable() override;
    void OnFrame() override;
    void Prepare() override { UpdateContent(); }
    void OnBack() override { BtnClosePressed(); }

private:
    void ShowTime(int seconds);
    void GrantEnergy(int count);

    EnergyStock stock_;
    int shownSeconds_ = -1;
};

Template EnergyRefillTemplate();

}  // namespace vorl
