/*
 * Reads map files and works out from folder and file name what each map is. The stem of a file
 * decides between a section kind and a stage; ReadMapFile applies that to one file, and
 * ReadMapFolder adds the rules on which file may lie in which folder. The resulting list has the
 * stages first, in order of number, then the sections file by file. Names that fit nothing end in
 * a MapError that starts with the path.
 */
#include "mapbake/map_sources.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <set>

#include <fmt/format.h>

#include "bake/source.h"
#include "data/maps/map_error.h"
#include "data/maps/map_records.h"
#include "engine/core/keyed_table.h"

namespace vorl {
namespace {

namespace fs = std::filesystem;

/// The stem of each kind's map file.
constexpr std::array<Keyed<SectionType, std::string_view>, kSectionTypeCount> kKindNames{{
    {SectionType::Begin, "begin"},
    {SectionType::Easy, "easy"},
    {SectionType::Spikes, "spikes"},
    {SectionType::Bats, "bats"},
    {SectionType::Cannons, "cannons"},
    {SectionType::Fishes, "fishes"},
    {SectionType::Platforms, "platforms"},
    {SectionType::Tramplins, "tramplins"},
    {SectionType::Hard, "hard"},
    {SectionType::Portals, "portals"},
    {SectionType::BonusEnter, "bonus_enter"},
    {SectionType::BonusRun, "bonus_run"},
    {SectionType::Snake, "snake"},
    {SectionType::Tutorial, "tutorial"},
    {SectionType::BonusPipes, "bonus_pipes"},
}};
// SectionKindName uses the enum's number as an index, so an entry out of order would give a kind
// the name of another.
static_assert(InKeyOrder(kKindNames, kSectionTypeCount));

std::optional<SectionType> KindOf(const fs::path& file) {
    const auto entry = std::ranges::find(kKindNames, file.stem().string(),
                                         &Keyed<SectionType, std::string_view>::value);
    if (entry == kKindNames.end()) return std::nullopt;
    return entry->key;
}

// Directory iteration has no defined order; the sorted set makes the result the same on every run.
std::set<fs::path> MapFilesIn(const fs::path& folder) {
    std::set<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".map") files.insert(entry.path());
    }
    return files;
}

[[noreturn]] void Fail(const fs::path& file, std::string_view what) {
    throw MapError(fmt::format("{}: {}", file.string(), what));
}

}  // namespace

std::string MapSource::Name() const {
    if (index < 0) return file.stem().string();
    return fmt::format("{} {}", kind ? SectionKindName(*kind) : "stage", index);
}

std::string_view SectionKindName(SectionType kind) {
    return kKindNames.at(static_cast<int>(kind)).value;
}

std::vector<MapSource> ReadMapFile(const fs::path& file) {
    const std::optional<SectionType> kind = KindOf(file);
    std::vector<MapSource> maps;
    for (MapGrid& grid : ParseMapGrids(Source::Read(file).text, file.string())) {
        // The size before the insertion is the position, so a kind's sections count from 0.
        maps.push_back({file, kind, static_cast<int>(maps.size()), std::move(grid)});
    }
    // A kind's file may hold any number of maps, even none; the checks below are for stages.
    if (kind) return maps;

    if (maps.size() != 1) Fail(file, "a stage's file holds exactly one map");
    const std::optional<std::uint8_t> number = ParseByte(file.stem().string());
    // Replaces the position 0 that the loop gave to the single map.
    maps.front().index = number ? *number : -1;
    return maps;
}

std::vector<MapSource> ReadMapFolder(const fs::path& folder) {
    std::vector<MapSource> maps;
    for (const fs::path& file : MapFilesIn(folder / "stages")) {
        std::ranges::move(ReadMapFile(file), std::back_inserter(maps));
        // The kind is tested first: a file named after one may have added no maps, and then back()
        // would be another file's map or no map at all.
        if (KindOf(file) || maps.back().index < 0) Fail(file, "a stage is named by its number");
    }
    // Paths sort as text, which puts 10.map before 2.map. This has to happen before the sections
    // are appended, or their positions would mix with the stage numbers.
    std::ranges::sort(maps, {}, &MapSource::index);
    for (const fs::path& file : MapFilesIn(folder / "sections")) {
        if (!KindOf(file)) Fail(file, "there is no such kind of section");
        std::ranges::move(ReadMapFile(file), std::back_inserter(maps));
    }
    return maps;
}

}  // namespace vorl
