/*
 * Turns reports of presses, moves and lifts into the touches that the game sees for one frame.
 * Reports wait in a queue until BeginFrame applies them in order, stopping at the first that would
 * give a finger a second phase in the same frame. Key flicks have a list of their own and show one
 * a frame, as three touches at once. All state belongs to the current game's Input.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

#include "engine/scene/world.h"

namespace vorl {
namespace {

bool Lifted(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

}  // namespace

Input& Input::current() {
    return PerGame<Input>();
}

bool Input::backPressed() {
    return current().back_ && !current().backForCard_;
}
bool Input::cardBackPressed() {
    return current().back_ && current().backForCard_;
}

void Input::Press(int fingerId, Vec2 position) {
    queue_.push_back({fingerId, TouchPhase::Began, position});
}

void Input::Move(int fingerId, Vec2 position) {
    queue_.push_back({fingerId, TouchPhase::Moved, position});
}

void Input::Release(int fingerId, Vec2 position) {
    queue_.push_back({fingerId, TouchPhase::Ended, position});
}

void Input::Flick(Vec2 from, Vec2 to) {
    flicks_.emplace_back(from, to);
}

void Input::CancelTouches() {
    flicks_.clear();
    queue_.clear();
    // The fingers still shown get a last phase, so that whoever follows them sees them end.
    for (const Touch& touch : touches_) {
        queue_.push_back({touch.fingerId, TouchPhase::Canceled, touch.position});
    }
}

void Input::BeginFrame() {
    back_ = std::exchange(backQueued_, false);
    backForCard_ = World::current().suspendedFor() != nullptr;

    // A flick leaves three entries for one finger, and only the last counts as lifted, so all
    // three go together.
    if (std::exchange(flicked_, false)) touches_.clear();
    std::erase_if(touches_, Lifted);
    for (Touch& touch : touches_) touch.phase = TouchPhase::Stationary;
    auto report = queue_.begin();
    while (report != queue_.end() && Apply(*report)) ++report;
    // A report that must wait also holds back those behind it, which keeps the order in which they
    // came.
    queue_.erase(queue_.begin(), report);
    if (!flicks_.empty()) ShowNextFlick();
}

void Input::ShowNextFlick() {
    const auto [from, to] = flicks_.front();
    flicks_.erase(flicks_.begin());
    if (!touches_.empty()) return;
    flicked_ = true;
    touches_ = {{kKeyboardFinger, TouchPhase::Began, from},
                {kKeyboardFinger, TouchPhase::Moved, to},
                {kKeyboardFinger, TouchPhase::Ended, to}};
}

bool Input::Apply(const Touch& report) {
    const auto touch = std::ranges::find(touches_, report.fingerId, &Touch::fingerId);
    if (touch == touches_.end()) {
        if (report.phase != TouchPhase::Began) return true;
        if (multiTouch_ || touches_.empty()) {
            touches_.push_back(report);
            return true;
        }
        // With multi-touch off, a second finger is dropped while the first is down, but waits a
        // frame if the first is just lifting.
        return !std::ranges::all_of(touches_, Lifted);
    }

    const bool keepsMoving = touch->phase == TouchPhase::Moved && report.phase == TouchPhase::Moved;
    // A press, a move and a release queued together thus show as Began, Moved and Ended over three
    // frames, while a run of moves merges into the latest.
    if (touch->phase != TouchPhase::Stationary && !keepsMoving) return false;
    // A second press of a finger that is already down is swallowed.
    if (report.phase != TouchPhase::Began) *touch = report;
    return true;
}

}  // namespace vorl
