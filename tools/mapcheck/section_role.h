#pragma once

#include <vector>

#include "data/maps/section_index.h"
#include "mapcheck/grid.h"

namespace vorl {

inline constexpr int kJoinColumn = 6;

/// What a section's place in its kind's list asks of it.
enum class SectionRole { Ordinary, Shaft, ZoneExit, ZoneStart, PipesStart, PipesEnd, WindRun };

SectionRole RoleOf(SectionType kind, int index);

/// A flight into a section, from just outside it.
struct Entry {
    Cell start;
    Cell direction;
};

/// The ways in from the section before, the main one first.
std::vector<Entry> EntriesOf(SectionRole role);

/// Reports the cells of a row that differ from `pattern`: '#' is solid, '.' open, '?' either.
void CheckRow(const StageInfo& map, int row, std::string_view pattern, std::string_view what,
              Breaches& breaches);

inline constexpr std::string_view kJoinRow = "######.######";
inline constexpr std::string_view kClosedRow = "#############";

}  // namespace vorl
