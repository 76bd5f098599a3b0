/*
 * Switches power-ups on and off and decides which pickup comes next. Begin starts the clock of a
 * timed power-up and End clears it, and a running clock is what makes it active. Update ends
 * expired ones through ActivatePowerup, so they blink and sound, whereas RemoveAllPowerups calls
 * End directly and skips both. Pickups have their own countdown, whose result is left in
 * addPowerup.
 */
#include "level/run/powerups.h"

#include <utility>

#include <fmt/format.h>

#include "data/data_manager.h"
#include "engine/core/random.h"
#include "level/builder/level_loader.h"
#include "level/hero/player_controller.h"
#include "level/level_object/level_search.h"
#include "level/run/game_controller.h"
#include "level/tags.h"

namespace vorl {
namespace {

/// All but the coin addict, which acts at once.
constexpr std::array kTimedPowerups{Powerup::Shield, Powerup::Freeze, Powerup::Magnet,
                                    Powerup::ScoreBooster};

}  // namespace

void Powerups::Start() {
    clock(Powerup::Shield).duration = dm().pwShieldEffect();
    for (const Powerup powerup : {Powerup::Freeze, Powerup::Magnet, Powerup::ScoreBooster}) {
        clock(powerup).duration = static_cast<float>(dm().PowerupEffect(powerup));
    }
    ResetPowerupTimer();
}

void Powerups::Update() {
    shieldCooldown_.Tick();
    // During a zone change the power-ups keep their remaining time, but the shield's cooldown
    // above goes on.
    if (gc().zones.zoneChanged) return;
    for (const Powerup powerup : kTimedPowerups) {
        if (clock(powerup).time.Tick()) ActivatePowerup(powerup, false, 0);
    }
}

bool Powerups::IsPowerupActive(Powerup powerup) const {
    // The bound is tested first, so that Count and anything beyond it never reaches clock().
    return powerup < Powerup::Count && clock(powerup).time.running();
}

float Powerups::PowerupValue(Powerup powerup) const {
    // With 2 of 8 seconds left this is 0.25. Testing for activity first avoids dividing by the
    // duration of an idle power-up.
    return IsPowerupActive(powerup) ? clock(powerup).time.left / clock(powerup).duration : 0;
}

void Powerups::ActivatePowerup(Powerup powerup, bool activate, float pwOffsetY) {
    if (activate) {
        Begin(powerup, pwOffsetY);
    } else {
        End(powerup);
        // The cooldown begins when the shield ends, not when it is raised.
        if (powerup == Powerup::Shield) StartShieldCooldown();
    }
    gc().BlinkGameWithColor(gc().yellowColor(), false);
    gc().PlaySound(activate ? fmt::format("powerup_{}", static_cast<int>(powerup)) : "powerup_off");
}

void Powerups::RemoveAllPowerups() {
    // Must come before the loop, since End clears the clock that this test reads. A shield removed
    // this way leaves no cooldown.
    if (IsPowerupActive(Powerup::Shield)) shieldCooldown_ = {};
    for (const Powerup powerup : kTimedPowerups) {
        if (IsPowerupActive(powerup)) End(powerup);
    }
}

// Asking during the cooldown only blinks the hero, and asking under a running shield does nothing,
// so neither costs a shield. With none left to spend the cooldown starts anyway, and further
// requests just blink until it is over.
void Powerups::RequestShield() {
    if (shieldCooldown_.running()) {
        gc().playerController->BlinkWithColor(gc().activeColor());
    } else if (IsPowerupActive(Powerup::Shield)) {
        return;
    } else if (SpendShield()) {
        ActivatePowerup(Powerup::Shield, true, 0);
    } else {
        StartShieldCooldown();
        gc().playerController->BlinkWithColor(gc().activeColor());
    }
}

void Powerups::ChangeDotsToCoinsFromPosition(float fromPositionY) {
    for (GameSuperObject* dot : FindLevelObjects(Tags::kDot)) {
        // If there are too few dots, the remainder stays in dotsToCoinsCount.
        if (dotsToCoinsCount <= 0) break;
        // Heights are compared in world space, like the pickup's own, while the coin takes the
        // dot's local position. Dots up to half a tile below the pickup still count.
        if (dot->object().position().y <= fromPositionY - kTileSize / 2) continue;
        gc().levelLoader().AddCoinAtPosition(dot->object().localPosition());
        dot->RemoveWithEffect(false);
        --dotsToCoinsCount;
    }
}

void Powerups::UpdatePickupTimer() {
    const bool busy = IsPowerupActive(Powerup::Freeze) || IsPowerupActive(Powerup::Magnet) ||
                      IsPowerupActive(Powerup::ScoreBooster);
    // The countdown holds while one of these three runs; a shield does not hold it. Nothing here
    // rearms it, which takes a call to ResetPowerupTimer.
    if (!busy && nextPickup_.Tick()) AddPowerup();
}

void Powerups::AddPowerup() {
    const RunTuning& tuning = gc().tuning;
    std::vector<Powerup> lots;
    for (const auto& [powerup, weight] : {
             std::pair{Powerup::CoinAddict, tuning.powerupAddictChance},
             std::pair{Powerup::Freeze, tuning.powerupFreezeChance},
             std::pair{Powerup::Magnet, tuning.powerupMagnetChance},
             std::pair{Powerup::ScoreBooster, tuning.powerupScoreChance},
         }) {
        // Each power-up gets as many lots as its weight: weights 1, 2, 0 and 1 make four lots, two
        // of them Freeze. A negative weight must become 0, because insert would read it as a huge
        // count.
        lots.insert(lots.end(), std::max(weight, 0), powerup);
    }
    // When every weight is 0 nothing is drawn and addPowerup keeps its value.
    if (!lots.empty()) addPowerup = lots[Random::Range(0, static_cast<int>(lots.size()))];
}

void Powerups::ResetPowerupTimer() {
    addPowerup = Powerup::Undefined;
    nextPickup_ = {DrawCooldown(gc().tuning.powerupCooldown, gc().tuning.powerupCooldownVar)};
}

void Powerups::Begin(Powerup powerup, float height) {
    switch (powerup) {
        case Powerup::Shield: gc().playerController->SetShieldActive(true); break;
        case Powerup::CoinAddict:
            dotsToCoinsCount = dm().pwCoinAddictEffect();
            ChangeDotsToCoinsFromPosition(height);
            // Returns before the clock and the HUD are touched, so the coin addict never counts as
            // active.
            return;
        case Powerup::Freeze:
            gc().snakes.generateSnakesSections = false;
            gc().palette.Freeze();
            gc().monkeys.RemoveMonkeys();
            break;
        case Powerup::ScoreBooster:
            // Built from the player's level and not from the current multiplier, so a second
            // booster does not stack.
            gc().setScoreMultiplier(dm().playerLevel() + dm().powerupScoreAdd());
            break;
        default: break;
    }
    // Taking a power-up that already runs starts its time over instead of adding to it.
    clock(powerup).time = {clock(powerup).duration};
    if (RunHud* hud = gc().hud()) hud->ActivatePowerup(powerup);
}

void Powerups::End(Powerup powerup) {
    clock(powerup).time = {};
    switch (powerup) {
        case Powerup::Shield: gc().playerController->SetShieldActive(false); break;
        case Powerup::Freeze: gc().palette.Thaw(zonePaletteEntry()); break;
        case Powerup::ScoreBooster: gc().setScoreMultiplier(dm().playerLevel()); break;
        default: break;
    }
}

bool Powerups::SpendShield() const {
    // The tutorial's shields go first, sparing the player's own.
    if (dm().tutorShields() > 0) {
        dm().setTutorShields(dm().tutorShields() - 1);
    } else if (dm().pwShieldsCount() > 0) {
        dm().setPwShieldsCount(dm().pwShieldsCount() - 1);
    } else {
        return false;
    }
    return true;
}

void Powerups::StartShieldCooldown() {
    shieldCooldown_ = {dm().pwShieldCooldown()};
    if (RunHud* hud = gc().hud()) hud->BlockShieldButton();
}

std::size_t Powerups::zonePaletteEntry() const {
    if (!gc().arcade()) return Palette::EntryOfStage(gc().stageIndex());
    // A new zone's pair is moved to the end of the list even during a freeze, so thawing shows the
    // current zone's colours. Zone 0 has drawn none, and entry 0 never moves because the draw
    // starts at 1.
    return gc().zones.currentZone() == 0 ? 0 : gc().palette.pairs().size() - 1;
}

}  // namespace vorl
