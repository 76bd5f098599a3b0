/*
 * Takes queued sections one at a time through the passes of a `SectionBuilder`, giving up the
 * frame between passes unless the hero is about to arrive. `AddTiles` fixes a section's origin and
 * starts one endless routine, which builds the front of the queue and pops it only afterwards.
 * `InitWithSectionOffset` has to come before the first `AddTiles`, since it sets the mode that
 * placing and building read. The last finished builder is kept so that the next section can join
 * its walls to it. Extra bricks bypass the queue and have a reveal routine of their own.
 */
#include "level/builder/level_loader.h"

#include <algorithm>

#include "data/data_manager.h"
#include "engine/render/sprite_renderer.h"
#include "level/effects/effect_templates.h"
#include "level/effects/spawn_effect.h"
#include "level/hero/player_controller.h"
#include "level/pickups/coin_controller.h"
#include "level/run/game_controller.h"

namespace vorl {
namespace {

// In seconds: a section queued while the loader idles may wait this long before its building
// starts.
constexpr float kIdlePoll = 0.06f;
/// A section that a flying hero is this near to is finished within the frame.
constexpr float kUrgentDistance = 10 * kTileSize;

constexpr float kRevealStep = 0.03f;
constexpr int kWallQuarters = 4;

void EnableBrickSprites(const SceneObject& brick, bool enable) {
    // The quarters must be the brick's first four children, each with a renderer.
    for (int i = 0; i < kWallQuarters; ++i) brick.child(i).Get<SpriteRenderer>().setEnabled(enable);
}

void AddBrickEffect(SceneObject& brick) {
    // An extra brick is solid before it shows, so it may be gone by the time its turn comes.
    if (brick.Get<GameSuperObject>().removed()) return;
    SpawnEffect(CreateBrickEffectTemplate(), brick, {}, gc()->activeColor());
}

}  // namespace

void LevelLoader::InitWithSectionOffset(int offsetX, int offsetY) {
    newTilesOffset_ = Vec2(offsetX, offsetY) * kTileSize;
    // A negative stage number stands for endless mode.
    endlessMode_ = dm().activeStage() < 0;
}

void LevelLoader::AddTiles(SectionSettings settings) {
    const auto enter = std::ranges::find(settings.tiles, LevelTileType::Enter);
    if (!endlessMode_ && enter != settings.tiles.end()) {
        const auto index = static_cast<int>(enter - settings.tiles.begin());
        // Replaces any offset set before, so that the start tile lands on the origin. At a width
        // of 10, index 23 is cell (3, 2), and the section starts at (-3, -2) tiles.
        newTilesOffset_ = -Vec2(index % settings.width, index / settings.width) * kTileSize;
    }
    const Vec2 origin = newTilesOffset_;
    // The height has to be read before `settings` is moved into the queue.
    newTilesOffset_.y += static_cast<float>(settings.height) * kTileSize;
    sectionsToAdd_.push_back({std::move(settings), origin});
    if (!addTilesRoutine_.running()) addTilesRoutine_ = StartRoutine(AddTilesRoutine());
}

void LevelLoader::AddCoinAtPosition(Vec2 tilePosition) {
    Spawn(CoinTemplate(), object(), tilePosition);
}

void LevelLoader::AddExtraBricks(Vec2 fromPosition, int count, const SectionSettings& settings) {
    std::vector<Handle<SceneObject>> bricks;
    for (int i = 0; i < count; ++i) {
        const Vec2 position = fromPosition + Vec2(i, 0) * kTileSize;
        bricks.emplace_back(AddHiddenBrick(position, settings.wallsIndex));
    }
    StartRoutine(ShowExtraBricks(std::move(bricks), 0));
}

void LevelLoader::AddExtraBrick(int tIndex, const SectionSettings& settings, int layer,
                                std::string_view tag) {
    const Vec2 origin = building() ? sectionsToAdd_.front().origin : newTilesOffset_;
    const Vec2 cell(tIndex % settings.width, tIndex / settings.width);
    SceneObject& brick = AddHiddenBrick(origin + cell * kTileSize, settings.wallsIndex);
    if (layer > 0) brick.layer = layer;
    if (!tag.empty()) brick.tag = tag;
    StartRoutine(ShowExtraBricks({brick}, 0));
}

Routine LevelLoader::AddTilesRoutine() {
    while (true) {
        while (sectionsToAdd_.empty()) co_await Seconds(kIdlePoll);
        // `Build` gets a copy, so it can move the settings out while the queued entry stays whole.
        // That entry keeps `building()` true and the next section at index 1 until the pop.
        co_await Build(sectionsToAdd_.front());
        sectionsToAdd_.pop_front();
    }
}

Routine LevelLoader::Build(QueuedSection section) {
    // The settings are moved away here; from now on only `section.origin` may be read.
    SectionBuilder builder(object(), section.origin, std::move(section.settings), endlessMode_);
    co_await Rest(section.origin);
    // A pass that the section does not need takes no frame.
    if (builder.InvertSectionLines()) {
        builder.StockWalls();
        co_await Rest(section.origin);
    }
    if (builder.RemoveEnemies()) {
        builder.StockWalls();
        co_await Rest(section.origin);
    }
    builder.ProcessPointsAndCoins();
    builder.StockWalls();
    co_await Rest(section.origin);
    if (!endlessMode_) {
        builder.ProcessMonkeysAndSnakes();
        builder.StockWalls();
        co_await Rest(section.origin);
    }
    // A large stage takes more frames to stock than its passes do.
    while (builder.StockWalls()) co_await Rest(section.origin);
    builder.AddRotors();
    AddWalls(builder);
    co_await Rest(section.origin);
    builder.AddPortals();
    builder.AddLightBalls();
    co_await Rest(section.origin);
    builder.AddPlatforms();
    co_await Rest(section.origin);
    builder.AddOthersTiles();
    // Stored last, because `AddWalls` above still needed the section before this one.
    lastBuilt_.emplace(std::move(builder));
}

Routine LevelLoader::Rest(Vec2 origin) const {
    // At a low frame rate the flight between two zones would outrun the building.
    const PlayerController& hero = *gc()->playerController;
    // With the section's start 8 tiles above a moving hero, the passes run on without a pause. The
    // same holds once the hero is past the start, as the difference turns negative.
    const bool urgent = hero.Moving() && origin.y - hero.position().y < kUrgentDistance;
    if (!urgent) co_await EndOfFrame();
}

void LevelLoader::AddWalls(SectionBuilder& builder) {
    SectionEdges beyond;
    const bool onLast = lastBuilt_ && lastBuilt_->Carries(builder.origin(), builder.settings());
    if (onLast) beyond.below = lastBuilt_->TopRow();
    // The front entry is the section being built, so a second one is needed for a neighbour above.
    // If none is queued yet, that section joins this one through `JoinAbove` when its own turn
    // comes.
    if (sectionsToAdd_.size() > 1) {
        const QueuedSection& next = sectionsToAdd_[1];
        if (builder.Carries(next.origin, next.settings))
            beyond.above = SectionBuilder::BottomRowOf(next.settings);
    }
    builder.AddWalls(std::move(beyond));
    // Comes after the wall pass, since `BottomRow` reports the row as the walls were made from it.
    if (onLast) lastBuilt_->JoinAbove(builder.BottomRow());
}

SceneObject& LevelLoader::AddHiddenBrick(Vec2 position, int wallsIndex) {
    SceneObject& brick = AddTileWall(object(), position, {}, wallsIndex).object();
    EnableBrickSprites(brick, false);
    return brick;
}

Routine LevelLoader::ShowExtraBricks(std::vector<Handle<SceneObject>> bricks, float delay) {
    if (delay > 0) co_await Seconds(delay);
    // Five bricks appear as 2, then 1 and 3, then 0 and 4; four as 1 and 2, then 0 and 3. An odd
    // count starts with both indexes on one brick, which gets a single effect. An empty list ends
    // at once.
    for (std::size_t right = bricks.size() / 2; right < bricks.size(); ++right) {
        const std::size_t left = bricks.size() - 1 - right;
        AddBrickEffect(*bricks[left]);
        if (right != left) AddBrickEffect(*bricks[right]);
        co_await Seconds(kRevealStep);
        EnableBrickSprites(*bricks[left], true);
        EnableBrickSprites(*bricks[right], true);
    }
}

}  // namespace vorl
