/*
 * Takes an arcade climb from zone to zone. ChangeZone calls off the waves, enters the next zone,
 * picks a wall style and starts a downward wind; at the next landing Arrive stops the wind and
 * lays a floor. The flag zoneChanged links the two, and while a bonus zone is active the floor is
 * left out.
 */
#include "level/run/zones.h"

#include "data/data_manager.h"
#include "engine/core/random.h"
#include "level/builder/level_loader.h"
#include "level/effects/wind_controller.h"
#include "level/hero/player_controller.h"
#include "level/run/game_controller.h"

namespace vorl {
namespace {

/// The first zones have only one of these each; later ones have all three.
enum class Threat { Monkeys, Platforms, Snakes, Count };
constexpr int kGentleZones = 2;

constexpr float kColorChangeDelay = 0.3f;
/// In tiles: the shaft between its two walls, and how far below the hero it is closed.
constexpr int kShaftWidth = kSectionWidth - 2;
constexpr int kFloorDepth = 7;
/// Half the height of a column of wind.
constexpr float kWindReach = 1.42f;

}  // namespace

void Zones::SetZoneIndex(int zoneIndex) {
    // Stored first, because arming the snake timer reads the current zone's numbers.
    currentZone_ = zoneIndex;

    const bool gentle = zoneIndex < kGentleZones;
    // A draw of 1 in zone 0 or 1 brings platforms, and neither the monkey nor the snake timer is
    // armed here.
    const int only = gentle ? Random::Range(0, static_cast<int>(Threat::Count)) : 0;
    const auto has = [&](Threat threat) { return !gentle || only == static_cast<int>(threat); };
    gc().sections.EnterZone(zoneIndex, has(Threat::Platforms));
    if (has(Threat::Monkeys) && !gc().monkeys.monkeyCooldown.running()) gc().monkeys.Arm();
    if (has(Threat::Snakes) && !gc().snakes.snakeCooldown.running()) gc().snakes.Arm();

    if (dm().maxZone() < zoneIndex + 1) dm().setMaxZone(zoneIndex + 1);
}

void Zones::ChangeZone() {
    BeginPassage();
    SetZoneIndex(currentZone_ + 1);

    // The last place is left out of the draw, so a style does not follow itself. Drawing 1 from
    // {1, 2, 3, 4} leaves {1, 4, 3, 2}, with style 2 now current.
    const int drawn = Random::Range(0, static_cast<int>(wallIndexes_.size()) - 1);
    std::swap(wallIndexes_.at(drawn), wallIndexes_.back());
    wallActiveIndex_ = wallIndexes_.back();

    RaiseWind(gc().cTransform().position(), -1, kShaftWidth);
    gc().CallAfter(kColorChangeDelay, [this] {
        // Freeze is asked when the delay has run out, not when the zone changes.
        gc().palette.ChangeActiveColorSet(gc().IsPowerupActive(Powerup::Freeze));
    });
}

void Zones::BeginPassage() {
    gc().monkeys.RemoveMonkeys();
    gc().snakes.RemoveSnakes();
    zoneChanged = true;
}

void Zones::Arrive() {
    // Clearing the flag makes later landings return at once, until the next passage.
    if (!std::exchange(zoneChanged, false)) return;
    CalmWind();
    if (gc().bonusZones.active() != BonusZone::None) return;
    LayBricks(kShaftWidth, gc().player->localPosition().y - kFloorDepth * kTileSize);
}

void Zones::LayBricks(int count, float y) const {
    // Measured between brick centres: 5 bricks span 4 tiles, so the first lies 2 tiles left of the
    // centre line.
    const float halfSpan = static_cast<float>(count - 1) / 2 * kTileSize;
    gc().levelLoader().AddExtraBricks({gc().camera.centreLine() - halfSpan, y}, count, {});
}

void Zones::RaiseWind(Vec2 position, int directionY, int widthInTiles) const {
    SceneObject& wind = *gc().wind;
    wind.setPosition(position);
    wind.setActive(true);
    auto& controller = wind.Get<WindController>();
    controller.directionY = directionY;
    controller.width = static_cast<float>(widthInTiles) * kTileSize;
}

void Zones::CalmWind() const {
    gc().wind->setActive(false);
}

void Zones::MoveWind() const {
    if (!gc().wind->activeSelf()) return;
    Vec2 position = gc().cTransform().position();
    if (gc().bonusZones.active() == BonusZone::WindRun) {
        const Vec2 fan = gc().eolo->position();
        // The centre stays at least half a column above the fan, so the wind does not reach below
        // it.
        position = {fan.x, std::max(position.y, fan.y + kWindReach)};
    }
    gc().wind->setPosition(position);
}

}  // namespace vorl
