#pragma once

#include <span>
#include <string>
#include <vector>

#include "mapbake/map_sources.h"
#include "mapcheck/dash_graph.h"

namespace vorl {

/// Every rule for one map. Each line names the file, the row and the column of a breach.
std::vector<std::string> CheckMap(const MapSource& source);

/// No map repeats another. A `complete` set must also have all its stages and sections, and use
/// every mechanic often enough.
std::vector<std::string> CheckSet(std::span<const MapSource> maps, bool complete);

/// `number` is -1 for a stage that has no place in the story yet.
Breaches CheckStage(const StageInfo& map, int number);
/// Plain, mirrored and without its enemies. Cells are those of the section as it is drawn.
Breaches CheckSection(const StageInfo& map, SectionType kind, int index);
/// The wind run is not played by dashes, and has rules of its own.
Breaches CheckBonusRun(const StageInfo& map, int index);

/// What holds for all maps and can be seen without playing them.
void CheckTiles(const Terrain& terrain, Breaches& breaches);
/// What holds for all maps wherever the hero can go: no trap, no endless flight, no bad landing.
void CheckMoves(const DashGraph& graph, const StageInfo& map, Breaches& breaches);
/// Every pickup lies on one of the lanes.
void CheckPickups(const std::vector<bool>& lanes, const StageInfo& map, Breaches& breaches);

/// The names of the mechanics that a map uses.
std::vector<std::string_view> MechanicsOf(const StageInfo& map);

}  // namespace vorl
