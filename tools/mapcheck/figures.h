#pragma once

#include <string>

#include "mapbake/map_sources.h"

namespace vorl {

/// A line with the map's size, pickups, full run and mechanics, and one with that run's swipes.
std::string DescribeFigures(const MapSource& source);

/// The map beside a copy that shows where the hero can go: 'O' a resting place, '!' one from which
/// it cannot finish, '.' a lane, '~' a threatened lane, '?' a pickup on no lane.
std::string DrawLanes(const MapSource& source);

}  // namespace vorl
