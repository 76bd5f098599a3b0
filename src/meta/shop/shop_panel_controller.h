#pragma once

#include <array>

#include "screens/screen.h"

namespace vorl {

class GameOverController;

/// The shop's three tabs, as the hub's shop page and the shop popup show them. Each time it becomes
/// active it opens the tab that the data hub's `shopContentIndex` names.
class ShopPanelController : public Screen {
public:
    enum TabIndex { kMasks, kPowerups, kCoins };

    struct Tab {
        Handle<PushButton> button;
        /// Under the button. The open tab has none, so that it runs into its content.
        Handle<SceneObject> line;
        Handle<SceneObject> scroll;
    };

    std::array<Tab, 3> tabs;
    /// Optional. While it shows at the end of the tab bar, the tab buttons narrow to make room for
    /// it.
    Handle<SceneObject> btnSpecialOffer;
    bool offerInBar = true;

    /// An index that names no tab closes all three.
    void ActivateTab(int tabIndex);
    void BtnMasksPressed() { ActivateTab(kMasks); }
    void BtnPowerupsPressed() { ActivateTab(kPowerups); }
    void BtnCoinsPressed() { ActivateTab(kCoins); }

    void BtnSpecialOfferPressed();
    void DisbleBtnOffer() { ShowBtnOffer(false); }

protected:
    void OnEnable() override;

private:
    void ShowBtnOffer(bool shown);
};

inline constexpr float kShopPanelHeight = 155;

/// Puts the controller on `owner` and the panel along the lower edge of `area`. Only a panel that
/// knows the hub can host the tutorial's shield lesson. The special offer's button stands at the
/// end of the tab bar, or at the middle of `offerPlace` where the bar is too narrow to share.
void AddShopPanel(SceneObject& owner, SceneObject& area, GameOverController* hub = nullptr,
                  SceneObject* offerPlace = nullptr);

}  // namespace vorl
