/*
 * Counts down to the next group of monkeys and spawns it spread over nine columns. UpdateTimer
 * rearms the countdown with a fresh draw and asks AddMonkeys for a group around the camera, while
 * direct callers may pass their own size and x. Size, spacing, first column and delay pattern are
 * drawn in that order, each limited by the ones before.
 */
#include "level/run/monkey_waves.h"

#include <array>

#include "data/data_manager.h"
#include "engine/core/random.h"
#include "level/hazards/monkey_controller.h"
#include "level/level_object/level_object_pool.h"
#include "level/level_object/level_search.h"
#include "level/run/game_controller.h"
#include "level/tags.h"

namespace vorl {
namespace {

constexpr int kLargestGroup = 3;
/// A group spreads over this many columns around its x.
constexpr int kColumns = 9;
constexpr int kMiddleColumn = kColumns / 2;
constexpr int kNarrowestSpacing = 3;

/// When each monkey of a group enters, one row a pattern.
constexpr std::array<std::array<float, kLargestGroup>, 5> kMonkeyDelaysVars{{
    {0, 0, 0},
    {0, 0.5f, 0},
    {0.5f, 0, 0.5f},
    {0, 0.5f, 1},
    {1, 0.5f, 0},
}};

/// How many spacings and delay patterns a group of each size chooses from.
struct Formations {
    int spacings;
    int patterns;
};
// A smaller group uses only the first rows of the delay table, so the order of those rows matters:
// a single monkey gets row 0 and enters at once, a pair gets rows 0 to 2.
constexpr std::array<Formations, kLargestGroup> kFormations{{{2, 1}, {6, 3}, {2, 5}}};

}  // namespace

void MonkeyWaves::Arm() {
    const int zone = gc().zones.currentZone();
    monkeyCooldown = {DrawCooldown(dm().monkeyCooldown(zone), dm().monkeyCooldownVar(zone))};
}

void MonkeyWaves::UpdateTimer() {
    const bool zoneEnding = gc().sections.mapSectionsCount() >= gc().sections.mapSectionsInZone();
    if (gc().tuning.disableMonkeys || zoneEnding || gc().IsPowerupActive(Powerup::Freeze)) return;
    // Reached only when nothing holds the wave back, so the countdown keeps its remaining time
    // through a freeze.
    if (!monkeyCooldown.Tick()) return;
    Arm();
    AddMonkeys(0, gc().camera.position().x);
}

void MonkeyWaves::AddMonkeys(int monkeyCount, float offsetX) const {
    if (monkeyCount == 0) {
        const int zone = gc().zones.currentZone();
        monkeyCount = Random::Range(dm().monkeysCountMin(zone), dm().monkeysCountMax(zone) + 1);
    }
    const int count = std::min(monkeyCount, kLargestGroup);
    // A zone's range may draw 0, and the lookup below would then ask for entry -1.
    if (count < 1) return;

    const Formations formations = kFormations.at(count - 1);
    const int spacing = kNarrowestSpacing + Random::Range(0, formations.spacings);
    // The upper bound is exclusive, and the widest spacing still leaves one place. Three monkeys
    // at spacing 4 draw from 0 to 1 - 1, so they stand in columns -4, 0 and 4; a single one may
    // stand anywhere from -4 to 4.
    const int firstColumn = Random::Range(0, kColumns - spacing * (count - 1)) - kMiddleColumn;
    const auto& delays = kMonkeyDelaysVars.at(Random::Range(0, formations.patterns));
    for (int i = 0; i < count; ++i) {
        const float x = offsetX + static_cast<float>(firstColumn + i * spacing) * kTileSize;
        Spawn<MonkeyController>(MonkeyTemplate(), gc().object(), {x, 0},
                                [&](auto& monkey) { monkey.enterDelay = delays.at(i); });
    }
}

void MonkeyWaves::RemoveMonkeys() const {
    for (auto* monkey : FindLevelObjects<MonkeyController>(Tags::kMonkey)) monkey->CancelAttack();
}

}  // namespace vorl
