/*
 * Keeps a recorded run as text and plays it back. `For` reads the stored files in turn until one
 * carries the fingerprint of the stage's map. `Attempt` fixes the random choices, makes the swipes
 * and waits for the run to end, and `Replay` then checks that it was a full one. A replay repeats
 * the recording only while the map, the seed and the times of the swipes stay the same.
 */
#include "playtest/player/solution.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>

#include <fmt/format.h>

#include "data/data_manager.h"
#include "engine/input/gestures.h"
#include "framework/core/string_ext.h"
#include "playtest/player/run_view.h"

namespace vorl {
namespace {

constexpr int kStars = 3;
constexpr double kLatestSwipe = 3600;

void PassShieldLesson(Playtest& game, const GameController& run) {
    if (run.controls.tutorStage() != TutorialStage::UseShield || run.controls.tutorPart() == 0)
        return;
    game.WaitUntil([&] { return run.touchesEnabled; });
    QueueDoubleTap();
    game.DeliverInput();
}

void RequireFullRun(const GameController& run) {
    // The hero's cell counts from its start, so the start's own cell is added to get a place on
    // the map: 2 right and 5 up from column 4, row 1 is column 6, row 6.
    const Cell cell =
        HeroCell() + FindCells(dm().StageInfo(run.stageIndex()), LevelTileType::Enter).at(0);
    const std::string place = fmt::format("row {}, column {}", cell.y, cell.x);
    // Asked first, since a death explains whatever else is lacking.
    if (HeroIsDead()) {
        throw PlaytestError(
            fmt::format("{} killed the hero at {} after {:.2f} s", Killer(), place, run.age()));
    }
    if (!HeroIsAtTheExit()) throw PlaytestError("the swipes leave the hero at " + place);
    if (dm().stageStarsCollected() != kStars || dm().stageDotsCollected() != dm().stageDotsAll()) {
        throw PlaytestError(fmt::format("the run ends with {} stars and {} of {} dots",
                                        dm().stageStarsCollected(), dm().stageDotsCollected(),
                                        dm().stageDotsAll()));
    }
    if (run.ending.usedRevive()) throw PlaytestError("the run took a revive");
}

}  // namespace

Solution Solution::Read(const std::filesystem::path& file) {
    std::ifstream text(file);
    if (!text) throw PlaytestError("cannot read " + file.string());
    Solution solution;
    int number = 0;
    for (std::string line; std::getline(text, line);) {
        // Blank lines and comments count too, so that the number in an error fits the file.
        ++number;
        std::string first;
        std::string second;
        std::istringstream(line) >> first >> second;
        if (first.empty() || first.starts_with("//")) continue;

        const auto time = ParseNumber<double>(first);
        const auto* direction =
            std::ranges::find(kDirections, second, [](Cell way) { return NameOf(way); });
        if (first == "map") {
            solution.fingerprint = second;
        } else if (time && *time <= kLatestSwipe && direction != kDirections.end()) {
            solution.swipes.push_back({*time, *direction});
        } else {
            throw PlaytestError(fmt::format("{}:{}: not a timed swipe", file.string(), number));
        }
    }
    return solution;
}

Solution Solution::For(const StageInfo& stage) {
    for (const auto& entry : std::filesystem::directory_iterator(VORL_SOLUTIONS)) {
        // Each file is parsed in full before its fingerprint is compared, so a bad line in another
        // stage's solution can throw here too.
        Solution solution = Read(entry.path());
        if (solution.fingerprint == FingerprintOf(stage)) return solution;
    }
    throw PlaytestError("the stage has no solution, or has changed since: run the solver on it");
}

std::string Solution::FingerprintOf(const StageInfo& stage) {
    // FNV-1a, which unlike std::hash is the same everywhere.
    std::uint32_t hash = 2166136261;
    const auto add = [&](auto value) {
        hash = (hash ^ static_cast<std::uint32_t>(value)) * 16777619;
    };
    // The order is part of the result: with another one, the recorded fingerprints would no longer
    // match. The height is implied by the width and the number of tiles.
    add(stage.width);
    add(stage.lavaSpeed);
    std::ranges::for_each(stage.tiles, add);
    return fmt::format("{:08x}", hash);
}

void Solution::FixChance() {
    Random::Seed(0);
}

std::string Solution::ToText() const {
    std::string text = fmt::format("map {}\n", fingerprint);
    for (const TimedSwipe& swipe : swipes)
        text += fmt::format("{:.3f} {}\n", swipe.time, NameOf(swipe.direction));
    return text;
}

void Solution::Replay(Playtest& game) const {
    Attempt(game);
    RequireFullRun(CurrentRun());
}

void Solution::Attempt(Playtest& game) const {
    const GameController& run = CurrentRun();
    PassShieldLesson(game, run);
    // Comes after the lesson, so that random draws made during it do not shift those of the
    // swipes.
    FixChance();
    PlaySwipes(game, swipes);
    // A platform may carry the hero the last of the way.
    game.WaitUntil([&] { return run.ended(); });
    // Leaves the fixed sequence, or whatever follows would meet the same chances after each
    // replay.
    Random::Seed(game.random().Range(0, std::numeric_limits<int>::max()));
}

}  // namespace vorl
