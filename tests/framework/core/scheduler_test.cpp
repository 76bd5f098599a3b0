/*
 * Tests timed calls: repeating tasks, delayed calls, InvokeData on top of them, and a cache of
 * one-time callbacks. The counter's two methods serve as targets, and their totals after a known
 * number of frames show which tasks ran. A task belongs to a target and a method, so each can be
 * paused or removed separately.
 */
#include "framework/core/scheduler.h"

#include "framework/core/callback_cache.h"
#include "framework/core/invoke_data.h"
#include "support/engine_fixture.h"

namespace vorl {
namespace {

struct Counter : Component, IInvokable {
    void Tick() { ++ticks; }
    void Tock() { ++tocks; }
    // Knows only "Tick", so a call by name can be told apart from a delegate bound to Tock.
    bool Invoke(std::string_view method) override {
        if (method == "Tick") Tick();
        return method == "Tick";
    }

    int ticks = 0;
    int tocks = 0;
};

class SchedulerTest : public EngineTest {
protected:
    // A sixteenth is exact in binary, so frame times add up without rounding and one second is 16
    // frames.
    SchedulerTest() { frameTime = 1.0 / 16; }

    Scheduler& scheduler = *Scheduler::Instance();
    Counter& counter = SceneObject::Create("Counter").Add<Counter>();
};

TEST_F(SchedulerTest, AMethodHasOneTaskWhichPausesAndStopsOnItsOwn) {
    scheduler.ScheduleMethod(counter, {counter, &Counter::Tick});
    // Replaces the task of the line above: 1 / 0.25 = 4 ticks, where keeping both would give 20.
    scheduler.ScheduleMethod(counter, {counter, &Counter::Tick}, 0.25f);
    scheduler.ScheduleMethod(counter, {counter, &Counter::Tock});
    RunFor(1);
    EXPECT_EQ(std::pair(counter.ticks, counter.tocks), std::pair(4, 16));

    scheduler.PauseAllMethodForTarget(counter);
    scheduler.UnpauseMethod(counter, {counter, &Counter::Tick});
    RunFor(1);
    EXPECT_EQ(std::pair(counter.ticks, counter.tocks), std::pair(8, 16));

    scheduler.UnpauseAllMethodForTarget(counter);
    scheduler.UnscheduleMethod(counter, {counter, &Counter::Tick});
    RunFor(1);
    EXPECT_EQ(std::pair(counter.ticks, counter.tocks), std::pair(8, 32));
}

TEST_F(SchedulerTest, SchedulingAgainInTheFrameOfUnschedulingHolds) {
    scheduler.ScheduleMethod(counter, {counter, &Counter::Tick});
    RunFrames();
    scheduler.UnscheduleAllMethodForTarget(counter);
    scheduler.ScheduleMethod(counter, {counter, &Counter::Tick});
    // One tick before and three after make 4. A removal that was put off and then took the new
    // task with it would leave fewer.
    RunFrames(3);
    EXPECT_EQ(counter.ticks, 4);
}

TEST_F(SchedulerTest, ADelayedCallRunsOnceAndNotForADeadTarget) {
    SceneObject& doomed = SceneObject::Create("Doomed");
    // The method belongs to the living counter, but the task's target is destroyed, so Tock must
    // never run.
    scheduler.CallMethodWithDelay(doomed, {counter, &Counter::Tock}, 0.15f);
    doomed.Destroy();
    const auto task = scheduler.CallMethodWithDelay(
        counter,
        [&] {
            scheduler.CallMethodWithDelay(counter, {counter, &Counter::Tick}, 0);
        },
        0.15f);

    // Two frames make 0.125 of the 0.15 seconds. The third reaches 0.1875 and runs the lambda,
    // whose call with zero delay must wait for a later frame.
    RunFrames(2);
    EXPECT_FLOAT_EQ(task->GetRemainingTime(), 0.15f - 0.125f);
    RunFrames();
    EXPECT_EQ(counter.ticks, 0);
    RunFor(1);
    EXPECT_EQ(std::pair(counter.ticks, counter.tocks), std::pair(1, 0));
}

TEST_F(SchedulerTest, InvokeDataPrefersTheNamedMethodAndAnEmptyTriggerResets) {
    InvokeData data{.script = counter, .method = "Tick", .toDo = {counter, &Counter::Tock}};
    EXPECT_TRUE(data.Call(0.5f));
    RunFor(0.25);
    EXPECT_EQ(counter.ticks, 0);
    RunFor(0.25);
    EXPECT_EQ(std::pair(counter.ticks, counter.tocks), std::pair(1, 0));

    // With no name left, the delegate is used, and without a delay it runs inside the call.
    data.method = "";
    EXPECT_TRUE(data.Call());
    EXPECT_EQ(counter.tocks, 1);

    // A trigger with neither name nor delegate has nothing to call: it returns false and clears
    // its script.
    data = {.script = counter, .isTrigger = true};
    EXPECT_FALSE(data.Call());
    EXPECT_FALSE(data.script);
}

TEST(CallbackCacheTest, CallsEachCallbackOnceAndKeepsThemWhenOneThrows) {
    CallbackCache<int> cache;
    int sum = 0;
    const Delegate<int> add = [&](int value) {
        sum += value > 0 ? value : throw std::range_error("");
    };
    cache.AddCallback("a", add);
    // Adding the same callback again under one key must not make it run twice, which would bring
    // the sum to 10.
    cache.AddCallback("a", add);

    EXPECT_FALSE(cache.Call("b", 1));
    // The exception passes through and leaves the callback in place, so the next call can succeed
    // and only then empties the key.
    EXPECT_THROW(cache.Call("a", -1), std::range_error);
    EXPECT_TRUE(cache.Call("a", 5));
    EXPECT_EQ(sum, 5);
    EXPECT_FALSE(cache.DoesCallersExist("a"));
}

}  // namespace
}  // namespace vorl
