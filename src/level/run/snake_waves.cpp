/*
 * Runs the snake waves of a climb on a countdown. When the timer fires, a series of waves becomes
 * pending, and the timer stands still until the series ends. UpdateSnake then waits for the hero
 * to reach the wave height, traces lines through the walls there and hands them to one spawned
 * controller. The last wave, or a removal that finds snakes, arms the timer again.
 */
#include "level/run/snake_waves.h"

#include "data/data_manager.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "level/builder/level_loader.h"
#include "level/hazards/snake_controller.h"
#include "level/level_object/level_object_pool.h"
#include "level/level_object/level_search.h"
#include "level/run/game_controller.h"
#include "level/tags.h"

namespace vorl {
namespace {

/// In tiles: from where the hero sets a wave off to its first line, and on to the next wave.
constexpr int kLowestRise = 6;
constexpr int kHighestRise = 8;
constexpr int kWaveGap = 10;
/// The ray starts this far to one side of the centre line, well outside the shaft.
constexpr float kRayReach = 1;

float TilesUp(int tiles) {
    return static_cast<float>(tiles) * kTileSize;
}

}  // namespace

void SnakeWaves::Arm() {
    const int zone = gc().zones.currentZone();
    snakeCooldown = {DrawCooldown(dm().snakeCooldown(zone), dm().snakeCooldownVar(zone))};
}

void SnakeWaves::UpdateTimer() {
    if (gc().tuning.disableSnakes || generateSnakesSections) return;
    // Freeze is asked first, so the timer keeps its remaining time while the powerup lasts.
    if (gc().IsPowerupActive(Powerup::Freeze) || !snakeCooldown.Tick()) return;

    const int zone = gc().zones.currentZone();
    generateSnakesSections = true;
    // The first wave waits until the hero has climbed to where the loader's section offset stands
    // now.
    waveHeight_ = gc().levelLoader().sectionOffset().y;
    wavesLeft_ = Random::Range(dm().snakesCountMin(zone), dm().snakesCountMax(zone) + 1);
}

void SnakeWaves::UpdateSnake() {
    if (!generateSnakesSections || gc().zones.zoneChanged) return;
    if (gc().player->position().y < waveHeight_) return;

    const int zone = gc().zones.currentZone();
    Vec2 direction{Random::Value() > 0.5f ? -1 : 1, 0};
    float y = waveHeight_ + TilesUp(Random::Range(kLowestRise, kHighestRise + 1));
    const int count = Random::Range(dm().snakeCyclesMin(zone), dm().snakeCyclesMax(zone) + 1);
    const int spacing = Random::Range(dm().snakeOffsetMin(zone), dm().snakeOffsetMax(zone) + 1);

    std::vector<SnakeLine> lines;
    for (int i = 0; i < count; ++i) {
        // A height without walls gives no line, yet y and the direction still move on.
        if (auto line = TraceLine({gc().camera.position().x, y}, direction)) {
            lines.push_back(std::move(*line));
        }
        y += TilesUp(spacing);
        direction.x = -direction.x;
    }
    AddSnakes(std::move(lines));

    // Here y is already one spacing past the last line. From a wave height of 0, a rise of 6, two
    // lines and a spacing of 3 tiles put the lines at 6 and 9, and the next wave at 12 + 10 = 22.
    waveHeight_ = y + TilesUp(kWaveGap);
    if (--wavesLeft_ > 0) return;
    generateSnakesSections = false;
    Arm();
}

void SnakeWaves::AddSnakes(std::vector<SnakeLine> sLines) const {
    if (sLines.empty()) return;
    Spawn<SnakeController>(SnakeTemplate(), gc().object(), {0, 0},
                           [&](auto& snake) { snake.lines = std::move(sLines); });
}

void SnakeWaves::RemoveSnakes() {
    generateSnakesSections = false;
    const auto snakes = FindLevelObjects(Tags::kSnakeContaner);
    if (!snakes.empty()) Arm();
    for (GameSuperObject* snake : snakes) snake->RemoveWithEffect(true);
}

// The gaps list the tiles after the first brick with an opening behind it: 1 for open, 0 for a
// brick. Bricks at tiles 0, 1, 4 and 6 make tile 1 the first brick and give 1, 1, 0, 1.
std::optional<SnakeLine> SnakeWaves::TraceLine(Vec2 centre, Vec2 direction) {
    const auto hits = Physics::RaycastAll(centre - direction * kRayReach, direction, 2 * kRayReach,
                                          Layers::kWallMask);
    if (hits.empty()) return std::nullopt;

    SceneObject* firstBrick = nullptr;
    std::vector<int> gaps;
    for (std::size_t i = 1; i < hits.size(); ++i) {
        SceneObject& brick = hits[i - 1].object();
        const float span = std::abs(hits[i].object().position().x - brick.position().x);
        const long openTiles = std::lround(span / kTileSize) - 1;
        if (firstBrick) gaps.push_back(0);
        if (openTiles < 1) continue;
        if (!firstBrick) firstBrick = &brick;
        gaps.insert(gaps.end(), openTiles, 1);
    }
    while (!gaps.empty() && gaps.back() == 0) gaps.pop_back();
    // Without an opening the line starts at the first brick hit and has no gaps.
    return SnakeLine{firstBrick ? firstBrick : &hits.front().object(), std::move(gaps), direction};
}

}  // namespace vorl
