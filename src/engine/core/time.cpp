/*
 * Keeps the game's time and cuts it into physics steps of fixed length. BeginFrame adds the frame
 * to the totals and to `sinceStep`, from which each NextStep that answers true takes one step.
 * NextStep must be called until it answers false, since that call also makes `delta` the frame's
 * length again.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/per_game.h"

namespace vorl {
namespace {

constexpr double kExactStep = 0.02;
/// Frame lengths such as 1/60 do not add up exactly; a step that is this close is due.
constexpr double kSlack = 1e-7;

struct Clock {
    double delta = 0;
    double unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    double sinceStep = 0;
    std::int64_t frame = 0;
    float scale = 1;
    bool inStep = false;
};

Clock& clock() {
    return PerGame<Clock>();
}

}  // namespace

float Time::delta() {
    return clock().inStep ? kStep : static_cast<float>(clock().delta);
}
float Time::unscaledDelta() {
    return static_cast<float>(clock().unscaledDelta);
}
double Time::now() {
    return clock().now;
}
double Time::unscaledNow() {
    return clock().unscaledNow;
}
std::int64_t Time::frame() {
    return clock().frame;
}
float Time::scale() {
    return clock().scale;
}
void Time::setScale(float scale) {
    clock().scale = std::max(scale, 0.0f);
}
bool Time::inStep() {
    return clock().inStep;
}

float Time::stepFraction() {
    // The slack can let a step start slightly early and leave `sinceStep` just below 0, hence the
    // clamp.
    return static_cast<float>(std::clamp(clock().sinceStep / kExactStep, 0.0, 1.0));
}

void Time::RestartSteps() {
    clock().sinceStep = 0;
}

void Time::BeginFrame(double seconds, bool suspended) {
    Clock& c = clock();
    c.unscaledDelta = std::clamp<double>(seconds, 0, kLongestFrame);
    c.delta = suspended ? 0 : c.unscaledDelta * c.scale;
    c.unscaledNow += c.unscaledDelta;
    c.now += c.delta;
    c.sinceStep += c.delta;
    ++c.frame;
}

bool Time::NextStep() {
    Clock& c = clock();
    // With nothing left over, a frame of 0.05 gives two steps and carries 0.01 into the next
    // frame.
    c.inStep = c.sinceStep + kSlack >= kExactStep;
    if (c.inStep) c.sinceStep -= kExactStep;
    return c.inStep;
}

}  // namespace vorl
