#include "playtest/player/bot.h"

#include <fmt/format.h>

#include "engine/input/gestures.h"
#include "level/tags.h"
#include "playtest/player/move_picker.h"
#include "playtest/player/run_view.h"
#include "playtest/player/swipes.h"
#include "screens/game_state_controller.h"
#include "screens/popups/popup.h"

namespace vorl {
namespace {

/// Longer than a timer wall stays solid.
constexpr double kDeadEndTime = 3;
/// After this long without a safe moment, one in so many decisions takes the risk. The bot foresees
/// only platforms at rest, and some can be passed only while they move.
constexpr double kHazardPatience = 5;
constexpr double kPlatformPatience = 1.2;
constexpr int kRiskOdds = 6;
/// Opposite teeth are four rows apart or more, and the hero runs one while it changes sides.
constexpr float kTeethDistance = 3 * kTileSize;

}  // namespace

void Bot::Climb(const std::function<bool()>& done) {
    const GameController& run = CurrentRun();
    const PlayerController& hero = *run.playerController;
    while (!HeroIsDead() && !done()) {
        lookout_.Watch();
        const bool ready = run.touchesEnabled && !run.gamePaused() && hero.Stopped();
        if (ready && Time::now() >= nextDecision_) {
            const Cell swipe = hero.running() ? DodgeTeeth() : Decide();
            if (swipe != Cell(0)) {
                QueueSwipe(swipe);
                nextDecision_ = Time::now() + kSwipeGap;
                idle_ = 0;
            }
        }
        game_.RunFrames();
    }
}

void Bot::Revive() {
    GameStateController& screens = *GameStateController::instance();
    if (!game_.WaitUntil([] { return CurrentRun().gamePaused(); }))
        throw PlaytestError("no revive was offered");
    if (const Popup* offer = screens.topPopup()) offer->object().Destroy();
    screens.SaveGame();
    screens.setTouchesEnabled(true);
    if (!game_.WaitUntil([] { return !CurrentRun().ended(); }))
        throw PlaytestError("the hero never came back");
}

Cell Bot::Decide() {
    nextDecision_ = Time::now() + MovePicker::kTick - game_.frameTime() / 2;
    idle_ += MovePicker::kTick;
    const ShaftPlan plan(takesDoors);
    lost_ = plan.deadEnd() ? lost_ + MovePicker::kTick : 0;
    if (lost_ > kDeadEndTime) {
        throw PlaytestError(
            fmt::format("a dead end {} rows above the start:\n{}", HeroCell().y, plan.Draw()));
    }
    if (plan.deadEnd()) return {0, 0};

    const ShaftPlan::Edge& best = *plan.Moves(0).front();
    const double patience = plan.PlatformsMet(best).empty() ? kHazardPatience : kPlatformPatience;
    if (idle_ > patience && game_.random().Range(0, kRiskOdds) == 0) return best.move.swipe;
    lookout_.Foresee();
    return MovePicker(plan, lookout_).Pick();
}

Cell Bot::DodgeTeeth() const {
    const GameController& run = CurrentRun();
    const Vec2 hero = run.player->position();
    for (const SceneObject* object : run.object().children()) {
        const Vec2 ahead = object->position() - hero;
        if (std::abs(ahead.x) < kTileSize / 2 && ahead.y > 0 && ahead.y < kTeethDistance &&
            object->tag == Tags::kTeeth)
            return hero.x < run.camera.centreLine() ? kRight : kLeft;
    }
    return {0, 0};
}

}  // namespace vorl
