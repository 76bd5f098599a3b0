#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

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

    Vec2 origin() const { return origin_; }
    const SectionSettings& settings() const { return settings_; }

    // The grid (section_builder.cpp)

    /// These two return whether the section needed them.
    bool InvertSectionLines();
    bool RemoveEnemies();
    void ProcessPointsAndCoins();

    // A story stage's ambushes (section_ambushes.cpp)

    void ProcessMonkeysAndSnakes();

    // What spans several tiles (section_groups.cpp)

    /// For the light frames before `AddWalls`: has the pool make a share of the walls that it
    /// lacks, since making hundreds at once would stall a frame. Returns whether it made any.
    bool StockWalls() const;
    void AddRotors();
    /// `beyond` holds the edge rows of the sections next to this one that are known. They change
    /// how the walls at the edges look, not which walls are made.
    void AddWalls(SectionEdges beyond = {});
    void AddPortals();
    void AddLightBalls();
    void AddPlatforms();

    // The rest (section_builder.cpp)

    void AddOthersTiles();

    // Where the section meets the sections below and above it (section_joins.cpp)

    /// The bottom row of a section yet to be built, as its walls will be made from it.
    static Tiles BottomRowOf(const SectionSettings& settings);
    /// Whether the section of `settings` that starts at `origin` lies right on this one.
    bool Carries(Vec2 origin, const SectionSettings& settings) const;
    /// After `AddWalls`, as the walls were made from them.
    Tiles BottomRow() const;
    Tiles TopRow() const;
    /// After `AddWalls`: a section has come to lie on this one, and the top walls join it.
    void JoinAbove(Tiles row);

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
    bool openEnds() const { return endlessMode_ && !settings_.bonusSection; }
    /// By the section's own tiles, which decide where walls are made.
    NeighbourMask NeighboursOf(int index) const;

    template <class T = GameSuperObject, class... Prepare>
    T& Place(const Template& recipe, int index, Prepare&&... prepare) const {
        return Spawn<T>(recipe, parent_, PositionOf(index), std::forward<Prepare>(prepare)...);
    }
    void JoinRotor(GameSuperObject& part, int index) const;

    void AddSnake(const SnakeTiles& snake);
    /// By its kind's `LevelKind::place`.
    void AddSingleTile(int index) const;
    void AddBonusHall(int doorIndex) const;

    SceneObject& parent_;
    Vec2 origin_;
    SectionSettings settings_;
    bool endlessMode_;
    SectionGrid grid_;
    /// The grid as `AddWalls` found it, and what it knew of the sections next to it.
    SectionGrid walled_;
    SectionEdges beyond_;
    /// The walls made on the top row, by their tile indexes.
    std::vector<std::pair<int, Handle<WallController>>> topWalls_;
    /// The rotor that each tile of a rotating block belongs to.
    std::unordered_map<int, Handle<RotorController>> rotors_;
};

}  // namespace vorl
