/*
 * Runs a bonus zone from its entrance to its end. Reading the enabled kinds arms an entrance, and
 * a door then opens a random kind in a new column and queues its first section. From there
 * NextSection names what to build and CountSection moves the count on, until deactivation restores
 * the normal climb and may arm another entrance.
 */
#include "level/run/bonus_zones.h"

#include "data/data_manager.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "level/builder/level_loader.h"
#include "level/hero/player_controller.h"
#include "level/run/game_controller.h"

namespace vorl {
namespace {

/// From one shaft's centre line to the next: a hall and a section's width.
constexpr float kColumnDistance = 127 * kTileSize;
/// How far below the hall a zone's first section starts.
constexpr float kWindRunDepth = 3 * kTileSize;
constexpr float kPipesDepth = 6 * kTileSize;
constexpr float kFanHeight = 2.5f * kTileSize;
/// In tiles.
constexpr int kWindRunLane = 3;
constexpr int kPipesLane = 1;

/// The records of both bonus kinds. Only the wind run has a calm one.
constexpr int kFirstRecord = 0;
constexpr int kLastRecord = 1;
constexpr int kCalmRecord = 2;
constexpr float kRecentShare = 0.5f;

/// The zone's place in the remote list of section counts.
int SettingIndex(BonusZone zone) {
    // None has no place in the list, so WindRun (1) maps to 0 and Pipes (2) to 1.
    return static_cast<int>(zone) - 1;
}

}  // namespace

void BonusZones::ReadAvailableBonusZones() {
    available_.clear();
    for (const BonusZone zone : {BonusZone::WindRun, BonusZone::Pipes}) {
        if (dm().IsBonusZoneEnabled(SettingIndex(zone))) available_.push_back(zone);
    }
    if (!available_.empty()) ArmEntrance();
}

void BonusZones::CreateBonusZone(const SceneObject& door) {
    // A door does nothing while a zone is active, and the empty check protects the random pick
    // below.
    if (active_ != BonusZone::None || available_.empty()) return;
    gc().zones.BeginPassage();
    active_ = available_[Random::Range(0, static_cast<int>(available_.size()))];

    const bool onTheLeft = door.localPosition().x <= gc().camera.centreLine();
    const float shift = onTheLeft ? -kColumnDistance : kColumnDistance;
    // SlideTo changes centreLine() at once, while the camera itself is still on its way. The fan
    // placed below therefore lands in the new column, and the shift must be worked out before this
    // call.
    gc().camera.SlideTo(gc().camera.centreLine() + shift);

    const bool windRun = active_ == BonusZone::WindRun;
    const float floor = door.position().y - (windRun ? kWindRunDepth : kPipesDepth);
    if (windRun) StartWindRun({gc().camera.centreLine(), floor});
    LevelLoader& loader = gc().levelLoader();
    // The x moves on from the loader's current offset, but the y is replaced by the zone's own
    // floor.
    loader.setSectionOffset({loader.sectionOffset().x + shift, floor});
    gc().lavaFlow.Retreat();

    // NextSection depends on these counters, so they are set before the first section is added.
    generating_ = true;
    queued_ = 0;
    lastSection_ = dm().SectionsCountInBonusZone(SettingIndex(active_));
    gc().sections.AddGameSection(onTheLeft);
}

void BonusZones::CloseZoneWithBricks(float positionY) const {
    if (active_ == BonusZone::None) return;
    // The lane depends on active_, so the bricks must be laid before DeactivateBonusZone clears
    // it.
    gc().zones.LayBricks(active_ == BonusZone::WindRun ? kWindRunLane : kPipesLane, positionY);
}

void BonusZones::DeactivateBonusZone() {
    active_ = BonusZone::None;
    gc().playerController->setRunning(false);
    gc().eolo->setActive(false);
    gc().zones.CalmWind();
    gc().ActivateLava(true);
    // Starting from 2, the first zone's end arms another entrance and the second's does not.
    if (--zonesLeft_ > 0) ArmEntrance();
}

SectionIndex BonusZones::NextSection() const {
    // For a wind run with lastSection_ at 5, counts 0 and 1 give the first and calm records, 2 and
    // 3 are drawn from the middle ones, 4 is calm again and 5 is the last record. A count of 6
    // falls back to Begin.
    if (active_ == BonusZone::None || queued_ > lastSection_) return {SectionType::Begin, 0};

    const bool windRun = active_ == BonusZone::WindRun;
    const SectionType type = windRun ? SectionType::BonusRun : SectionType::BonusPipes;
    if (queued_ == 0) return {type, kFirstRecord};
    if (queued_ == lastSection_) return {type, kLastRecord};
    if (windRun && (queued_ == 1 || queued_ == lastSection_ - 1)) return {type, kCalmRecord};
    const int firstMiddle = (windRun ? kCalmRecord : kLastRecord) + 1;
    return gc().sections.DrawSection(type, firstMiddle, kRecentShare);
}

bool BonusZones::CountSection() {
    // lastSection_ is an index, not a count: at 5, the sixth call raises queued_ to 6 and returns
    // true.
    generating_ = ++queued_ <= lastSection_;
    return !generating_;
}

void BonusZones::ArmEntrance() const {
    const RunTuning& tuning = gc().tuning;
    gc().sections.bonusEntrance.cooldown = {
        DrawCooldown(tuning.zoneBonusCooldown, tuning.zoneBonusCooldownVar)};
}

void BonusZones::StartWindRun(Vec2 floor) const {
    SceneObject& fan = *gc().eolo;
    fan.setLocalPosition({floor.x, floor.y + kFanHeight});
    fan.setActive(true);
    fan.Get<SpriteRenderer>().color = gc().activeColor();
    gc().playerController->setRunning(true);
    gc().zones.RaiseWind({floor.x, gc().cTransform().position().y}, 1, kWindRunLane);
}

}  // namespace vorl
