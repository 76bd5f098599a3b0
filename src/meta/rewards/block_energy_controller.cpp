/*
 * Keeps a one-row energy counter in step with the stock and lays its parts out from left to right.
 * AddEnergyBlock builds the row and hands the parts to the component; after that, enabling and the
 * energy event bring in fresh readings, and a stock that is not full has its wait read again each
 * frame. A new count rewrites the labels and the layout, while a wait that has run out calls for
 * another reading. Positions rest on the widths of the parts before them, so a label that is
 * resized has the whole row laid out again.
 */
#include "meta/rewards/block_energy_controller.h"

#include "engine/device/device.h"
#include "framework/widgets/push_button.h"
#include "screens/widgets/time_labels.h"

namespace vorl {
namespace {

constexpr float kHeight = 18;
/// A unit stands this much closer to its value.
constexpr float kUnitTuck = 1;

/// Every part has its pivot on its left edge.
float RightEdge(SceneObject& part) {
    return part.rect().anchoredPosition().x + part.rect().width();
}

// With `before` at x 0 and 12 wide, the part starts at 12, or at 11 with a tuck of 1.
void PlaceAfter(SceneObject& part, SceneObject& before, float tuck = 0) {
    part.rect().setX(RightEdge(before) - tuck);
}

}  // namespace

void BlockEnergyController::OnEnable() {
    ListenWhileEnabled(DataManager::OnEnergyChanged, [this] { UpdateContent(); });
    ListenWhileEnabled(Device::current().foregroundChanged, [this](bool foreground) {
        // Only the wait is replaced. The old count stays, so that the next Show can still tell
        // whether the count has changed.
        if (foreground) stock_.timeToNext = EnergyStock::Read().timeToNext;
    });
    UpdateContent();
}

void BlockEnergyController::OnFrame() {
    if (stock_.full()) return;
    // ReadWait also stores the new wait, which the next line shows. If the stock is read anew and
    // the count is the same, the wait stays at or below 0 and shows as 0.
    if (stock_.ReadWait()) UpdateContent();
    ShowTime(stock_.nearestSecond());
}

void BlockEnergyController::Show(const EnergyStock& stock) {
    stock_.max = stock.max;
    // The count starts at -1, so the first reading of a stock of 0 or more gets through.
    if (stock.count == stock_.count) return;
    // Stored before a label is touched, because a label that resizes calls UpdateLayout, which
    // reads stock_.
    stock_ = stock;
    lblEnergyValue->setNumber(stock.count);
    if (!stock.full()) ShowTime(stock.wholeSeconds());
    blockNextEnergy->setActive(!stock.full());
    lblMax->object().setActive(stock.full());
    UpdateLayout();
}

void BlockEnergyController::ShowTime(int seconds) {
    // Stores the new second and compares the old one, so the labels are written once a second at
    // most while the wait runs down. The seconds are never negative, so the starting value of -1
    // lets the first call through.
    if (std::exchange(shownSeconds_, seconds) == seconds) return;
    TimeLabels{*blockNextEnergyMinValue, *blockNextEnergyMin, *blockNextEnergySecValue,
               *blockNextEnergySec}
        .Show(seconds);
}

void BlockEnergyController::UpdateLayout() {
    PlaceAfter(*blockNextEnergy, lblEnergyValue->object());
    PlaceAfter(lblMax->object(), lblEnergyValue->object());
    if (!stock_.full()) {
        // The order matters: each part is placed by the new position of the one before it.
        PlaceAfter(blockNextEnergyMin->object(), blockNextEnergyMinValue->object(), kUnitTuck);
        PlaceAfter(blockNextEnergySecValue->object(), blockNextEnergyMin->object());
        PlaceAfter(blockNextEnergySec->object(), blockNextEnergySecValue->object(), kUnitTuck);
        // The caption and the values both start at the block's left edge, so the longer line sets
        // the width: ends at 41 and 48 give 48. This has to come before the button is placed,
        // which reads that width.
        const float width = std::max(RightEdge(blockNextEnergySec->object()),
                                     RightEdge(blockNextEnergyIn->object()));
        blockNextEnergy->rect().setSizeDelta({width, kHeight});
    }
    // The "full" label and the countdown start at the same spot and Show makes just one of them
    // active, so the button follows the one in view.
    PlaceAfter(*btnAddEnergy, stock_.full() ? lblMax->object() : *blockNextEnergy);
    object().rect().setSizeDelta({RightEdge(*btnAddEnergy), kHeight});
}

BlockEnergyController& AddEnergyBlock(SceneObject& parent, Vec2 position,
                                      std::function<void()> onAddEnergy) {
    // Good for one run only, since the click handler is moved out of the parameter into the
    // button.
    const auto build = [&](SceneObject& root) {
        root.rect().setAnchoredPosition(position);
        auto& block = root.Add<BlockEnergyController>();
        // RightEdge adds the whole width to x, which gives the right edge only with this pivot.
        const auto fromLeft = [](SceneObject& part) {
            part.rect().setAnchor(anchor::kLeft).setPivot(anchor::kLeft);
            return &part;
        };
        const auto addText = [&](SceneObject& group, const char* name, const char* key, float y) {
            auto& label = AddLabel(
                group, name,
                {.key = key, .position = {0, y}, .size = TextFontSize::SuperSmall, .maxWidth = 60});
            fromLeft(label.object());
            label.textFieldDidResized = [&block](TextFieldNew&) { block.UpdateLayout(); };
            return &label;
        };

        fromLeft(AddImage(root, "Bolt", "ui/icon_energy", {0, 0}, theme::kTeal).object());
        block.lblEnergyValue = addText(root, "Count", "", 0);
        block.lblEnergyValue->fontSize = TextFontSize::Medium;
        block.lblEnergyValue->setColor(theme::kTeal);
        // A fixed start beside the bolt. UpdateLayout never moves this label, only what comes
        // after it.
        block.lblEnergyValue->object().rect().setX(11);
        block.lblMax = addText(root, "Full", "str.energy.full", 0);

        SceneObject& next = *(block.blockNextEnergy = fromLeft(AddBox(root, "NextEnergy")));
        block.blockNextEnergyIn = addText(next, "Caption", "str.energy.next", 4);
        block.blockNextEnergyMinValue = addText(next, "FirstValue", "", -4);
        block.blockNextEnergyMin = addText(next, "FirstUnit", "str.minutes", -4);
        block.blockNextEnergySecValue = addText(next, "SecondValue", "", -4);
        block.blockNextEnergySec = addText(next, "SecondUnit", "str.seconds", -4);

        const PushButton& plus = AddButton(root, "BtnAddEnergy",
                                           {.size = {kHeight, kHeight},
                                            .icon = "ui/icon_plus",
                                            .color = theme::kGreen,
                                            .flat = true,
                                            .onClick = std::move(onAddEnergy)});
        block.btnAddEnergy = fromLeft(plus.object());
    };
    return Instantiate({"BlockEnergy", build}, &parent).Get<BlockEnergyController>();
}

}  // namespace vorl
