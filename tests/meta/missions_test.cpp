/*
 * Drives the missions popup with play scripts and checks what it shows, saves and pays. The
 * scripts save a string of missions, in which the first number of each is its type and the last
 * its progress, before they tap BtnMissions, so the popup opens on a known state. The last two
 * tests check the description's key and the row's layout directly.
 */
#include "engine/resources/localisation.h"
#include "meta/missions/mission_node_controller.h"
#include "support/game_fixture.h"

namespace vorl {
namespace {

class MissionsTest : public GameTest {
protected:
    /// Opens the popup as the tutorial's last lesson does, and waits for its highlight.
    void OpenAsLesson(const std::string& missions) {
        ReachHub();
        Play("set vorl.kmipg " + missions + "\nset vorl.ktst 10\ntap BtnMissions\nwait 1.5");
    }
};

TEST_F(MissionsTest, TheLastLessonCannotBeLeftWithoutClaiming) {
    OpenAsLesson("0:0:2 1:0:0 2:0:0");
    Play("back\nwait 0.5");
    EXPECT_THROW(Play("tap MissionsController/BtnClose"), PlaytestError);
    EXPECT_EQ(dm().tutorialStage(), TutorialStage::ClaimReward);

    Play("tap MissionNode0/BtnClaim\ntap MissionsController/BtnClose\ngone MissionsController");
    // The tap on BtnSettings passes only if the hub takes touches again once the lesson is over.
    Play("expect vorl.ktst 13\nexpect vorl.kcc 25\nuntil BtnRoulette\ntap BtnSettings");
}

TEST_F(MissionsTest, TheLastLessonEndsEvenWithNothingToClaim) {
    OpenAsLesson("0:0:0 1:0:0 2:0:0");
    Play("tap MissionsController/BtnClose\ngone MissionsController\nexpect vorl.ktst 13");
}

TEST_F(MissionsTest, ATypeOfTheRemoteTablesThatTheGameDoesNotKnowIsShownAndPaid) {
    Play("remote MissionsInfo8 \"4:8\"");
    ReachHub();
    // Progress 4 meets the target 4 that leads the remote entry, hence 4/4 and a mission ready to
    // claim.
    Play("set vorl.kmipg 8:0:4 1:0:0 2:0:0\ntap BtnMissions");
    Play("expect-text MissionNode0 4/4\ntap MissionNode0/BtnClaim\nexpect vorl.kcc 25");
}

TEST_F(MissionsTest, CountsOfTimesTakeTheLanguagesPluralForm) {
    struct Case {
        const char* language;
        int target;
        const char* suffix;
    };
    ReachTitle();
    for (const Case& c : {Case{"en", 1, ".1"},
                          {"en", 2, ".2"},
                          {"en", 21, ".3"},
                          {"ru", 3, ".2"},
                          {"ru", 5, ".1"},
                          {"ru", 12, ".1"},
                          {"ru", 122, ".2"}}) {
        Localisation::SetLanguage(c.language);
        MissionInfo mission(static_cast<int>(MissionType::PlayRoulette), 0);
        mission.valueTarget = c.target;
        // The suffix follows the language's own rule, not the size of the number: in Russian 12
        // goes with 5, but 122 goes with 3.
        EXPECT_THAT(MissionDescriptionKey(mission), testing::EndsWith(c.suffix))
            << c.language << ' ' << c.target;
    }
}

TEST_F(MissionsTest, EveryDescriptionKeepsClearOfTheBarInEveryLanguage) {
    ReachHub();
    Play("tap BtnMissions");
    auto& row = Find("MissionNode0")->Get<MissionNodeController>();
    for (const auto& language : DataManager::languages) {
        dm().setCurrentLanguage(language.name);
        for (int type = 0; type <= static_cast<int>(MissionType::PlayRoulette); ++type) {
            row.UpdateContentWithMissionInfo(
                dm().MissionInfoWithString(fmt::format("{}:4:0", type)));
            // The new text needs its frames before its bounds are read. Y grows upwards, so the
            // text's lower edge must not be below the icon's upper edge.
            game.RunFrames();
            EXPECT_GE(row.lblDescription->object().rect().worldBounds().y,
                      row.imgIcon->object().rect().worldBounds().max().y)
                << row.lblDescription->text();
        }
    }
}

}  // namespace
}  // namespace vorl
