/*
 * Turns what the running game shows into a node of the stage's dash graph, and that node into
 * advice for the search. `See` reads the run's live objects, `Locate` picks the best of the nodes
 * that `Fits` accepts, and `Look` asks the route finder for choices from there with the pickups
 * still missing. The run's cells are relative to the start and the map's are not, so `start_` is
 * added on the way in and taken off on the way out.
 */
#include "solver/stage_guide.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/maps/map_error.h"
#include "level/tags.h"
#include "level/tiles/timer_wall_controller.h"
#include "playtest/player/run_view.h"

namespace vorl {
namespace {

/// More than the way to any one pickup costs.
constexpr float kProgressPerPickup = 1000;

Cell StartOf(const StageInfo& stage) {
    const std::vector<Cell> starts = FindCells(stage, LevelTileType::Enter);
    if (starts.size() != 1) throw MapError("a stage has one start");
    return starts.front();
}

bool ReachesFar(LevelTileType tile) {
    return IsTileRotor(tile) || IsTileLightBallOrTrigger(tile) || MonkeysTriggerCount(tile) > 0;
}

/// The model counts a timer wall's life in dashes, so it may disagree with the game. Less is
/// better: first by the walls that it has wrong, then by the life that it gives them.
std::pair<int, int> TimerMisfit(const HeroState& state, const std::set<int>& solid) {
    // Counts the walls on which model and game differ. It starts with all that the game shows
    // solid, takes one off for each that the model holds too, and adds one for each that only the
    // model holds. With 4 and 9 solid in the game and 4 and 7 in the model, that is 2 - 1 + 1 = 2.
    int wrong = static_cast<int>(solid.size());
    int life = 0;
    for (const auto& [wall, dashes] : state.timers) {
        if (dashes > 0 || wall == state.timerWall) wrong += solid.contains(wall) ? -1 : 1;
        life += dashes;
    }
    // The life is negated so that, among equals, the state with the longer life wins.
    return {wrong, -life};
}

}  // namespace

// The graph needs the model and the start, and the finder needs the graph, so the order of the
// fields matters. The subscription holds `this`, so the guide must stay where it is.
StageGuide::StageGuide(const StageInfo& stage)
    : model_(stage),
      start_(StartOf(stage)),
      graph_(model_, start_),
      finder_(graph_, map()),
      restless_(std::ranges::any_of(stage.tiles, ReachesFar)),
      turnCounter_(GameController::DoRotorRotation.Subscribe([this] { ++turns_; })) {}

Guide::Advice StageGuide::Look() {
    const Sight sight = See();
    const int node = Locate(sight);
    const RouteFinder::Pickups missing = finder_.PickupsAt(sight.pickups);
    const std::size_t situation =
        std::hash<RouteFinder::Pickups>()(missing) + std::size_t{1'000'003} * node;
    // Between nodes there is no advice, but the hero's cell goes into the situation, so that
    // different places on a ride stay apart.
    if (node < 0) return {situation - IndexOf(map(), sight.hero)};
    if (situation == advice_.situation) return advice_;

    advice_ = {situation};
    const std::vector<RouteFinder::Choice> choices = finder_.Choices(node, missing);
    for (const RouteFinder::Choice& choice : choices) {
        const Move& move = choice.edge->move;
        Option& option = advice_.options.emplace_back(Option{move.swipe});
        // The exit is touched from the cell before it.
        if (move.outcome == Outcome::Rest) option.landing = move.to.cell() - start_;
        option.calm = IsCalm(graph_.nodes()[node].state, move);
    }
    if (!choices.empty()) {
        // A missing pickup outweighs the cost of the way: one missing at cost 900 gives -1900,
        // which beats two missing at cost 30, or -2030.
        advice_.progress =
            -kProgressPerPickup * static_cast<float>(missing.count()) - choices.front().cost;
    }
    return advice_;
}

bool StageGuide::Arrived() const {
    return HeroIsAtTheExit() && See().pickups.empty();
}

std::string StageGuide::Describe(Cell cell) const {
    return fmt::format("row {}, column {}", cell.y + start_.y, cell.x + start_.x);
}

bool StageGuide::IsCalm(const HeroState& from, const Move& move) const {
    const Terrain& terrain = model_.terrain();
    const auto timed = [&](Cell cell) {
        return terrain.Threatened(cell) || terrain.PlatformOver(cell) >= 0 ||
               SnakeTriggerNumber(TileAt(map(), cell)) > 0;
    };
    // Both ends must be off platforms and free of running timers, and neither the starting cell
    // nor the path may hold anything timed.
    return !restless_ && from.platform < 0 && move.to.platform < 0 && from.timers.empty() &&
           move.to.timers.empty() && !timed(from.cell()) && std::ranges::none_of(move.path, timed);
}

StageGuide::Sight StageGuide::See() const {
    const PlayerController& hero = *CurrentRun().playerController;
    Sight sight{.hero = HeroCell() + start_,
                .onRotor = hero.onRotor != nullptr,
                .onTimerWall = hero.onTimerWall != nullptr};
    if (hero.OnPlatform()) sight.platform = CellOf(*hero.object().parent()) + start_;
    // Takes every such brick as closed at first; the loop below strikes out those whose object is
    // still active under the tag. What remains are the bricks that no longer show.
    for (const Cell cell : FindCells(map(), LevelTileType::CloseBrick))
        sight.closedBricks.insert(IndexOf(map(), cell));

    for (const SceneObject* object : CurrentRun().object().children()) {
        const std::string_view tag = object->tag;
        if (tag == Tags::kWall || !object->activeSelf()) continue;
        const Cell cell = CellOf(*object) + start_;
        if (tag == Tags::kDot || tag == Tags::kCoin || tag == Tags::kStar) {
            sight.pickups.push_back(cell);
        } else if (tag == Tags::kCloseBrick) {
            sight.closedBricks.erase(IndexOf(map(), cell));
        } else if (tag == Tags::kTimerWall && object->Get<TimerWallController>().Activated()) {
            sight.solidTimerWalls.insert(IndexOf(map(), cell));
        }
    }
    return sight;
}

int StageGuide::Locate(const Sight& sight) const {
    int best = -1;
    const auto misfit = [&](int node) {
        return TimerMisfit(graph_.nodes()[node].state, sight.solidTimerWalls);
    };
    for (int node = 0; node < std::ssize(graph_.nodes()); ++node) {
        // Pairs compare by wrong walls first, then by life. On a full tie the earlier node stays.
        if (Fits(graph_.nodes()[node].state, sight) && (best < 0 || misfit(node) < misfit(best)))
            best = node;
    }
    return best;
}

bool StageGuide::Fits(const HeroState& state, const Sight& sight) const {
    // Turns are counted without end, while the model's phases repeat: after 5 turns with 4 phases,
    // only states of phase 1 fit. Timers aren't compared here, as `Locate` only ranks by them.
    if (state.cell() != sight.hero || state.phase != turns_ % model_.terrain().phases())
        return false;
    std::optional<Cell> platform;
    if (state.platform >= 0)
        platform = model_.terrain().platforms()[state.platform].Corner(state.platformOffset);
    // Two empty platforms are equal, so a hero on firm ground fits only states without a platform.
    return platform == sight.platform && (state.rotor >= 0) == sight.onRotor &&
           (state.timerWall >= 0) == sight.onTimerWall && state.closedBricks == sight.closedBricks;
}

}  // namespace vorl
