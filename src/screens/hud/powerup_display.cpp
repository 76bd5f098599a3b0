/*
 * Keeps a small bar with an icon for each of up to two running power-ups, and flashes the name of
 * a newly started one in a banner. Show claims a bar and starts the banner's routine, UpdateBars
 * copies the time left from the run and frees a bar that is empty, and Clear hides it all at once.
 * A bar's shown field is the shared state: Powerup::Undefined marks it free, and the other methods
 * go by that mark.
 */
#include "screens/hud/powerup_display.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/keyed_table.h"
#include "engine/resources/resources.h"
#include "framework/animation/animator2d.h"
#include "level/run/game_controller.h"
#include "screens/screen.h"

namespace vorl {
namespace {

/// By `Powerup`.
constexpr std::array<Keyed<Powerup, const char*>, 5> kIcons{{
    {Powerup::Shield, "ui/icon_shield"},
    {Powerup::CoinAddict, "ui/icon_coin_addict"},
    {Powerup::Freeze, "ui/icon_freeze"},
    {Powerup::Magnet, "ui/icon_magnet"},
    {Powerup::ScoreBooster, "ui/icon_score_boost"},
}};
// Show indexes the table with the enum's number, so an entry out of order would put another
// power-up's icon on the bar.
static_assert(InKeyOrder(kIcons, Powerup::Count));

constexpr Vec2 kStreakSize{300, 2};
constexpr Vec2 kStreakScale{8, 0.2f};
constexpr Vec2 kBounceScale{0.9f, 1.2f};
constexpr float kReshapeTime = 0.06f;
constexpr float kNameTime = 1;
/// The name's box: a pixel of the font clear of the frame's line above an accented capital too.
constexpr float kNameBoxHeight = 18;

// The icon set here holds a place until Show puts in the sprite of the power-up that takes the
// bar.
PowerupDisplay::Bar AddBarSlot(SceneObject& parent, float y) {
    SceneObject& root =
        AddPanel(parent, "PowerupBar", "ui/plate", {-34, y}, {60, 16}, kBlack).object();
    root.rect().setAnchor(anchor::kBottomRight);
    return {root, AddBar(root, "Time", {7, 0}, {38, 6}, theme::kGold),
            AddImage(root, "Icon", kIcons[0].value, {-21, 0})};
}

}  // namespace

// A bar that already shows this power-up is looked for first, so picking up the same one again
// refills its bar and does not take the second.
void PowerupDisplay::Show(Powerup powerup, Color iconColor) {
    auto bar = std::ranges::find(bars, powerup, &Bar::shown);
    if (bar == bars.end()) bar = std::ranges::find(bars, Powerup::Undefined, &Bar::shown);
    if (bar != bars.end()) {
        bar->shown = powerup;
        bar->root->setActive(true);
        bar->progress->fillAmount = 1;
        bar->icon->sprite = Resources::GetSprite(kIcons.at(static_cast<int>(powerup)).value);
        bar->icon->FitRectToSprite();
        bar->icon->color = iconColor;
    }
    // A banner still on show from an earlier power-up is cut off, or its routine would go on
    // resizing and finally hide the new one.
    StopAllRoutines();
    StartRoutine(ShowName(powerup));
}

void PowerupDisplay::UpdateBars(const GameController& run) {
    for (Bar& bar : bars) {
        if (bar.shown == Powerup::Undefined) continue;
        bar.progress->fillAmount = run.PowerupValue(bar.shown);
        if (bar.progress->fillAmount > 0) continue;
        bar.shown = Powerup::Undefined;
        bar.root->setActive(false);
    }
}

void PowerupDisplay::Clear() {
    StopAllRoutines();
    bgPowerupName->setActive(false);
    for (Bar& bar : bars) {
        bar.shown = Powerup::Undefined;
        bar.root->setActive(false);
    }
}

// The banner opens from a thin streak to a box fitted to the name, holds for a second and flattens
// again, about 1.4 seconds in all.
Routine PowerupDisplay::ShowName(Powerup powerup) {
    bgPowerupName->setActive(true);
    bgPowerupNameLine->setActive(true);
    lblPowerupName->setTextKey(fmt::format("str.powerup.{}", static_cast<int>(powerup)));
    lblPowerupName->object().setLocalScale(kStreakScale);
    bgPowerupName->rect().setSizeDelta(kStreakSize);
    co_await Seconds(0.1f);

    // Only now has the label been laid out for its new text.
    const Size size{lblPowerupName->width() + 14, kNameBoxHeight};
    bgPowerupNameLine->setActive(false);
    // Both ways pass through a size larger by kBounce, and the label squashes and stretches with
    // it.
    Reshape(kBounceScale, size + kBounce);
    co_await Seconds(kReshapeTime);
    Reshape({1, 1}, size);
    co_await Seconds(kNameTime);

    // The waits equal the time of each Reshape, so one resize has run its course before the next
    // begins.
    Reshape(kBounceScale, size + kBounce);
    co_await Seconds(kReshapeTime);
    Reshape(kStreakScale, kStreakSize);
    co_await Seconds(kReshapeTime);
    bgPowerupNameLine->setActive(true);
    co_await Seconds(0.1f);
    bgPowerupName->setActive(false);
}

void PowerupDisplay::Reshape(Vec2 labelScale, Vec2 bannerSize) {
    Animate(*lblPowerupName).ScaleTo(labelScale, kReshapeTime);
    Animate(*bgPowerupName).ResizeTo(bannerSize, kReshapeTime);
}

PowerupDisplay& AddPowerupDisplay(SceneObject& hud) {
    SceneObject& root = AddLayer(hud, "PowerupDisplay");
    auto& display = root.Add<PowerupDisplay>();
    // The bars are 16 high and 18 apart, which leaves a gap of 2.
    display.bars = {AddBarSlot(root, 18), AddBarSlot(root, 36)};

    SceneObject& banner =
        AddPanel(root, "PowerupName", "ui/frame", {0, -40}, kStreakSize, theme::kGold).object();
    banner.rect().setAnchor(anchor::kTop);
    display.bgPowerupName = banner;
    display.lblPowerupName = AddLabel(banner, "Name", {.color = theme::kGold, .maxWidth = 130});
    display.bgPowerupNameLine = AddLayer(banner, "Line").Add<Image>(nullptr, theme::kGold).object();
    return display;
}

}  // namespace vorl
