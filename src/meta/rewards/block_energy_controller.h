#pragma once

#include <functional>

#include "framework/widgets/widgets.h"
#include "meta/rewards/energy_stock.h"

namespace vorl {

/// The energy counter: the stock, the wait for the next unit or a "full" label, and a plus button,
/// in a row that is as wide as they are.
class BlockEnergyController : public Component {
public:
    Handle<TextFieldNew> lblEnergyValue, lblMax;
    Handle<SceneObject> btnAddEnergy;

    // The countdown: a caption over two values, each with its unit. From an hour up they are hours
    // and minutes.
    Handle<SceneObject> blockNextEnergy;
    Handle<TextFieldNew> blockNextEnergyIn;
    Handle<TextFieldNew> blockNextEnergyMinValue, blockNextEnergyMin;
    Handle<TextFieldNew> blockNextEnergySecValue, blockNextEnergySec;

    void UpdateContent() { Show(EnergyStock::Read()); }
    /// A reading with the count that is shown leaves the countdown running.
    void Show(const EnergyStock& stock);
    void UpdateLayout();

protected:
    void OnEnable() override;

private:
    void OnFrame() override;

    void ShowTime(int seconds);

    EnergyStock stock_;
    int shownSeconds_ = -1;
};

/// A block named "BlockEnergy", centred on `position`.
BlockEnergyController& AddEnergyBlock(SceneObject& parent, Vec2 position,
                                      std::function<void()> onAddEnergy);

}  // namespace vorl
