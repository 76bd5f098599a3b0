/*
 * Runs the popup that refills energy for coins or a video, or sends the player to the arcade. Each
 * reading goes through Show, which sets the labels and decides which refill buttons can be used;
 * between readings OnFrame keeps the wait current until the stock is full. Both refills store a
 * new count through GrantEnergy and then read the stock again, so the display follows what was
 * stored and not what was asked for.
 */
#include "meta/rewards/energy_refill_controller.h"

#include "engine/device/device.h"
#include "screens/widgets/flourishes.h"
#include "screens/widgets/video_button.h"
#include "services/analytics/analytics_keys.h"
#include "services/analytics/analytics_manager.h"

namespace vorl {
namespace {

void AddStock(EnergyRefillController& popup, SceneObject& block) {
    popup.imageEnergyTransform =
        AddImage(block, "Bolt", "ui/icon_energy_large", {-12, 54}, theme::kTeal).object();
    popup.lblEnergyCount = AddLabel(
        block, "Count", {.position = {12, 54}, .size = TextFontSize::Big, .color = theme::kTeal});
    popup.lblNextEnergiIn = AddLabel(block, "NextIn",
                                     {.key = "str.energy.next",
                                      .position = {-1, 34},
                                      .size = TextFontSize::SuperSmall,
                                      .color = theme::kDimText,
                                      .align = TextAligment::Right,
                                      .maxWidth = 62});
    popup.lblNextEnergiInValue = AddLabel(block, "NextInValue",
                                          {.position = {1, 34},
                                           .size = TextFontSize::SuperSmall,
                                           .align = TextAligment::Left,
                                           .maxWidth = 62});
    popup.lblDescription = AddLabel(block, "Description",
                                    {.key = "str.energy.description",
                                     .position = {0, 14},
                                     .size = TextFontSize::SuperSmall,
                                     .maxWidth = kPopupContentWidth,
                                     .wrap = true});
}

void BuildEnergyRefill(SceneObject& root) {
    using Refill = EnergyRefillController;
    auto& popup = root.Add<Refill>();
    const PopupFrame frame =
        AddPopupFrame(popup, {.height = 192,
                              .titleKey = "str.energy.header",
                              .onClose = Bind(popup, &Refill::BtnClosePressed)});
    // Kept for GrantEnergy, which plays it over the bolt at each grant.
    popup.refillEffectTemplate = FlashTemplate(theme::kTeal);
    AddStock(popup, frame.left);
    // This caption is the one for a full stock. Show changes it to the refill text whenever there
    // is something to refill.
    popup.btnRefillEnergy = AddButton(frame.right, "BtnRefill",
                                      {.position = {0, -18},
                                       .key = "str.btn.upgrade.max",
                                       .onClick = Bind(popup, &Refill::BtnRefillEnergyPressed)});
    popup.btnRefillVideo = AddVideoButton(frame.right, "BtnVideo",
                                          {.position = {0, -44},
                                           .key = "str.btn.energyVideo",
                                           .onClick = Bind(popup, &Refill::BtnVideoPressed)});
    AddButton(frame.right, "BtnPlayArcade",
              {.position = {0, -70},
               .key = "str.tab.arcade",
               .icon = "ui/icon_arcade",
               .color = theme::kStone,
               .onClick = Bind(popup, &Refill::BtnPlayArcadePressed)});
}

}  // namespace

void EnergyRefillController::OnEnable() {
    ListenWhileEnabled(DataManager::OnEnergyChanged, [this] { UpdateContent(); });
    ListenWhileEnabled(Device::current().foregroundChanged, [this](bool foreground) {
        // Takes a whole reading, count included, as more than the wait may have changed while the
        // game was away.
        if (foreground) UpdateContent();
    });
    UpdateContent();
}

void EnergyRefillController::OnFrame() {
    // The override takes the place of the base's work for each frame, so it is called here, ahead
    // of the return for a full stock.
    Popup::OnFrame();
    if (stock_.full()) return;
    // When the wait has run out, UpdateContent replaces stock_, so the next line shows the wait of
    // the new reading.
    if (stock_.ReadWait()) UpdateContent();
    ShowTime(stock_.nearestSecond());
}

void EnergyRefillController::Show(const EnergyStock& stock) {
    stock_ = stock;
    const bool wanting = !stock.full();
    lblEnergyCount->setNumber(stock.count);
    lblDescription->SetParams({stock.max});
    // Also runs for a full stock, whose wait is then hidden by the two lines that follow.
    ShowTime(stock.wholeSeconds());
    lblNextEnergiIn->object().setActive(wanting);
    lblNextEnergiInValue->object().setActive(wanting);

    // The video's readiness is looked up only when a reading is shown, not each frame, which is
    // why BtnVideoPressed asks again.
    btnRefillVideo->button().setUsable(wanting && VideoButton::videoReady());
    btnRefillEnergy->setUsable(wanting);
    btnRefillEnergy->caption->SetParams({dm().energyRefillCost()});
    btnRefillEnergy->caption->setTextKey(wanting ? "str.btn.refill" : "str.btn.upgrade.max");
}

void EnergyRefillController::ShowTime(int seconds) {
    // The text is made only when the second has changed, not for each frame.
    if (std::exchange(shownSeconds_, seconds) != seconds)
        lblNextEnergiInValue->setText(dm().TimeToString(seconds));
}

void EnergyRefillController::BtnRefillEnergyPressed() {
    // The payment comes first. If it is refused, the coins shop opens and nothing is logged or
    // granted.
    if (!dm().ChangeCoinsCountBy(-dm().energyRefillCost(), true))
        return screens().ShowCoinsShop(true);
    AnalyticsManager::Instance()->LogGameEvent(AnalyticsKeys::energy_refill);
    GrantEnergy(dm().energyMax());
    UpdateContent();
}

void EnergyRefillController::BtnVideoPressed() {
    // The video may have gone since the button was enabled. The tap then only disables the button.
    if (!VideoButton::videoReady()) return btnRefillVideo->button().setUsable(false);
    btnRefillVideo->Watch(AnalyticsKeys::_energy,
                          [this](bool finished) { AdPlaceFinished(finished); });
}

void EnergyRefillController::AdPlaceFinished(bool finished) {
    // Adds to the count as it is stored now, since stock_ may be older than the video. A video
    // that was not finished adds nothing, but the content is still read again, so that the button
    // follows whether another video is ready.
    if (finished) GrantEnergy(dm().energyCount() + 1);
    UpdateContent();
}

// Takes the new total, not the number of units to add. With 2 units of 5, the coin refill passes 5
// and a finished video passes 3.
void EnergyRefillController::GrantEnergy(int count) {
    dm().setEnergyCount(count);
    screens().PlayBuySound();
    PlayEffectAt(refillEffectTemplate, *imageEnergyTransform);
}

void EnergyRefillController::BtnPlayArcadePressed() {
    // The arcade is called twice: with 0 at the tap, while the popup is still up, and with 1 from
    // the callback given to HideContentAndClose. That callback captures nothing, so it does not
    // need the popup to be there any more.
    screens().PlayArcade(0);
    HideContentAndClose([] { screens().PlayArcade(1); });
}

Template EnergyRefillTemplate() {
    return {"EnergyRefillController", BuildEnergyRefill};
}

}  // namespace vorl
