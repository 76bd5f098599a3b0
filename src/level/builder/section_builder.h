#pragma once

#include <unordered_map>
#include <utility>

#include "level/builder/section_grid.h"
#include "level/level_object/level_object_pool.h"

namespace vorl {

/// One wall of that style, under `parent`.
WallController& AddTileWall(SceneObject& parent, Vec2 tilePosition, const NeighbourMask& neighbours,
                            int wallsIndex);

/// The passes that build one section, to be run in the order they are listed. Each pass that places
/// objects takes their tiles out of the working grid.
class SectionBuilder {
public:
    /// `origin` is the centre of the bottom left tile, in the space of `parent`.
    SectionBuilder(SceneObject& parent, Vec2 origin, SectionSettings settings, bool endlessMode);

    // The grid (section_builder.cpp)

    void InvertSectionLines();
    void RemoveEnemies();
    void ProcessPointsAndCoins();

    // A story stage's ambushes (section_ambushes.cpp)

    void ProcessMonkeysAndSnakes();

    // What spans several tiles (section_groups.cpp)

    /// For the light frames before `AddWalls`: has the pool make a share of the walls that it
    /// lacks, since making hundreds at once would stall a frame.
    void StockWalls() const;
    void AddRotors();
    void AddWalls();
    void AddPortals();
    void AddLightBalls();
    void AddPlatforms();

    // The rest (section_builder.cpp)

    void AddOthersTiles();

private:
    /// In tiles: from a bonus door to the side of the zone that it leads to.
    static constexpr int kHallLength = 114;

    /// The tile indexes of one snake; -1 where the stage has none.
    struct SnakeTiles {
        int trigger = -1;
        int entrance = -1;
        int exit = -1;
    };

    Vec2 PositionOf(int index) const;
    NeighbourMask NeighboursOf(int index) const;

    template <class T = GameSuperObject, class... Prepare>
    T& Place(const Template& recipe, int index, Prepare&&... prepare) const {
        return Spawn<T>(recipe, parent_, PositionOf(index), std::forward<Prepare>(prepare)...);
    }
    void JoinRotor(GameSuperObject& part, int index) const;

    void AddSnake(const SnakeTiles& snake);
    void AddSingleTile(int index) const;
    void AddDirectedTile(int index) const;
    void AddBonusHall(int doorIndex) const;

    SceneObject& parent_;
    Vec2 origin_;
    SectionSettings settings_;
    bool endlessMode_;
    SectionGrid grid_;
    /// The rotor that each tile of a rotating block belongs to.
    std::unordered_map<int, Handle<RotorController>> rotors_;
};

}  // namespace vorl
