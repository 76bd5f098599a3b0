/*
 * Turns the monkey and snake markers of a section into trigger objects and ordinary tiles. One
 * sweep over the grid places the monkey triggers and gathers each snake's three tiles, which may
 * come in any order; the snakes follow once all are known. It has to run before the wall pass,
 * which reads the tiles it rewrites.
 */
#include <array>

#include "level/builder/section_builder.h"
#include "level/hazards/monkey_controller.h"
#include "level/hazards/snake_controller.h"

namespace vorl {

void SectionBuilder::ProcessMonkeysAndSnakes() {
    std::array<SnakeTiles, kSnakeNumbers> snakes;
    for (int index = 0; index < grid_.size(); ++index) {
        LevelTileType& tile = grid_.tiles[index];
        if (const int count = MonkeysTriggerCount(tile)) {
            // `tile` is a reference, so the snake checks below already see a coin.
            tile = LevelTileType::Coin;
            Place<TriggerMonkey>(TriggerMonkeyTemplate(), index,
                                 [count](auto& trigger) { trigger.monkeysCount = count; });
        }
        // Snake numbers start at 1. If a marker is repeated, the later tile wins.
        if (const int number = SnakeTriggerNumber(tile)) snakes.at(number - 1).trigger = index;
        if (const int number = SnakeEnterNumber(tile)) snakes.at(number - 1).entrance = index;
        if (const int number = SnakeExitNumber(tile)) snakes.at(number - 1).exit = index;
    }
    for (const SnakeTiles& snake : snakes) AddSnake(snake);
}

void SectionBuilder::AddSnake(const SnakeTiles& snake) {
    // Markers are replaced even when the snake is incomplete, so none is left in the grid.
    if (snake.trigger >= 0) grid_.tiles[snake.trigger] = LevelTileType::Coin;
    if (snake.entrance >= 0) grid_.tiles[snake.entrance] = LevelTileType::Wall;
    if (snake.exit >= 0) grid_.tiles[snake.exit] = LevelTileType::Wall;
    if (snake.trigger < 0 || snake.entrance < 0 || snake.exit < 0) return;

    // The snake needs its entrance as an object, which the wall pass might not make.
    WallController& firstBrick = AddTileWall(parent_, PositionOf(snake.entrance),
                                             NeighboursOf(snake.entrance), settings_.wallsIndex);
    // The entrance has its wall now, so the tile changes to keep the wall pass from making a
    // second.
    grid_.tiles[snake.entrance] = LevelTileType::WallEmpty;

    const glm::ivec2 from = grid_.CellOf(snake.entrance);
    const glm::ivec2 span = grid_.CellOf(snake.exit) - from;
    // A slanted span is walked along x only: (4, 2) becomes (4, 0), as steps of (1, 1) would never
    // meet (4, 2). The walk leaves out both ends, so it records three gaps here, 0 for a wall and
    // 1 for anything else.
    const glm::ivec2 walk = span.x != 0 ? glm::ivec2(span.x, 0) : span;
    SnakeLine line{.firstBrick = firstBrick.object(), .direction = glm::normalize(Vec2(span))};
    for (glm::ivec2 step = glm::sign(walk); step != walk; step += glm::sign(walk)) {
        line.gaps.push_back(IsTileWall(grid_.tiles[grid_.IndexOf(from + step)]) ? 0 : 1);
    }
    // With the exit right beside the entrance there is nothing to cross, and the entrance stays a
    // plain wall.
    if (line.gaps.empty()) return;
    Place<TriggerSnake>(TriggerSnakeTemplate(), snake.trigger,
                        [&](auto& trigger) { trigger.snakeLine = std::move(line); });
}

}  // namespace vorl
