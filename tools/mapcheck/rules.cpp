/*
 * Turns broken rules into printable lines, for one map or for a set. `CheckMap` picks the stage or
 * the section rules, and `Describe` gives each breach its place in the file. `CheckSet` looks for
 * copies and, for a complete set, also counts the stages, the sections and the mechanics that
 * `MechanicsOf` finds. An empty result means that no breach was found.
 */
#include "mapcheck/rules.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/maps/level_tile_type.h"
#include "data/maps/map_error.h"

namespace vorl {
namespace {

constexpr int kStages = 60;
constexpr int kStagesPerMechanic = 3;
/// A stage whose walls agree with another's on this share of the cells is a reshuffle of it.
constexpr float kStageLikeness = 0.92f;

// The fewest sections of each kind. More are welcome, whereas a stage number must be there exactly
// once.
constexpr std::pair<SectionType, int> kSectionCounts[] = {
    {SectionType::Begin, 7},    {SectionType::Easy, 16},      {SectionType::Spikes, 8},
    {SectionType::Bats, 8},     {SectionType::Cannons, 8},    {SectionType::Fishes, 8},
    {SectionType::Hard, 8},     {SectionType::Platforms, 5},  {SectionType::Tramplins, 5},
    {SectionType::Portals, 5},  {SectionType::Snake, 5},      {SectionType::BonusEnter, 3},
    {SectionType::BonusRun, 9}, {SectionType::BonusPipes, 7},
};

constexpr std::string_view kLava = "lava";

/// Starts as a compiler's message does, so that an editor can jump to the cell.
std::string Describe(const MapSource& source, const Breach& breach) {
    const int line = source.grid.firstLine + source.grid.map.height - 1 - breach.cell.y;
    return fmt::format("{}:{}:{}: {}, row {}, column {}: {}", source.file.string(), line,
                       breach.cell.x + 1, source.Name(), breach.cell.y, breach.cell.x, breach.what);
}

/// Sections are small and share their outline, so only the very same tiles make a copy.
bool Repeats(const MapSource& source, const StageInfo& other) {
    const StageInfo& map = source.grid.map;
    if (map.width != other.width || map.height != other.height) return false;
    if (!source.isStage()) return map.tiles == other.tiles;
    int alike = 0;
    // Only solid or not counts, so exchanging one open tile for another doesn't make a stage new.
    // Of 1000 cells, 930 that agree make a repeat and 900 don't.
    for (std::size_t i = 0; i < map.tiles.size(); ++i)
        alike += IsSolid(map.tiles[i]) == IsSolid(other.tiles[i]) ? 1 : 0;
    return static_cast<float>(alike) >= kStageLikeness * static_cast<float>(map.tiles.size());
}

void CheckRepeats(std::span<const MapSource> maps, std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < maps.size(); ++i) {
        StageInfo mirrored = maps[i].grid.map;
        // Works in place, hence the copy of the whole map above.
        MirrorTiles(mirrored.tiles, mirrored.width);
        // Meets each pair once and names the later map as the copy.
        for (const MapSource& later : maps.subspan(i + 1)) {
            if (Repeats(later, maps[i].grid.map) || Repeats(later, mirrored)) {
                lines.push_back(Describe(later, {{0, 0}, "a copy or mirror of " + maps[i].Name()}));
            }
        }
    }
}

void CheckCounts(std::span<const MapSource> maps, std::vector<std::string>& lines) {
    for (int number = 0; number < kStages; ++number) {
        const auto found = std::ranges::count_if(
            maps, [&](const MapSource& map) { return map.isStage() && map.index == number; });
        if (found != 1) lines.push_back(fmt::format("stage {} is there {} times", number, found));
    }
    for (const auto& [kind, needed] : kSectionCounts) {
        // A map without a kind isn't counted, as an empty optional differs from any filled one.
        const auto found = std::ranges::count(maps, std::optional(kind), &MapSource::kind);
        if (found < needed)
            lines.push_back(
                fmt::format("{} sections: {} of {}", SectionKindName(kind), found, needed));
    }
}

void CheckCoverage(std::span<const MapSource> maps, std::vector<std::string>& lines) {
    std::map<std::string_view, int> uses{{kLava, 0}};
    for (const TileKind& kind : TileKinds()) {
        // The zero gives a mechanic that no stage uses an entry too; without it, the loop at the
        // end would pass over it in silence.
        if (!kind.mechanic.empty()) uses[kind.mechanic] = 0;
    }
    for (const MapSource& source : maps) {
        if (!source.isStage()) continue;
        for (const std::string_view name : MechanicsOf(source.grid.map)) ++uses[name];
    }
    for (const auto& [name, count] : uses) {
        if (count < kStagesPerMechanic)
            lines.push_back(
                fmt::format("{}: in {} stages, fewer than {}", name, count, kStagesPerMechanic));
    }
}

}  // namespace

std::vector<std::string> CheckMap(const MapSource& source) {
    const StageInfo& map = source.grid.map;
    Breaches breaches;
    try {
        breaches = source.isStage() ? CheckStage(map, source.index)
                                    : CheckSection(map, *source.kind, source.index);
    } catch (const MapError& error) {
        // A map that can't be judged becomes a breach and doesn't stop the run. `breaches` is
        // still empty here, so the error is its only entry, put at the bottom left cell for want
        // of a better one.
        breaches.push_back({{0, 0}, error.what()});
    }
    std::vector<std::string> lines;
    for (const Breach& breach : breaches) {
        std::string line = Describe(source, breach);
        // The same breach can be found more than once, as when a section is tried in several
        // forms. Each text is kept once, in the order found.
        if (std::ranges::find(lines, line) == lines.end()) lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::string> CheckSet(std::span<const MapSource> maps, bool complete) {
    std::vector<std::string> lines;
    CheckRepeats(maps, lines);
    // A few files named by hand can't make up a whole set, so these checks run only on request.
    if (complete) {
        CheckCounts(maps, lines);
        CheckCoverage(maps, lines);
    }
    return lines;
}

std::vector<std::string_view> MechanicsOf(const StageInfo& map) {
    std::vector<std::string_view> names;
    for (const TileKind& kind : TileKinds()) {
        // Compares addresses, so `KindOf` must point into the very table that `TileKinds` gives
        // and not to a copy.
        const auto ofKind = [&](LevelTileType tile) { return KindOf(tile) == &kind; };
        if (!kind.mechanic.empty() && std::ranges::any_of(map.tiles, ofKind))
            names.push_back(kind.mechanic);
    }
    // Lava is a speed of the map and not a tile, so the loop above can't find it.
    if (map.lavaSpeed > 0) names.push_back(kLava);
    return names;
}

}  // namespace vorl
