/*
 * Checks two bases that keep one shared object per type, a plain one and one for behaviours, by
 * asking for the instance, destroying it and asking again. Destruction is followed by RunFrames
 * before the next request, as the checks look at the state once frames have passed. Restart stands
 * for a new game, after which a destroyed Bank can be made again.
 */
#include "framework/core/singleton.h"

#include "framework/core/singleton_behaviour.h"
#include "support/engine_fixture.h"

namespace vorl {
namespace {

using SingletonTest = EngineTest;

struct Bank : Singleton<Bank> {
    // The request comes from inside the waking object; if it were registered only afterwards, this
    // would find nothing or make a second one.
    void Initialize() override { seenWhileWaking = Instance(); }
    Bank* seenWhileWaking = nullptr;
};

struct Clerk : SingletonBehaviour<Clerk> {};

struct Porter : SingletonBehaviour<Porter> {
    void OnWake() override {
        SingletonBehaviour::OnWake();
        seenWhileWaking = Instance();
    }
    Porter* seenWhileWaking = nullptr;
};

TEST_F(SingletonTest, IsMadeOnceEvenWhenItAsksForItselfWhileWaking) {
    Bank* bank = Bank::Instance();
    EXPECT_EQ(bank->seenWhileWaking, bank);
    EXPECT_EQ(bank->object().name(), "(singleton) Bank");
    EXPECT_EQ(World::current().objectCount(), 1);

    engine->Start({{"empty", [](SceneObject&) {}}});
    RunFrames();
    EXPECT_EQ(Bank::Instance(), bank);
}

TEST_F(SingletonTest, ADestroyedOneStaysGoneUntilTheNextGame) {
    auto& placed = SceneObject::Create("placed").Add<Bank>();
    EXPECT_EQ(Bank::Instance(), &placed);
    placed.object().Destroy();
    RunFrames();
    EXPECT_EQ(Bank::Instance(), nullptr);
    Restart();
    EXPECT_NE(Bank::Instance(), nullptr);
}

TEST_F(SingletonTest, TheFirstBehaviourToWakeStaysRegistered) {
    EXPECT_EQ(Clerk::InstanceIfExist(), nullptr);
    Clerk* first = Clerk::Instance();
    EXPECT_EQ(first->object().parent()->name(), "AutoSingletons");
    // A second Clerk wakes and goes; neither step may replace or clear the registration of the
    // first.
    SceneObject::Create("second").Add<Clerk>().object().Destroy();
    RunFrames();
    EXPECT_EQ(Clerk::Instance(), first);
    first->object().Destroy();
    RunFrames();
    EXPECT_EQ(Clerk::Instance(), nullptr);
    EXPECT_THAT(log, testing::IsEmpty());
}

TEST_F(SingletonTest, ABehaviourMadeOnDemandCanAskForItselfWhileWaking) {
    Porter* porter = Porter::Instance();
    EXPECT_EQ(porter->seenWhileWaking, porter);
    EXPECT_EQ(porter->object().parent()->childCount(), 1);
}

}  // namespace
}  // namespace vorl
