#include <fstream>

#include "support/game_fixture.h"

namespace vorl {
namespace {

constexpr const char* kFirstLaunch = "tests/playthroughs/first_launch.txt";

TEST(TutorialTest, CanBeFinishedAtEveryFrameRateWhateverTheAdsDo) {
    for (const std::string mode : {"placeholder", "none", "failing"}) {
        for (const int fps : {30, 60, 144}) {
            SCOPED_TRACE(mode + " at " + std::to_string(fps));
            Playtest game({.scenes = GameScenes, .fps = fps});
            game.engine().drawing = false;
            RunCommands(game, "setting ads " + mode);
            EXPECT_NO_THROW(RunScriptFile(game, kFirstLaunch));
        }
    }
}

class QuitTutorialTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(QuitTutorialTest, AndStartingAgainStillLeadsToTheEnd) {
    game.engine().drawing = false;
    std::ifstream script(kFirstLaunch);
    game.Begin();
    for (std::string line; static_cast<int>(dm().tutorialStage()) < GetParam();) {
        ASSERT_TRUE(std::getline(script, line));
        Play(line);
    }
    game.Restart();
    game.engine().drawing = false;
    RunScriptFile(game, kFirstLaunch);
    EXPECT_TRUE(dm().tutorialComplete());
}

INSTANTIATE_TEST_SUITE_P(AtEveryStep, QuitTutorialTest,
                         testing::Range(1, static_cast<int>(TutorialStage::Complete)));

}  // namespace
}  // namespace vorl
