#pragma once

#include <optional>
#include <string>
#include <vector>

#include "mapcheck/dash_graph.h"

namespace vorl {

using Route = std::vector<Move>;

/// A run from the graph's start that collects every pickup and then finishes; nothing only when
/// there is none. It goes for a near pickup or a low one (under lava always a low one) that leaves
/// the rest within reach, so it is what a player would do and not always the shortest.
std::optional<Route> FindFullRoute(const DashGraph& graph, const StageInfo& map);

int CountDashes(const Route& route);
/// A letter a move: U, L, R, D, or w for a wait.
std::string Swipes(const Route& route);

}  // namespace vorl
