/*
 * Drives coroutines and delayed calls through an owner component, frame by frame, and compares the
 * order of the notes that they leave in a shared journal. The tests start work on the owner, let
 * the fixture run frames or seconds, and then read the journal. An exception inside a routine
 * surfaces as a console fault.
 */
#include <stdexcept>

#include "engine/core/time.h"
#include "support/engine_fixture.h"
#include "support/probe.h"

namespace vorl {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class RoutineTest : public EngineTest {
protected:
    Routine NoteAfter(std::string note, std::vector<float> waits) {
        for (const float wait : waits) co_await Seconds(wait);
        journal.push_back(note);
    }
    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
    Routine InTurn(Routine first, Routine second) {
        co_await first;
        co_await second;
    }
    Routine DeactivateOwner() {
        owner.object().setActive(false);
        journal.emplace_back("ran on");
        co_await NextFrame();
        journal.emplace_back("survived");
    }

    Journal journal;
    Probe& owner = SceneObject::Create("owner").Add<Probe>();
};

TEST_F(RoutineTest, IsLazyAndRunsItsFirstStepInsideTheStart) {
    Routine routine = NoteAfter("at once", {});
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_FALSE(owner.StartRoutine(std::move(routine)).running());
    EXPECT_THAT(journal, ElementsAre("at once"));
}

TEST_F(RoutineTest, AWaitOfZeroLastsUntilALaterFrame) {
    owner.onFrame = [this] {
        if (Time::frame() == 1) owner.StartRoutine(NoteAfter("done", {0}));
    };
    RunFrames();
    EXPECT_THAT(journal, IsEmpty());
    RunFrames();
    EXPECT_THAT(journal, ElementsAre("done"));
}

TEST_F(RoutineTest, ThoseDueTogetherResumeInStartOrder) {
    owner.StartRoutine(NoteAfter("first", {0.2f, 0.1f}));
    SceneObject::Create("other").Add<Probe>().StartRoutine(NoteAfter("second", {0.29f}));
    owner.StartRoutine(NoteAfter("third", {0.1f, 0.2f}));
    // The waits add up to 0.3, 0.29 and 0.3 seconds, which all fall due on frame 18. Start order
    // decides there, although the second was due a little earlier.
    RunFrames(17);
    EXPECT_THAT(journal, IsEmpty());
    RunFrames();
    EXPECT_THAT(journal, ElementsAre("first", "second", "third"));
}

TEST_F(RoutineTest, DeactivationEndsRoutinesButOnlyDestructionEndsDelayedCalls) {
    owner.StartRoutine(NoteAfter("routine", {0.1f}));
    owner.CallAfter(0.1f, [this] { journal.emplace_back("call"); });
    owner.CallAfter(1, [this] { journal.emplace_back("too late"); });
    owner.StartRoutine(DeactivateOwner());
    // Activating the owner again does not revive what its deactivation ended. The routine started
    // next waits 0.6 seconds, but the owner is destroyed after 0.5.
    owner.object().setActive(true);
    owner.StartRoutine(NoteAfter("outlived its owner", {0.6f}));
    RunFor(0.5);
    owner.object().Destroy();
    RunFor(1);
    EXPECT_THAT(journal, ElementsAre("ran on", "call"));
}

TEST_F(RoutineTest, AwaitedRoutinesRunInTurnAndAnExceptionEndsTheirCaller) {
    // The empty Routine must count as finished when awaited, or the outer one would hang or fail.
    owner.StartRoutine(InTurn(NoteAfter("a", {0.1f}), InTurn(NoteAfter("b", {}), Routine())));
    owner.StartRoutine(InTurn(Fail(), NoteAfter("never", {})));
    RunFor(0.2);
    EXPECT_THAT(journal, ElementsAre("a", "b"));
    EXPECT_THAT(Console::TakeFaults(), ElementsAre(HasSubstr("boom")));
}

TEST_F(RoutineTest, RepeatedCallsDoNotDrift) {
    frameTime = 1.0 / 144;
    int calls = 0;
    RoutineHandle handle = owner.CallEvery(0.1f, 0.1f, [&] { ++calls; });
    // Calls fall at 0.1, 0.2 and so on to 10.0, which makes 100. A wait of 0.1 is 14.4 frames
    // here; counting each from the frame that served the last would take 15 frames and give only
    // 96.
    RunFor(10.05);
    handle.Stop();
    RunFor(1);
    EXPECT_EQ(calls, 100);
}

}  // namespace
}  // namespace vorl
