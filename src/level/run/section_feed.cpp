/*
 * Keeps the shaft ahead of the hero filled by choosing section records and handing their tiles to
 * the level loader. `Step` asks for a section when the built part runs short,
 * `CalculateNextGameSection` picks it from `count_`, the position in the zone's cycle, and
 * `AddGameSection` queues it and moves the count on. Timers mark special sections as due, and an
 * ordinary slot that may hold one uses the mark up. `EnterZone` sets the mix that the other
 * ordinary slots draw from.
 */
#include "level/run/section_feed.h"

#include "data/data_manager.h"
#include "engine/core/random.h"
#include "level/builder/level_loader.h"
#include "level/run/game_controller.h"

namespace vorl {
namespace {

/// The records of `SectionType::Begin`.
constexpr int kOpenShaft = 0;
constexpr int kZoneExit = 1;
constexpr int kFirstZoneOpening = 2;

/// Open shaft lies under the hero's start, and fills the flight from a zone's exit to the next.
constexpr int kShaftSectionsAtStart = 3;
constexpr int kShaftSectionsBetweenZones = 19;
constexpr float kLookAhead = 20 * kTileSize;

/// The share of a kind's records, those used last, that is left out of a draw.
constexpr float kRecentShare = 0.3f;
constexpr float kRecentEntranceShare = 0.2f;
/// A bonus entrance keeps this many sections from its zone's start and from its exit.
constexpr int kEntranceMarginBelow = 4;
constexpr int kEntranceMarginAbove = 3;
constexpr int kSectionsAfterBonus = 2;
/// One in this many ordinary sections has no enemies.
constexpr int kPeacefulOdds = 10;

}  // namespace

void SectionFeed::EnterZone(int zone, bool withPlatforms) {
    chances_ = dm().zoneSectionChances(zone);
    kinds_ = {SectionType::Easy,    SectionType::Spikes, SectionType::Bats,
              SectionType::Cannons, SectionType::Fishes, SectionType::Hard};
    const int hardest = static_cast<int>(kinds_.size()) - 1;
    // Easy and Hard keep the first and last place; the four kinds between them are shuffled, so a
    // middle place in `chances_` can mean another kind after each call.
    for (int i = 1; i < hardest; ++i) std::swap(kinds_.at(i), kinds_.at(Random::Range(i, hardest)));

    if (withPlatforms && !platforms.cooldown.running()) Arm(SectionType::Platforms);
    if (tramplins.idle()) Arm(SectionType::Tramplins);
    if (portals.idle()) Arm(SectionType::Portals);
}

void SectionFeed::RestartCount() {
    count_ = 0;
    inZone_ = dm().SectionsCountInZone(gc().zones.currentZone());
}

void SectionFeed::GenerateFirstSections() {
    for (int i = 0; i < kShaftSectionsAtStart; ++i) Queue({SectionType::Begin, kOpenShaft});
    RestartCount();
    for (int i = kShaftSectionsAtStart; i < kSectionsOnScreen; ++i) AddGameSection(false);
}

void SectionFeed::Step() {
    const float top = gc().levelLoader().sectionOffset().y;
    if (top - gc().player->position().y < kLookAhead) AddGameSection(false);
}

void SectionFeed::UpdateTimers() {
    for (Feature* feature : {&bonusEntrance, &platforms, &tramplins, &portals}) {
        // Stays set until a section uses it, so a cooldown that ends during open shaft or a bonus
        // is not lost.
        if (feature->cooldown.Tick()) feature->due = true;
    }
}

// With 10 sections in the zone, count 0 is the opening, 1 to 9 are ordinary, 10 is the exit and 11
// to 29 are open shaft, after which the count restarts. Bonus sections interrupt this cycle.
SectionIndex SectionFeed::CalculateNextGameSection() {
    if (gc().bonusZones.generateBonusSections()) return gc().bonusZones.NextSection();
    if (count_ == 0) return DrawSection(SectionType::Begin, kFirstZoneOpening, 0);
    if (count_ < inZone_) return DrawOrdinarySection();
    if (count_ > inZone_) return {SectionType::Begin, kOpenShaft};

    SectionIndex exit(SectionType::Begin, kZoneExit);
    exit.inverted = Random::Range(0, 2) == 0;
    return exit;
}

SectionIndex SectionFeed::GetRandomSectionIndexOfType(SectionType sType, int fromIndex,
                                                      float cooldownValue, bool inverted) const {
    const int count = dm().SectionsCountOfType(sType);
    // Without a record to draw from, open shaft keeps the climb going.
    if (count <= fromIndex) return {SectionType::Begin, kOpenShaft};

    // A drawn record moves to the back, so the tail holds those used last. Of 10 records with a
    // share of 0.3, the draw covers 0 to 6, and the chosen one is returned as 9. Records below
    // `fromIndex` keep their places, which the fixed `Begin` indices rely on.
    const auto recent = static_cast<int>(static_cast<float>(count) * cooldownValue);
    dm().MoveSectionOfTypeBack(sType, Random::Range(fromIndex, count - recent));
    SectionIndex section(sType, count - 1);
    section.inverted = inverted;
    return section;
}

SectionIndex SectionFeed::DrawSection(SectionType type, int fromIndex, float recentShare) const {
    const bool inverted = Random::Value() > 0.5f;
    return GetRandomSectionIndexOfType(type, fromIndex, recentShare, inverted);
}

void SectionFeed::AddGameSection(const SectionIndex& section) {
    Queue(section);
    if (!gc().bonusZones.generateBonusSections()) {
        if (++count_ > inZone_ + kShaftSectionsBetweenZones) RestartCount();
    } else if (gc().bonusZones.CountSection()) {
        gc().snakes.generateSnakesSections = false;
        // Pulls the count back if it has come too near the exit: in a zone of 12 it becomes at
        // most 10, which leaves two more sections before the exit. The floor of 1 keeps a short
        // zone from opening again.
        count_ = std::min(count_, std::max(inZone_ - kSectionsAfterBonus, 1));
    }
}

void SectionFeed::AddGameSection(bool forceInvert) {
    SectionIndex section = CalculateNextGameSection();
    section.inverted = section.inverted || forceInvert;
    AddGameSection(section);
}

SectionIndex SectionFeed::DrawOrdinarySection() {
    if (gc().snakes.generateSnakesSections) return DrawSection(SectionType::Snake, 0, kRecentShare);

    for (const SectionType type :
         {SectionType::Platforms, SectionType::Tramplins, SectionType::Portals}) {
        // One due feature is used per section; the others keep their flag for later ones.
        if (!std::exchange(feature(type).due, false)) continue;
        Arm(type);
        return DrawSection(type, 0, kRecentShare);
    }

    const bool roomForBonus =
        count_ >= kEntranceMarginBelow && count_ < inZone_ - kEntranceMarginAbove;
    // The room is tested first, so a due entrance outside the margins keeps its flag.
    if (roomForBonus && std::exchange(bonusEntrance.due, false)) {
        return DrawSection(SectionType::BonusEnter, 0, kRecentEntranceShare);
    }

    // `chances_` holds places in `kinds_`, and a repeated place is drawn more often. An empty list
    // falls back to Easy.
    const int place =
        chances_.empty() ? 0 : chances_[Random::Range(0, static_cast<int>(chances_.size()))];
    SectionIndex section = DrawSection(kinds_.at(place), 0, kRecentShare);
    section.removeEnemies = Random::Range(0, kPeacefulOdds) == 0;
    return section;
}

void SectionFeed::Arm(SectionType type) {
    const int zone = gc().zones.currentZone();
    float& left = feature(type).cooldown.left;
    if (type == SectionType::Platforms) {
        left = DrawCooldown(dm().platformsCooldown(zone), dm().platformsCooldownVar(zone));
    } else if (type == SectionType::Tramplins) {
        left = DrawCooldown(dm().tramplinsCooldown(zone), dm().tramplinsCooldownVar(zone));
    } else {
        left = DrawCooldown(dm().portalsCooldown(zone), dm().portalsCooldownVar(zone));
    }
}

SectionFeed::Feature& SectionFeed::feature(SectionType type) {
    if (type == SectionType::Platforms) return platforms;
    return type == SectionType::Tramplins ? tramplins : portals;
}

void SectionFeed::Queue(const SectionIndex& section) const {
    const Tiles& tiles = dm().SectionInfo(section);
    const bool pipes = section.sectionType() == SectionType::BonusPipes;
    // The last pipe section already wears the zone's own walls.
    const bool bonusWalls = pipes && !gc().bonusZones.atLastSection();
    gc().levelLoader().AddTiles({
        .tiles = tiles,
        .wallsIndex = bonusWalls ? kBonusWallStyle : gc().zones.wallActiveIndex(),
        .inverted = section.inverted,
        .removeEnemies = section.removeEnemies,
        .width = kSectionWidth,
        .height = static_cast<int>(tiles.size()) / kSectionWidth,
        .bonusSection = pipes || section.sectionType() == SectionType::BonusRun,
    });
}

}  // namespace vorl
