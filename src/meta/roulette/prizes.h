#pragma once

#include <vector>

#include "data/records/roulette_sector_info.h"

namespace vorl {

class DataManager;
struct Sprite;

/// One entry for each sector. A remote list that is too short, or that has an unknown type or a
/// negative value, gives way to the built-in one.
std::vector<RouletteSectorInfo> WheelContent(const DataManager& dm);

/// What a closed box turns out to hold. The type `Prize` then stands for a mask.
RouletteSectorInfo DrawFromBox(const DataManager& dm, int boxValue);

/// The number that the player is told: coins, not their units.
int PrizeAmount(const DataManager& dm, RouletteSectorInfo prize);

/// Coins are added without telling the counters, which catch up when the prize is claimed.
void GrantPrize(DataManager& dm, RouletteSectorInfo prize);

/// The picture of a box, of energy, or of so many shields.
const Sprite* ItemSprite(RouletteSectorInfo item);

}  // namespace vorl
