/*
 * Works on a section's tiles alone, before they become scene objects: rerolls coins, strips
 * enemies, reads rows, finds which cells around a tile are solid and groups joined tiles. One
 * breadth-first flood serves both rotors and platforms, each with its own test for what belongs.
 * Cutting platforms empties their tiles, so a pass that needs them must read the grid first.
 */
#include "level/builder/section_grid.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/random.h"

namespace vorl {
namespace {

using Tile = LevelTileType;

constexpr std::array<glm::ivec2, 4> kSides{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

/// `otherwise` for a power-up that has no pickup.
Tile PickupTile(Powerup powerup, Tile otherwise) {
    switch (powerup) {
        case Powerup::CoinAddict: return Tile::PowerupCoinAddict;
        case Powerup::Freeze: return Tile::PowerupFreeze;
        case Powerup::Magnet: return Tile::PowerupMagnet;
        case Powerup::ScoreBooster: return Tile::PowerupScoreBoost;
        default: return otherwise;
    }
}

}  // namespace

SectionGrid::SectionGrid(const SectionSettings& settings)
    : tiles(settings.tiles), width_(settings.width), height_(settings.height) {
    // Pads a short list and cuts a long one, so that IndexOf stays in range for each cell that
    // Contains accepts.
    tiles.resize(static_cast<std::size_t>(width_) * height_);
}

void SectionGrid::RemoveEnemies() {
    std::ranges::transform(tiles, tiles.begin(), TileWithoutEnemy);
}

void SectionGrid::ProcessPointsAndCoins(float coinChance, int& dotsToCoinsCount,
                                        Powerup& addPowerup) {
    std::vector<Tile*> coinPlaces;
    for (Tile& tile : tiles) {
        if (tile != Tile::Coin && tile != Tile::Dot) continue;
        // Noted before the tile is rewritten, so a coin that turns into a dot below can still give
        // its place to the power-up. Dots made into coins are no candidates.
        if (tile == Tile::Coin) coinPlaces.push_back(&tile);
        if (dotsToCoinsCount > 0) {
            --dotsToCoinsCount;
            tile = Tile::Coin;
        } else if (tile == Tile::Coin && Random::Value() >= coinChance) {
            tile = Tile::Dot;
        }
    }

    if (coinPlaces.empty() || addPowerup == Powerup::Undefined) return;
    Tile& place = *coinPlaces[Random::Range(0, static_cast<int>(coinPlaces.size()))];
    // The power-up is used up even if it has no pickup; the tile then keeps its value.
    place = PickupTile(std::exchange(addPowerup, Powerup::Undefined), place);
}

Tiles SectionGrid::Row(int row) const {
    if (row < 0 || row >= height_) return {};
    const auto start = tiles.begin() + IndexOf({0, row});
    return {start, start + width_};
}

NeighbourMask SectionGrid::CalculateNeighboursForIndex(int tIndex, bool openEnds,
                                                       const SectionEdges& beyond) const {
    const glm::ivec2 own = CellOf(tIndex);
    const auto solid = [&](glm::ivec2 cell) {
        if (cell.x < 0 || cell.x >= width_) return true;
        if (Contains(cell)) return IsTileWall(tiles[IndexOf(cell)]);
        const Tiles& edge = cell.y < 0 ? beyond.below : beyond.above;
        // An edge row of another width, such as the empty one, is passed over because its columns
        // would not line up.
        if (std::ssize(edge) == width_) return IsTileWall(edge[cell.x]);
        // Only the cell straight above or below a tile in an outer column counts, so the side
        // walls run on and the way between them stays open.
        if (openEnds) return cell.x == own.x && (own.x == 0 || own.x == width_ - 1);
        return IsTileWall(tiles[IndexOf({cell.x, own.y})]);
    };

    NeighbourMask mask{};
    for (int i = 0; i < static_cast<int>(mask.size()); ++i) {
        // Entries run along the rows from the bottom left: 0 is the cell at (-1, -1), 5 the one at
        // (1, 0) and 8 the one at (1, 1). Self stays 0.
        if (i != Neighbour::Self) mask.at(i) = solid(own + glm::ivec2(i % 3 - 1, i / 3 - 1));
    }
    return mask;
}

std::vector<int> SectionGrid::CountRotorParts(int index) const {
    std::vector<int> parts = Flood(index, IsTileRotorPart);
    // The flood puts its start first, and that is the rotor itself.
    parts.erase(parts.begin());
    return parts;
}

std::vector<int> SectionGrid::FindBrickNeighbours(int index) const {
    return Flood(index, [code = tiles[index]](Tile tile) { return tile == code; });
}

std::vector<PlatformShape> SectionGrid::CutPlatforms() {
    std::vector<PlatformShape> platforms;
    for (int index = 0; index < size(); ++index) {
        if (IsTilePlatform(tiles[index])) platforms.push_back(CutPlatform(index));
    }
    return platforms;
}

bool SectionGrid::Contains(glm::ivec2 cell) const {
    return cell.x >= 0 && cell.x < width_ && cell.y >= 0 && cell.y < height_;
}

template <class Predicate>
std::vector<int> SectionGrid::Flood(int start, Predicate belongs) const {
    std::vector<int> region{start};
    std::vector<bool> taken(tiles.size());
    taken[start] = true;
    // `region` doubles as the queue. It is walked by index because push_back may reallocate it.
    for (std::size_t next = 0; next < region.size(); ++next) {
        for (const glm::ivec2 side : kSides) {
            const glm::ivec2 cell = CellOf(region[next]) + side;
            if (!Contains(cell) || taken[IndexOf(cell)] || !belongs(tiles[IndexOf(cell)])) continue;
            // Marked when queued, not when visited, so that a tile reached from two sides enters
            // once.
            taken[IndexOf(cell)] = true;
            region.push_back(IndexOf(cell));
        }
    }
    return region;
}

PlatformShape SectionGrid::CutPlatform(int start) {
    glm::ivec2 low = CellOf(start);
    glm::ivec2 high = low;
    for (const int brick : FindBrickNeighbours(start)) {
        low = glm::min(low, CellOf(brick));
        high = glm::max(high, CellOf(brick));
    }

    // The corner belongs to the box and need not be a brick. At width 5, bricks 7, 11 and 12 lie
    // at (2, 1), (1, 2) and (2, 2): the corner is (1, 1), index 6, and the rows from the bottom
    // are {0, 1} and {1, 1}.
    PlatformShape platform{.corner = IndexOf(low), .code = tiles[start]};
    for (int y = low.y; y <= high.y; ++y) {
        auto& row = platform.bricks.emplace_back();
        for (int x = low.x; x <= high.x; ++x) {
            Tile& tile = tiles[IndexOf({x, y})];
            row.push_back(IsTilePlatform(tile));
            // Emptied here, so that the scan in CutPlatforms does not start a second platform from
            // it.
            if (IsTilePlatform(tile)) tile = Tile::None;
        }
    }
    return platform;
}

}  // namespace vorl
