/*
 * Exercises the life of scene objects: waking, stepping, suspension, scene loads, event dispatch,
 * and poses under parents. Probe components write their callbacks into a shared journal or call
 * small lambdas, and the tests run frames by hand between their checks. Creation takes effect at
 * once, while destruction waits for the end of a frame, so many checks depend on which side of
 * RunFrames they stand.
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

class WorldTest : public EngineTest {
protected:
    // Probes hold a pointer to the journal and note their own destruction there. Members go after
    // this body has run, so the world is cleared while the journal still exists.
    ~WorldTest() override { World::current().Clear(); }

    // Builds a root "a" with children "b" and "c". "c" is inactive before its probe is added, so
    // it leaves no notes in the journal.
    Template Family() {
        return {"a", [this](SceneObject& root) {
                    root.Add<Probe>(&journal);
                    root.AddChild("b").Add<Probe>(&journal);
                    SceneObject& hidden = root.AddChild("c");
                    hidden.setActive(false);
                    hidden.Add<Probe>(&journal);
                    journal.emplace_back("built");
                }};
    }
    // Empties the journal as it returns it, so that the next check sees only what came after.
    Journal Taken() { return std::exchange(journal, {}); }

    Journal journal;
};

TEST_F(WorldTest, ObjectsWakeAfterTheirTemplateAndDieAtTheFramesEnd) {
    const Handle<SceneObject> root = Instantiate(Family());
    EXPECT_THAT(Taken(), ElementsAre("built", "a:wake", "a:enable", "b:wake", "b:enable"));
    EXPECT_EQ(World::current().FindObject("c"), nullptr);
    RunFrames();
    EXPECT_THAT(Taken(), ElementsAre("a:first", "b:first"));

    root->Destroy();
    // The handle still holds after Destroy, as the object lives until the frame ends, and turns
    // false once it is gone.
    EXPECT_TRUE(root);
    EXPECT_THAT(journal, IsEmpty());
    RunFrames();
    EXPECT_THAT(Taken(), ElementsAre("a:disable", "a:destroy", "b:disable", "b:destroy"));
    EXPECT_FALSE(root);
    EXPECT_EQ(World::current().objectCount(), 0);
}

TEST_F(WorldTest, ASceneLoadSparesOnlyKeptObjects) {
    const Template first{"first", [](SceneObject& scene) {
                             scene.AddChild("kept").KeepAcrossScenes();
                             scene.AddChild("passing");
                         }};
    engine->Start({first, {"second", [](SceneObject& scene) { scene.AddChild("new"); }}});
    RunFrames();
    World::current().LoadScene(1);
    RunFrames();
    EXPECT_NE(World::current().FindObject("kept"), nullptr);
    EXPECT_NE(World::current().FindObject("new"), nullptr);
    // Two objects are the kept one and the new one, so "passing" has gone with its scene.
    EXPECT_EQ(World::current().objectCount(), 2);
}

TEST_F(WorldTest, StepsKeepTheirRateAndAStallIsClamped) {
    int steps = 0;
    SceneObject::Create("a").Add<Probe>().onStep = [&] { ++steps; };
    for (const int rate : {30, 60, 144}) {
        frameTime = 1.0 / rate;
        RunFor(1);
        EXPECT_EQ(std::exchange(steps, 0), 50) << rate;
    }
    // At 50 steps a second a frame of 10 seconds would owe 500 steps. It is cut to 0.1 seconds,
    // which is 5.
    engine->RunFrame(10);
    EXPECT_EQ(steps, 5);
}

TEST_F(WorldTest, AnExceptionEndsOnlyItsOwnCallback) {
    int frames = 0;
    SceneObject::Create("a").Add<Probe>().onFrame = [] { throw std::runtime_error("boom"); };
    SceneObject::Create("b").Add<Probe>().onFrame = [&] { ++frames; };
    RunFrames(2);
    EXPECT_EQ(frames, 2);
    EXPECT_THAT(Console::TakeFaults(), ElementsAre(HasSubstr("boom")));
}

TEST_F(WorldTest, ACardSuspendsEverythingButItself) {
    int gameFrames = 0;
    int cardFrames = 0;
    SceneObject::Create("game").Add<Probe>().onFrame = [&] { ++gameFrames; };
    SceneObject& card = SceneObject::Create("card");
    card.Add<Probe>().onFrame = [&] { ++cardFrames; };
    World::current().SuspendFor(card);
    RunFrames(5);
    EXPECT_EQ(gameFrames, 0);
    EXPECT_EQ(cardFrames, 5);
    EXPECT_EQ(Time::now(), 0);
    card.Destroy();
    // The card goes at the end of the first of these frames, so the game runs in the second alone.
    RunFrames(2);
    EXPECT_EQ(gameFrames, 1);
}

TEST_F(WorldTest, EventsDispatchOverASnapshotInOrder) {
    Event<int> event;
    Subscription late;
    Subscription third;
    const auto note = [this](const char* name) {
        return [this, name](int) { journal.emplace_back(name); };
    };
    // During the first Raise this handler removes "third" and adds "late". The removed one is not
    // called even though it was subscribed when the dispatch began, and the added one hears only
    // the second Raise.
    const Subscription first = event.Subscribe([&](int) {
        third.Reset();
        if (!late) late = event.Subscribe(note("late"));
    });
    const Subscription second = event.Subscribe(note("second"));
    third = event.Subscribe(note("third"));
    event.Raise(1);
    event.Raise(2);
    EXPECT_THAT(journal, ElementsAre("second", "second", "late"));
}

TEST_F(WorldTest, ReparentingUnderAMirroredParentKeepsTheWorldPose) {
    SceneObject& pivot = SceneObject::Create("pivot");
    pivot.setLocalPose({{1, 2}, 0, {-1, 1}});
    EXPECT_EQ(pivot.angle(), 0);
    SceneObject& rider = SceneObject::Create("rider");
    rider.setLocalPose({{2, 2}, 90, {1, 1}});

    rider.setParent(&pivot);
    EXPECT_EQ(rider.position(), Vec2(2, 2));
    EXPECT_EQ(rider.angle(), 90);
    // Under the mirrored pivot at (1, 2) the rider's local position is (-1, 0). Mirroring gives
    // (1, 0), a quarter turn (0, 1), and adding the pivot (1, 3). The rider's angle goes from 90
    // to 180.
    pivot.setLocalAngle(90);
    rider.setParent(nullptr);
    EXPECT_EQ(rider.localPosition(), Vec2(1, 3));
    EXPECT_EQ(rider.localAngle(), 180);
    EXPECT_EQ(rider.localScale(), Vec2(1, 1));
    EXPECT_THROW(pivot.setParent(&pivot.AddChild("own child")), std::logic_error);
}

TEST_F(WorldTest, ReparentingAppendsAsTheLastChild) {
    SceneObject& shelf = SceneObject::Create("shelf");
    SceneObject& first = shelf.AddChild("first");
    shelf.AddChild("second");
    SceneObject& loose = SceneObject::Create("loose");
    const auto names = [&] {
        Journal seen;
        for (const SceneObject* child : shelf.children()) seen.push_back(child->name());
        return seen;
    };
    loose.setParent(&shelf);
    // "first" is already a child of the shelf, yet setting the same parent again moves it to the
    // end.
    first.setParent(&shelf);
    EXPECT_THAT(names(), ElementsAre("second", "loose", "first"));
}

TEST_F(WorldTest, AnglesReadBackWithinOneTurn) {
    SceneObject& mirror = SceneObject::Create("mirror");
    mirror.setLocalPose({{0, 0}, 90, {1, -1}});
    SceneObject& hand = mirror.AddChild("hand");
    // A tiny negative angle plus 360 rounds to 360 as a float, and 359.99999f is itself 360 as a
    // float. Both must read as 0, or the range below 360 would be broken.
    const std::pair<float, float> turns[] = {{-90, 270}, {360, 0},    {450, 90},       {-720, 0},
                                             {-0.0f, 0}, {-1e-6f, 0}, {359.99999f, 0}, {-30, 330}};
    for (const auto& [set, read] : turns) {
        hand.setLocalAngle(set);
        EXPECT_EQ(hand.localAngle(), read) << set;
        hand.setAngle(set);
        EXPECT_EQ(hand.angle(), read) << set;
        EXPECT_GE(hand.angle(), 0) << set;
        EXPECT_LT(hand.angle(), 360) << set;
    }
}

TEST_F(WorldTest, QuarterTurnsStayExactHoweverTheyAreComposed) {
    SceneObject& wheel = SceneObject::Create("wheel");
    // These steps make 1001 quarter turns backwards. 1000 of them are whole turns, and the last
    // leaves 270, which must come out exact although 90 / 7 is not.
    for (int sevenths = 0; sevenths < 7 * 1001; ++sevenths)
        wheel.setLocalAngle(wheel.angle() - 90.0f / 7);
    EXPECT_EQ(wheel.angle(), 270);
}

}  // namespace
}  // namespace vorl
