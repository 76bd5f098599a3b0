/*
 * Checks that pooled copies are lent, returned and preloaded correctly, and that a run can be torn
 * down at any frame without losing one. Counter is a minimal pooled object that records its
 * updates, events and removals. The last test gathers handles to everything seen outside the pool
 * while a crowded level runs, ends the run, and hands them to ExpectAllAtHome. The events and the
 * pool are shared by all runs, so anything left behind would show there.
 */
#include <map>

#include "support/level_fixture.h"

namespace vorl {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Counter : GameSuperObject {
    int steps = 0;
    int beats = 0;
    int removals = 0;

    void OnReset() override {
        // Registered at each reset and dropped on removal, so a copy that is lent again listens
        // once. The counts are not cleared here, so such a copy goes on from its old numbers.
        ListenUntilRemoved(GameController::DoRotorRotation, [this] { ++beats; });
    }
    void OnFixedUpdate() override { ++steps; }
    void OnRemove(bool /*addEffect*/) override { ++removals; }
};

Template CounterTemplate() {
    return {"Counter", [](SceneObject& root) { root.Add<Counter>(); }};
}

/// The copies that were seen in a level, by name.
using Sightings = std::map<std::string, std::vector<Handle<SceneObject>>>;

constexpr const char* kCell = "###\n#S#\n###";

class PoolTest : public LevelTest {
protected:
    static LevelObjectPool& pool() { return *LevelObjectPool::Instance(); }

    /// Every copy there is must wait in the pool, once, and listen to nothing.
    static void ExpectAllAtHome(const Sightings& known) {
        EXPECT_THAT(pool().objectsOutsidePool(), IsEmpty());
        std::map<std::string, int> atHome;
        for (const SceneObject* copy : pool().poolObjectTransform().children())
            ++atHome[copy->name()];
        for (const auto& [name, copies] : known) {
            // A copy that was destroyed instead of returned leaves a null handle.
            const auto lost = std::ranges::count(copies, nullptr, &Handle<SceneObject>::get);
            EXPECT_EQ(lost, 0) << name;
        }
        // A copy returned twice would make the free count larger than the number of children, and
        // one that was never listed as free would make it smaller.
        for (const auto& [name, count] : atHome) EXPECT_EQ(pool().FreeCount(name), count) << name;
        // The counts are unsigned, so the sum is 0 only if none of these events has a listener
        // left.
        EXPECT_EQ(GameController::DoCannonsShot.listenerCount() +
                      GameController::DoFishesShot.listenerCount() +
                      GameController::DoRotorRotation.listenerCount() +
                      GameController::DoCheckpointChanged.listenerCount() +
                      GameController::OnSwipe.listenerCount(),
                  0U);
    }
};

TEST_F(PoolTest, ACopyReturnedTwiceIsLentOnce) {
    PlayStage(kCell);
    auto& counter = Spawn<Counter>(CounterTemplate(), *layer);
    GameController::DoRotorRotation.Raise();
    counter.RemoveWithEffect(false);
    counter.RemoveWithEffect(true);
    GameController::DoRotorRotation.Raise();

    EXPECT_EQ(counter.removals, 1);
    // The second event came after the removal and must not be counted.
    EXPECT_EQ(counter.beats, 1);
    EXPECT_FALSE(counter.live());
    EXPECT_EQ(&Spawn<Counter>(CounterTemplate(), *layer), &counter);
    // Had the second return listed the copy twice, this spawn would get the same object again.
    EXPECT_NE(&Spawn<Counter>(CounterTemplate(), *layer), &counter);
}

TEST_F(PoolTest, PreloadingAgainReplacesTheFreeCopies) {
    pool().PreloadSceneObjects(CounterTemplate(), 5);
    pool().PreloadSceneObjects(CounterTemplate(), 2);
    EXPECT_EQ(pool().FreeCount("Counter"), 2);
}

TEST_F(PoolTest, WhatLiesFarBelowTheHeroLeavesUnlessTheRunIsPaused) {
    PlayStage(kCell);
    const auto& near = Spawn<Counter>(CounterTemplate(), *layer, {0, -6});
    // The limit is 6 below the hero. An object exactly at 6 stays, and one just beyond it leaves.
    const auto& far = Spawn<Counter>(CounterTemplate(), *layer, {0, -6.001f});
    gc().SetPause(true);
    RunFor(0.2);
    EXPECT_FALSE(far.removed());
    EXPECT_EQ(near.steps, 0);

    gc().SetPause(false);
    RunFor(0.2);
    EXPECT_TRUE(far.removed());
    // Still 0, because the object must leave before it gets its first update.
    EXPECT_EQ(far.steps, 0);
    EXPECT_FALSE(near.removed());
    EXPECT_GT(near.steps, 0);
}

TEST_F(PoolTest, OnlyWhatIsWellAheadHasNotCollided) {
    PlayStage(kCell);
    const auto& counter = Spawn<Counter>(CounterTemplate(), *layer);
    SceneObject& other = SceneObject::Create("Other");
    std::vector<bool> collided;
    // Along the direction (1, 0), 0.08 ahead still counts as collided and 0.1 no longer does. What
    // lies behind counts however far away it is.
    for (const Vec2 position : {Vec2(0.08f, 0), Vec2(0.1f, 0), Vec2(-1, 1)}) {
        other.setPosition(position);
        collided.push_back(counter.CollidedWithTransformAndDirection(other, {1, 0}, 0.03f));
    }
    EXPECT_THAT(collided, ElementsAre(true, false, true));
}

TEST_F(PoolTest, ARunTornDownAtAnyMomentLosesNothing) {
    const int stage = dm().AddStage(ParseMapGrid(R"(
        lava: 30
        ##############
        #   )  f   O #
        #  #@>     Q #
        >            #
        G            :
        #  x      1  #
        #S.cWg~o t  ]#
        ##############)"));
    // Tries each frame count up to 40, then every eleventh up to 249, which makes 60 runs. Each
    // one replays the same level from its start and stops a little later than the one before.
    for (int frames = 0; frames < 260; frames += frames < 40 ? 1 : 11) {
        SCOPED_TRACE(frames);
        Sightings known;
        StartRun(stage);
        for (int frame = 0; frame < frames; ++frame) {
            // The shield, the swipe and the extra bricks come at fixed frames, so the later runs
            // are also torn down with these under way.
            if (frame == 12) gc().ActivatePowerup(Powerup::Shield, true);
            if (frame == 14) GameController::OnSwipe.Raise(SDirection::Right);
            if (frame == 20) gc().levelLoader().AddExtraBricks(LevelCell{0, 8}.position(), 11, {});
            RunFrames();
            // Noted after each frame, so copies that go home before the end are checked as well.
            // Recording one several times does no harm, since only null handles are counted.
            for (const auto& copy : pool().objectsOutsidePool())
                known[copy->name()].push_back(copy);
        }
        EndRun();
        // Gives the teardown two frames to finish before the pool is checked.
        RunFrames(2);
        ExpectAllAtHome(known);
        if (HasFailure()) break;
    }
}

}  // namespace
}  // namespace vorl
