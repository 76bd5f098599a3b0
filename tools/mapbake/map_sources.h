#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/maps/map_grid.h"
#include "data/maps/section_index.h"

namespace vorl {

/// A map, and the place that its file gives it in the game.
struct MapSource {
    bool isStage() const { return !kind; }
    /// Such as "stage 7" or "easy 3".
    std::string Name() const;

    std::filesystem::path file;
    /// Nothing for a story stage.
    std::optional<SectionType> kind;
    /// The stage's number, or the section's position within its kind. -1 for a stage in the
    /// making, whose file is not named by a number.
    int index = -1;
    MapGrid grid;
};

/// The name of the kind's source file, such as "bonus_run".
std::string_view SectionKindName(SectionType kind);

/// A file that is named after a kind holds that kind's sections; any other holds one stage.
std::vector<MapSource> ReadMapFile(const std::filesystem::path& file);

/// stages/00.map, 01.map and so on, then sections/<kind>.map. A file that fits neither throws.
std::vector<MapSource> ReadMapFolder(const std::filesystem::path& folder);

}  // namespace vorl
