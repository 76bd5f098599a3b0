/*
 * Plays a small room by touch, keys and swipes, and checks which of them reach the run as swipes
 * or shields. The fixture's listener records what OnSwipe raises in `swipes`, so a refused swipe
 * shows as a missing entry. The lesson tests set the tutorial stage before the stage is played.
 */
#include "engine/input/arrow_keys.h"
#include "support/level_fixture.h"

namespace vorl {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum SDirection;

constexpr const char* kRoom = R"(
    lava: 20
    #####
    #   #
    #S  #
    #####)";

class ControlsTest : public LevelTest {
protected:
    /// Presses, moves by each of `moves` (screen pixels) `pause` seconds apart, and lets go.
    void Drag(const std::vector<Vec2>& moves, double pause = 0.03) {
        Vec2 point{240, 400};
        Input::current().Press(0, point);
        for (const Vec2 move : moves) {
            RunFor(pause);
            Input::current().Move(0, point += move);
        }
        Input::current().Release(0, point);
        RunFor(0.4);
    }

    // Has to stay above the listener: members are destroyed in reverse order, so the listener goes
    // while the vector that its callback appends to still exists.
    std::vector<SDirection> swipes;
    Subscription listener =
        GameController::OnSwipe.Subscribe([this](SDirection swipe) { swipes.push_back(swipe); });
};

TEST_F(ControlsTest, AQuickDragIsOneSwipeInTheDirectionOfItsLastMove) {
    PlayStage(kRoom);
    Drag({{8, 0}, {0, 2}});
    Drag({{8, 0}, {8, 0}}, 0.2);
    EXPECT_THAT(swipes, IsEmpty());

    // The first 11 pixels are still too short for a swipe. The move (3, 4) completes the distance
    // and is steeper than wide, hence Up. The 90 pixels to the left come after the drag's one
    // swipe and add none.
    Drag({{11, 0}, {3, 4}, {-90, 0}});
    Drag({{-15, 3}});
    // While the hero runs, an almost vertical drag counts as sideways: (1, 40) leans to the right
    // and gives Right.
    hero().setRunning(true);
    Drag({{1, 40}});
    EXPECT_THAT(swipes, ElementsAre(Up, Left, Right));
}

TEST_F(ControlsTest, AHeldKeySwipesInEveryFrameAndNoKeyIsTurnedSideways) {
    PlayStage(kRoom);
    hero().setRunning(true);
    Swipe(Up);
    ArrowKeys::held() = {.down = true, .left = true};
    RunFrames(2);
    EXPECT_THAT(swipes, ElementsAre(Up, Down, Down));
}

TEST_F(ControlsTest, NoShieldIsSpentBeyondTheExit) {
    dm().setPwShieldsCount(1);
    PlayStage("#S E#");
    Dash(Right);
    gc().ProcessDblTap();
    EXPECT_EQ(dm().pwShieldsCount(), 1);
}

TEST_F(ControlsTest, OnlyTwoTapsInQuickSuccessionAskForAShield) {
    dm().setPwShieldsCount(2);
    PlayStage(kRoom);
    const Vec2 point{240, 400};

    Tap(point);
    RunFor(0.2);
    Tap(point);
    // That was the pause button: the first tap after the pause is a first tap.
    gc().SetPause(true);
    RunFor(1);
    gc().SetPause(false);
    Tap(point);
    EXPECT_EQ(dm().pwShieldsCount(), 2);

    Tap(point);
    EXPECT_TRUE(hero().shielded());
    // The shield is still up, so this double tap must not take a second one: 2 - 1 = 1.
    DoubleTap();
    EXPECT_EQ(dm().pwShieldsCount(), 1);
}

TEST_F(ControlsTest, TheControlsLessonTakesOneDirectionAStepAndHoldsTheLavaBack) {
    dm().setTutorialStage(TutorialStage::Controls);
    dm().setPwShieldsCount(1);
    PlayStage(kRoom);
    DoubleTap();
    // The first Up, the second Right and the second Left come out of turn and are dropped, which
    // leaves Right, Up, Left, Down.
    for (const SDirection swipe : {Up, Right, Right, Up, Left, Left, Down}) Dash(swipe);

    EXPECT_THAT(swipes, ElementsAre(Right, Up, Left, Down));
    EXPECT_THAT(screens->calls, ElementsAre("ShowHeader", "ShowTutorial 4", "ShowTutorial 3",
                                            "ShowTutorial 2", "ShowTutorial 1", "ShowTutorial 0"));
    EXPECT_EQ(dm().tutorialStage(), TutorialStage::Roulette);
    EXPECT_FALSE(gc().lavaActive());
}

TEST_F(ControlsTest, TheShieldLessonWaitsForADoubleTap) {
    dm().setTutorialStage(TutorialStage::UseShield);
    dm().setTutorShields(1);
    PlayStage(kRoom);
    Dash(Right);
    EXPECT_THAT(swipes, IsEmpty());

    DoubleTap();
    Dash(Right);
    EXPECT_TRUE(hero().shielded());
    EXPECT_EQ(heroCell(), (LevelCell{2, 0}));
    EXPECT_EQ(dm().tutorShields(), 0);
    EXPECT_EQ(dm().tutorialStage(), TutorialStage::ExitStage2);
}

}  // namespace
}  // namespace vorl
