#include "playtest/monkey/monkey.h"

#include <array>
#include <numeric>

#include <fmt/format.h>

#include "data/data_manager.h"
#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "level/run/game_controller.h"
#include "playtest/monkey/senses.h"
#include "playtest/player/solution.h"

namespace vorl {
namespace {

/// So many inputs in a row in one place mean that there is no way out of it.
constexpr int kLongestStay = 1000;
/// Random swipes seldom win a stage, so this share of them is played from its solution.
constexpr float kSolvedShare = 0.4f;
/// Of the inputs in a run. Otherwise the pause button would end most runs before anything else can.
constexpr float kDashShare = 0.6f;
constexpr float kDashTime = 0.1f;
constexpr float kLongestAbsence = 30 * 3600;

Vec2 AnyPoint(Playtest& game) {
    return Device::current().screenSize * Vec2{game.random().Value(), game.random().Value()};
}

void TapAnywhere(Playtest& game) {
    game.Tap(AnyPoint(game));
}

/// Blind taps seldom find the small buttons.
void TapAnyButton(Playtest& game) {
    std::vector<Vec2> buttons = ReachableButtons();
    if (buttons.empty()) buttons.push_back(AnyPoint(game));
    game.Tap(buttons[game.random().Range(0, static_cast<int>(buttons.size()))]);
}

void DragAnywhere(Playtest& game) {
    Input::current().Press(0, AnyPoint(game));
    const Vec2 end = AnyPoint(game);
    Input::current().Move(0, end);
    Input::current().Release(0, end);
}

void SwipeAnyWay(Playtest& game) {
    QueueSwipe(Rotate({1, 0}, 90 * static_cast<float>(game.random().Range(0, 4))));
}

void TapTwice(Playtest& /*game*/) {
    QueueDoubleTap();
}

void PressBack(Playtest& /*game*/) {
    Input::current().PressBack();
}

void Hesitate(Playtest& game) {
    game.Wait(game.random().Range(0.05f, 0.6f));
}

/// Without input, since a lucky key may undo a lock that a player would sit in front of.
void AwaitAttention(Playtest& game) {
    if (game.WaitUntil([] { return Deafness().empty(); })) return;
    throw PlaytestError(
        fmt::format("{} is deaf after {} s: {}", CurrentPlace(), Playtest::kPatience, Deafness()));
}

/// For long enough that offers, free spins and daily rewards come and go.
void StepAway(Playtest& game) {
    game.Minimise(game.random().Range(0.0f, kLongestAbsence));
}

struct MonkeyMove {
    void (*make)(Playtest&);
    int weight;
};

constexpr std::array<MonkeyMove, 9> kMoves{{{TapAnyButton, 60},
                                            {TapAnywhere, 15},
                                            {DragAnywhere, 10},
                                            {SwipeAnyWay, 50},
                                            {TapTwice, 5},
                                            {PressBack, 6},
                                            {Hesitate, 30},
                                            {AwaitAttention, 15},
                                            {StepAway, 1}}};

void MakeAnyMove(Playtest& game) {
    if (TakesSwipes() && game.random().Value() < kDashShare) {
        SwipeAnyWay(game);
        game.DeliverInput();
        return game.Wait(kDashTime);
    }
    const int total = std::accumulate(kMoves.begin(), kMoves.end(), 0,
                                      [](int sum, MonkeyMove move) { return sum + move.weight; });
    int draw = game.random().Range(0, total);
    const auto* move = kMoves.begin();
    while ((draw -= move->weight) >= 0) ++move;
    move->make(game);
    game.DeliverInput();
}

/// The tutorial's earnings are in memory only, but saved counts are read as they are stored.
void CheckBalances() {
    for (const std::string_view key :
         {Saved::kCoins.key, Saved::kShields.key, Saved::kFreeSpins.key}) {
        if (Preferences::GetInt(key) < 0) throw PlaytestError(fmt::format("{} is negative", key));
    }
    const GameController* run = gc();
    if (run && (dm().coinsCount() < 0 || dm().tutorShields() < 0))
        throw PlaytestError("the tutorial's balance is negative");
}

}  // namespace

void Monkey::Play(int inputs) {
    game_.Begin();
    for (; inputs > 0; --inputs) {
        MaybeSolveNewStage();
        NotePlace();
        MakeAnyMove(game_);
        CheckBalances();
    }
    AwaitAttention(game_);
}

void Monkey::MaybeSolveNewStage() {
    const Handle<GameController> run = gc();
    if (!run || run.get() == knownRun_.get()) return;
    knownRun_ = run.get();
    if (run->arcade()) return;
    if (dm().tutorialComplete() && game_.random().Value() >= kSolvedShare) return;

    if (!game_.WaitUntil(TakesSwipes, Solution::kStartTime) || !run) return;
    Solution::For(dm().StageInfo(run->stageIndex())).Attempt(game_);
}

void Monkey::NotePlace() {
    const std::string place = CurrentPlace();
    ++visits_[place];
    inputsInPlace_ = std::exchange(place_, place) == place ? inputsInPlace_ + 1 : 0;
    if (inputsInPlace_ > kLongestStay)
        throw PlaytestError(fmt::format("{} inputs found no way out of {}", kLongestStay, place));
}

}  // namespace vorl
