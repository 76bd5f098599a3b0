/*
 * Searches ahead, depth first, for a dash or a wait after which the hero can stay alive up to the
 * horizon. `Survives` tries to wait one tick and then the dashes from that node, and each of these
 * asks `Survives` again at a later tick. `Pick` first allows only moves on a shortest way to the
 * goal, then detours as well. The plan tells where a dash leads, and the lookout what strikes
 * there.
 */
#include "playtest/player/move_picker.h"

#include <algorithm>
#include <cmath>

#include "playtest/player/swipes.h"

namespace vorl {
namespace {

constexpr int kHorizonTicks = 30;
constexpr int kLongestLingering = 3;
/// Seconds from the finger's coming down to the hero's setting off, and for each cell from there.
constexpr float kReaction = 0.035f;
constexpr float kCellTime = 0.024f;

float DurationOf(const Move& dash) {
    return kReaction + kCellTime * static_cast<float>(dash.path.size());
}

}  // namespace

Cell MovePicker::Pick() {
    const std::vector<const Edge*> moves = plan_.Moves(0);
    const auto safe = [&](const Edge* edge) {
        return edge->move.isDash() && PlatformsReady(*edge) && SurvivesDash({}, *edge);
    };
    for (const bool mayRetreat : {false, true}) {
        mayRetreat_ = mayRetreat;
        // What was fatal without retreats may be survivable with them.
        fatal_.clear();
        for (const Edge* edge : moves) {
            if (plan_.LeadsOn(0, *edge) && safe(edge)) return edge->move.swipe;
        }
        if (SurvivesWaiting({})) return {0, 0};
    }
    // Neither progress nor waiting is survivable here, so any safe dash will do, even one away
    // from the goal. Failing that, the shortest way is tried.
    const auto escape = std::ranges::find_if(moves, safe);
    return (escape != moves.end() ? *escape : moves.front())->move.swipe;
}

bool MovePicker::PlatformsReady(const Edge& edge) const {
    // Only the move to be made now is checked like this, since the plan answers both platform
    // questions for the hero's present place.
    const std::vector<Cell> platforms = plan_.PlatformsMet(edge);
    const auto stays = [&](Cell platform) {
        return lookout_.RestLeft(platform) > DurationOf(edge.move);
    };
    return platforms.empty() ||
           (std::ranges::all_of(platforms, stays) && plan_.PlatformsAllow(edge));
}

bool MovePicker::Survives(Moment moment) {
    if (moment.tick >= kHorizonTicks) return true;
    if (!fatal_.insert({moment.node, moment.tick, moment.lingered}).second) return false;
    const auto savesBy = [&](const Edge* edge) {
        return (mayRetreat_ || plan_.LeadsOn(moment.node, *edge)) && edge->move.isDash() &&
               SurvivesDash(moment, *edge);
    };
    // A way that is found ends the decision, so every moment that has been seen before is fatal.
    return SurvivesWaiting(moment) || std::ranges::any_of(plan_.Moves(moment.node), savesBy);
}

bool MovePicker::SurvivesWaiting(Moment moment) {
    const Cell cell = plan_.node(moment.node).state.cell();
    // The spike under the hero's feet right now is in the lookout's sight already.
    if (moment.node != 0 && plan_.OnPopUpSpikes(cell) && ++moment.lingered > kLongestLingering)
        return false;
    const float now = static_cast<float>(moment.tick++) * kTick;
    return SafeAt(cell, now, now + kTick) && Survives(moment);
}

bool MovePicker::SurvivesDash(Moment moment, const Edge& edge) {
    const float start = static_cast<float>(moment.tick) * kTick;
    float time = start + kReaction;
    if (!SafeAt(plan_.node(moment.node).state.cell(), start, time)) return false;
    for (const Cell cell : edge.move.path) {
        time += kCellTime;
        if (!SafeAt(cell, time, time)) return false;
    }
    if (edge.to < 0) return true;

    // From tick 2, a dash over 4 cells lands at 0.1 + 0.035 + 0.096 = 0.231 s. If the swipe gap is
    // over by then, the next moment is tick 5.
    const float ready = std::max(time, start + static_cast<float>(kSwipeGap));
    return SafeAt(edge.move.to.cell(), time, ready) &&
           Survives({.node = edge.to, .tick = static_cast<int>(std::lround(ready / kTick))});
}

bool MovePicker::SafeAt(Cell cell, float from, float until) const {
    // Counts back from the end, so that even an empty span gets one test: 0.1 to 0.231 gives
    // 0.231, 0.181 and 0.131.
    const int samples = static_cast<int>((until - from) / kTick) + 1;
    for (int i = 0; i < samples; ++i) {
        if (lookout_.Strikes(plan_.InRun(cell), until - static_cast<float>(i) * kTick))
            return false;
    }
    return true;
}

}  // namespace vorl
