/*
 * Stores a save of a million stages, launches to the hub and checks that the launch is quick, that
 * the map's own stages keep their saved stars and that the excess is reported.
 */
#include <chrono>

#include "engine/core/console.h"
#include "engine/storage/preferences.h"
#include "support/game_fixture.h"

namespace vorl {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using StorySaveTest = GameTest;

TEST_F(StorySaveTest, ASaveOfMoreStagesThanTheMapKeepsTheMapsOwnAndLaunchesAsQuickly) {
    constexpr int kSavedStages = 1'000'000;
    // These two entries are stages 0 and 1, so the loop starts at 2 to reach exactly kSavedStages;
    // "3:1" reads back as three stars and a gained spin.
    std::string story = "3:1 2";
    for (int i = 2; i < kSavedStages; ++i) story += " 1";
    Preferences::SetString("vorl.kstst", story);
    std::vector<std::string> alerts;
    Console::setSink([&](LogLevel level, std::string_view line) {
        if (level != LogLevel::Info && line.find("story") != std::string_view::npos)
            alerts.emplace_back(line);
    });

    const auto start = std::chrono::steady_clock::now();
    ReachHub();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    const int stages = dm().stagesCount();
    EXPECT_EQ(dm().lastUnlockedStage(), stages);
    EXPECT_EQ(dm().StageStars(0), 3);
    EXPECT_TRUE(dm().StageSpinGained(0));
    EXPECT_EQ(dm().StageStars(1), 2);
    EXPECT_EQ(dm().StageStars(stages - 1), 1);
    // A single matcher in ElementsAre also fails if the alert is repeated.
    EXPECT_THAT(
        alerts,
        ElementsAre(HasSubstr(fmt::format("The saved story holds {} stages, more than the map's {}",
                                          kSavedStages, stages))));
}

}  // namespace
}  // namespace vorl
