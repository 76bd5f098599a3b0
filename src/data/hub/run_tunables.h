/*
 * Gives a run its numbers, read from the settings at each call, with no state of its own. Values
 * that vary by zone go through `ZoneInt` and `ZoneFloat`, and the rest are single settings. Only
 * `reviveCost` also depends on the player's progress.
 */
#pragma once

#include <vector>

#include "data/r_settings.h"

namespace vorl {

/// The numbers that shape a run. Zones count from 0, and a list's last entry holds for all later
/// zones. A cooldown is its base plus a random share of its `Var`, in seconds.
class RunTunables {
public:
    // Computed from a start and a step rather than a list, so no last entry stops it from
    // changing.
    int SectionsCountInZone(int zoneIndex) const;
    // Looks at the zone's own entry, which must be above 0.
    bool IsBonusZoneEnabled(int bonusZoneIndex) const;
    // Holds the last entry for later zones, so a positive count does not prove that the zone is
    // enabled.
    int SectionsCountInBonusZone(int bonusZoneIndex) const;
    /// The section kinds 0 to 5, each as often as its weight: draw one entry uniformly.
    std::vector<int> zoneSectionChances(int zoneIndex) const;

    // Minimum and maximum come from separate lists, which may differ in length. Minimums 1, 2 and
    // maximums 3, 4, 5 give zone 2 the pair 2 and 5. Nothing here checks their order.
    int snakesCountMin(int zone) const { return ZoneInt(R::SnakesCountMin, zone); }
    int snakesCountMax(int zone) const { return ZoneInt(R::SnakesCountMax, zone); }
    int snakeCyclesMin(int zone) const { return ZoneInt(R::SnakeCyclesMin, zone); }
    int snakeCyclesMax(int zone) const { return ZoneInt(R::SnakeCyclesMax, zone); }
    int snakeOffsetMin(int zone) const { return ZoneInt(R::SnakeOffsetMin, zone); }
    int snakeOffsetMax(int zone) const { return ZoneInt(R::SnakeOffsetMax, zone); }
    // The caller makes the draw: a base of 4 with a `Var` of 2 means 4 to 6 seconds.
    float snakeCooldown(int zone) const { return ZoneFloat(R::SnakeCooldown, zone); }
    float snakeCooldownVar(int zone) const { return ZoneFloat(R::SnakeCooldownVar, zone); }
    int monkeysCountMin(int zone) const { return ZoneInt(R::MonkeysCountMin, zone); }
    int monkeysCountMax(int zone) const { return ZoneInt(R::MonkeysCountMax, zone); }
    float monkeyCooldown(int zone) const { return ZoneFloat(R::MonkeyCooldown, zone); }
    float monkeyCooldownVar(int zone) const { return ZoneFloat(R::MonkeyCooldownVar, zone); }
    float platformsCooldown(int zone) const { return ZoneFloat(R::PlatformsCooldown, zone); }
    float platformsCooldownVar(int zone) const { return ZoneFloat(R::PlatformsCooldownVar, zone); }
    float tramplinsCooldown(int zone) const { return ZoneFloat(R::TramplinsCooldown, zone); }
    float tramplinsCooldownVar(int zone) const { return ZoneFloat(R::TramplinsCooldownVar, zone); }
    float portalsCooldown(int zone) const { return ZoneFloat(R::PortalsCooldown, zone); }
    float portalsCooldownVar(int zone) const { return ZoneFloat(R::PortalsCooldownVar, zone); }
    // One pair for all bonus zones, hence no zone argument.
    float zoneBonusCooldown() const { return R::GetFloat(R::ZoneBonusCooldown); }
    float zoneBonusCooldownVar() const { return R::GetFloat(R::ZoneBonusCooldownVar); }

    float playerSpeed() const { return R::GetFloat(R::PlayerSpeed); }
    float snakeSpeed() const { return R::GetFloat(R::SnakeSpeed); }
    float lavaSpeedInit() const { return R::GetFloat(R::LavaSpeedInit); }
    float lavaSpeedMax() const { return R::GetFloat(R::LavaSpeedMax); }
    float coinChance() const { return R::GetFloat(R::CoinChance); }
    float bonusCoinChance() const { return R::GetFloat(R::BonusCoinChance); }

    /// Free until the tutorial is complete.
    int reviveCost() const;
    float reviveTimeout() const { return R::GetFloat(R::ReviveTimeout); }
    // Only the limit. `RunFields::reviveIndex` holds how many were used.
    int revivesCountStory() const { return R::GetInt(R::RevivesCountStory); }
    /// For an arcade run.
    int revivesCountStages() const { return R::GetInt(R::RevivesCountStages); }

    // The same in every zone, unlike the cooldowns above.
    float powerupCooldown() const { return R::GetFloat(R::PowerupCooldown); }
    float powerupCooldownVar() const { return R::GetFloat(R::PowerupCooldownVar); }
    // The four chances are whole numbers, unlike `coinChance`, and nothing here makes them add up
    // to a fixed total.
    int powerupAddictChance() const { return R::GetInt(R::PowerupAddictChance); }
    int powerupFreezeChance() const { return R::GetInt(R::PowerupFreezeChance); }
    int powerupMagnetChance() const { return R::GetInt(R::PowerupMagnetChance); }
    int powerupScoreChance() const { return R::GetInt(R::PowerupScoreChance); }
    int powerupScoreAdd() const { return R::GetInt(R::PowerupScoreAdd); }

private:
    using R = RSettings;

    // True makes the last entry hold: from 3, 5, 8 zone 1 gets 5 and zone 7 gets 8.
    static int ZoneInt(R::Key key, int zone) { return R::GetInt(key, zone, true); }
    static float ZoneFloat(R::Key key, int zone) { return R::GetFloat(key, zone, true); }
};

}  // namespace vorl
