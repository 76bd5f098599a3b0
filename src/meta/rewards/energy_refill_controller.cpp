#include "meta/rewards/energy_refill_controller.h"

#include "engine/host/device.h"
#include "engine/ui/frame_animator.h"
#include "services/ads/advertising_manager.h"
#include "services/analytics/analytics_keys.h"
#include "services/analytics/analytics_manager.h"

namespace vorl {
namespace {

constexpr float kFlashScale = 3;

void BuildFlash(SceneObject& root) {
    root.rect();
    SceneObject& burst = AddAnimation(root, "Burst", "ui/sparkle", {0, 0}, theme::kTeal).object();
    burst.setLocalScale({kFlashScale, kFlashScale});
    auto& animator = burst.Get<FrameAnimator>();
    FrameAnimator::Clip& clip = animator.clips.begin()->second;
    clip.then = FrameAnimator::Then::Hold;
    animator.CallAfter(static_cast<float>(clip.frames.size()) / clip.framesPerSecond,
                       [&root] { root.Destroy(); });
}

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

void Build(SceneObject& root) {
    using Refill = EnergyRefillController;
    auto& popup = root.Add<Refill>();
    const PopupFrame frame =
        AddPopupFrame(popup, {.height = 192,
                              .titleKey = "str.energy.header",
                              .onClose = Bind(popup, &Refill::BtnClosePressed)});
    popup.refillEffectTemplate = {"RefillEffect", BuildFlash};
    AddStock(popup, frame.left);
    popup.btnRefillEnergy = AddButton(frame.right, "BtnRefill",
                                      {.position = {0, -18},
                                       .key = "str.btn.upgrade.max",
                                       .onClick = Bind(popup, &Refill::BtnRefillEnergyPressed)});
    popup.btnRefillVideo = AddButton(frame.right, "BtnVideo",
                                     {.position = {0, -44},
                                      .key = "str.btn.energyVideo",
                                      .icon = "ui/icon_video",
                                      .color = theme::kTeal,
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
        if (foreground) UpdateContent();
    });
    UpdateContent();
}

void EnergyRefillController::OnFrame() {
    Popup::OnFrame();
    if (stock_.full()) return;
    if (stock_.Tick()) UpdateContent();
    ShowTime(stock_.nearestSecond());
}

void EnergyRefillController::OnDestroy() {
    if (auto* ads = AdvertisingManager::Instance()) ads->ResetVideoCallback();
}

void EnergyRefillController::Show(const EnergyStock& stock) {
    stock_ = stock;
    const bool wanting = !stock.full();
    lblEnergyCount->setNumber(stock.count);
    lblDescription->SetParams({stock.max});
    ShowTime(stock.wholeSeconds());
    lblNextEnergiIn->object().setActive(wanting);
    lblNextEnergiInValue->object().setActive(wanting);

    btnRefillVideo->setUsable(wanting && AdvertisingManager::Instance()->IsVideoAvailable());
    btnRefillEnergy->setUsable(wanting);
    btnRefillEnergy->caption->SetParams({dm().energyRefillCost()});
    btnRefillEnergy->caption->setTextKey(wanting ? "str.btn.refill" : "str.btn.upgrade.max");
}

void EnergyRefillController::ShowTime(int seconds) {
    if (std::exchange(shownSeconds_, seconds) != seconds)
        lblNextEnergiInValue->setText(dm().TimeToString(seconds));
}

void EnergyRefillController::BtnRefillEnergyPressed() {
    if (!dm().ChangeCoinsCountBy(-dm().energyRefillCost(), true))
        return screens().ShowCoinsShop(true);
    AnalyticsManager::Instance()->LogGameEvent(AnalyticsKeys::energy_refill);
    GrantEnergy(dm().energyMax());
    UpdateContent();
}

void EnergyRefillController::BtnVideoPressed() {
    AdvertisingManager& ads = *AdvertisingManager::Instance();
    if (!ads.IsVideoAvailable()) return btnRefillVideo->setUsable(false);
    ads.ShowVideo([this](bool finished) { AdPlaceFinished(finished); }, AnalyticsKeys::_energy);
}

void EnergyRefillController::AdPlaceFinished(bool finished) {
    if (finished) {
        AnalyticsManager::Instance()->LogGameEvent(AnalyticsKeys::watched_video +
                                                   AnalyticsKeys::_energy);
        GrantEnergy(dm().energyCount() + 1);
    }
    UpdateContent();
}

void EnergyRefillController::GrantEnergy(int count) {
    dm().setEnergyCount(count);
    screens().PlayBuySound();
    Instantiate(refillEffectTemplate, &object())
        .rect()
        .setAnchoredPosition(imageEnergyTransform->rect().anchoredPosition());
}

void EnergyRefillController::BtnPlayArcadePressed() {
    screens().PlayArcade(0);
    HideContentAndClose([] { screens().PlayArcade(1); });
}

Template EnergyRefillTemplate() {
    return {"EnergyRefillController", Build};
}

}  // namespace vorl
