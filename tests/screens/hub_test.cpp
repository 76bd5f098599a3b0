/*
 * Checks what the hub shows and plays after a run, on the story map and in its shop. Tests write
 * the outcome of a run straight into the data manager and then enter the hub, which has to
 * announce it: new levels first, then the count of the score. The order matters, because the hub
 * must find the values in place when it opens. The other tests reach the hub by script and follow
 * one path through its popups, videos or settings.
 */
#include <algorithm>
#include <fstream>

#include "engine/audio/audio_source.h"
#include "meta/stage_map/button_arcade_level_controller.h"
#include "screens/hub/game_over_controller.h"
#include "services/audio/sound_controller.h"
#include "support/game_fixture.h"

namespace vorl {
namespace {

class HubScreenTest : public GameTest {
protected:
    /// As if an arcade run had just brought the player's first points.
    static void BookScore(int score) {
        // No story stage is active, so the hub takes the score as an arcade result.
        dm().setActiveStage(-1);
        dm().setArcadeActive(true);
        dm().setCurrentScore(score);
        dm().setAllScore(score);
        dm().setBestScore(score);
    }

    static int LoopsPlaying() {
        // Components that aren't audio sources cast to null and are skipped. The clip is looked at
        // only once the source is known to play.
        return static_cast<int>(std::ranges::count_if(
            SoundController::instance()->object().components(), [](const auto& component) {
                const auto* source = dynamic_cast<const AudioSource*>(component.get());
                return source && source->isPlaying() && source->loop() &&
                       source->clip()->name == "money";
            }));
    }

    /// The names of the analytics events so far, oldest first.
    std::vector<std::string> LoggedEvents() const {
        // Reads the whole log again on each call, one event per line. If there is no log yet, the
        // list is empty.
        std::ifstream log(game.dataDir() / "analytics.log");
        std::vector<std::string> events;
        for (std::string line; std::getline(log, line);) events.push_back(line);
        return events;
    }

    // Stage buttons are numbered from 1, stages from 0. The button must be in the scene, as the
    // result of Find is dereferenced unchecked.
    static auto& StageButton(int number) {
        return Find("BtnStage" + std::to_string(number))->Get<ButtonArcadeLevelController>();
    }
};

TEST_F(HubScreenTest, EachLevelGainedIsAnnouncedOnceEvenWhenOneFrameCrossesSeveral) {
    Play("remote LevelsTargets \"0 10 11 12 100000\"");
    ReachTitle();
    BookScore(5000);
    EnterHub();
    // A score of 5000 passes the targets 10, 11 and 12 but not 100000, which makes three new
    // levels, from 2 to 4.
    for (const char* level : {"2", "3", "4"}) {
        Play(std::string(
                 "until NewLevelController\nwait 1.5\nexpect-text NewLevelController/Level ") +
             level);
        // The count must not sound while a level is being announced.
        EXPECT_EQ(LoopsPlaying(), 0);
        Play("tap NewLevelController/BtnClose\nwait 0.5");
    }
    Play("until NewBest\nexpect-text ScreenArcade/Score 5000");
    // After the last of the three, no further popup may follow.
    EXPECT_EQ(Find("NewLevelController"), nullptr);
}

TEST_F(HubScreenTest, AnArcadeRunThatEqualsTheBestIsNotGreetedAsANewOne) {
    ReachTitle();
    BookScore(50);
    // The best score from before the run equals the new one, so nothing was beaten.
    dm().setPrevBestScore(50);
    EnterHub();
    Play("wait 3\nexpect-text ScreenArcade/Score 50");
    EXPECT_EQ(Find("NewBest"), nullptr);
}

TEST_F(HubScreenTest, LeavingClosesTheGateAndEndsTheCountAndItsSound) {
    Play("remote LevelsTargets \"0 10 100000\"");
    ReachTitle();
    BookScore(5000);
    EnterHub();
    Play("tap NewLevelController/BtnClose\ngone NewLevelController\nwait 0.1");
    // The one popup, for passing 10, is closed, and the score is now being counted.
    EXPECT_EQ(LoopsPlaying(), 1);

    Play("tap BtnPlayArcade");
    EXPECT_EQ(LoopsPlaying(), 0);
    // The condition is tried repeatedly until the run has replaced the hub, so the check inside it
    // covers the whole transition and not just its end.
    EXPECT_TRUE(game.WaitUntil([] {
        EXPECT_FALSE(screens().touchesEnabled());
        return Find("Header") && screens().hud() && !Find("Backdrop");
    }));
}

TEST_F(HubScreenTest, LeavingTheMapDuringTheUnlockStillOpensTheStage) {
    ReachTitle();
    dm().StageCompleted(0, 2);
    dm().setAnimateNextStage(2);
    EnterHub();
    Play("wait 0.9");
    // Shows that the unlock is still under way when the map is left.
    EXPECT_TRUE(StageButton(2).disabled());

    screens().hub()->BtnArcadePressed();
    Play("tap BtnStory\nwait 0.1");
    // Back on the map, everything stands as if the animation had finished: the stars are there,
    // the next stage is open, and the marker sits on it at full size.
    EXPECT_EQ(StageButton(1).starsCount(), 2);
    EXPECT_FALSE(StageButton(2).disabled());
    EXPECT_EQ(Find("Marker")->localScale(), Vec2(1));
    EXPECT_EQ(Find("Marker")->position(), StageButton(2).object().position());
}

TEST_F(HubScreenTest, TheMarkerRegainsItsSizeAfterTheLastStage) {
    ReachTitle();
    for (int stage = 0; stage < dm().stagesCount(); ++stage) dm().StageCompleted(stage, 3);
    EnterHub();
    // Touches open again when the hub's opening animations are over, so the marker is measured at
    // rest.
    ASSERT_TRUE(game.WaitUntil([] { return screens().touchesEnabled(); }));
    EXPECT_EQ(Find("Marker")->localScale(), Vec2(1));
    EXPECT_NEAR(Find("ComingSoon")->position().x, 0, 0.01);
}

TEST_F(HubScreenTest, TheNextStageWaitsUntilTheDailyRewardIsClaimed) {
    ReachTitle();
    // The reward must not be due yet, so that the day skipped next is what brings it up.
    ASSERT_EQ(dm().daysFromLastDailyReward(), 0);
    Play("skip-clock 86400");
    dm().StageCompleted(0, 2);
    EnterHub();
    // Three seconds give the stage popup time to appear wrongly behind the reward.
    Play("until DailyRewardController\nwait 3");
    EXPECT_EQ(Find("StageInfoController"), nullptr);
    Play("tap DailyRewardController/BtnClaim\ntap StageInfoController/BtnPlay");
    Play("until GameHudController\ntap BtnPause\nuntil PauseController");
}

TEST_F(HubScreenTest, AStageStartsWithTheOnlyEnergyThatTheTunablesAllow) {
    Play("remote EnergyMax 1");
    ReachHub();
    Play("tap BtnStage1\nuntil StageInfoController");
    EXPECT_EQ(Find("EnergyRefillController"), nullptr);
}

TEST_F(HubScreenTest, ShieldsGainedElsewhereCountTowardsTheLimit) {
    Play("set vorl.kcc 1000");
    ReachHub();
    Play("tap BtnShop\ntap BtnPowerups\nwait 0.1\ntap BtnStory\nuntil BlockOffers/BtnVideo");
    // The video offer was opened while there was still room for a shield. Filling up now means
    // that its reward arrives at the limit.
    dm().setPwShieldsCount(dm().pwShieldsCountMax());

    Play("tap BlockOffers/BtnVideo\nwait 4\ntap BtnShop\ntap BtnPowerups\nwait 0.1");
    EXPECT_FALSE(Find("BlockShield")->FindChild("BtnBuy")->Get<Button>().interactable());
    // The video's shield must not push the count past the maximum.
    EXPECT_EQ(dm().pwShieldsCount(), dm().pwShieldsCountMax());
}

TEST_F(HubScreenTest, AShieldEarnedByAVideoIsLoggedAsWatchedAndAsBought) {
    for (const char* watch :
         {"tap BlockOffers/BtnVideo", "tap BtnStage1\ntap StageInfoController/BtnBuyShield"}) {
        ReachHub();
        const int shields = dm().pwShieldsCount();
        // Marks where this round's events begin, so that those of the round before can't satisfy
        // the search.
        const auto before = static_cast<std::ptrdiff_t>(LoggedEvents().size());
        Play(std::string(watch) + "\nuntil AdCard\ngone AdCard\nwait 0.2");
        EXPECT_EQ(dm().pwShieldsCount(), shields + 1) << watch;

        const std::vector<std::string> events = LoggedEvents();
        const std::vector<std::string> rewarded{"watched_video_shield", "bought_shield_video"};
        EXPECT_NE(
            std::search(events.begin() + before, events.end(), rewarded.begin(), rewarded.end()),
            events.end())
            << watch;
        // The next way of earning a shield starts from a fresh launch.
        Play("restart");
    }
}

TEST_F(HubScreenTest, AnAbandonedTutorialReplayLeavesTheNextRunAlone) {
    ReachHub();
    // Leaves the replay midway, while the lesson's hand is showing, through the pause popup.
    Play("tap BtnSettings\ntap BtnTutorial\nuntil HandRight\nback");
    Play(
        "tap PauseController/BtnExit\ntap ConfirmExitController/BtnExit\nuntil GameOverController");
    Play("tap BtnArcade\ntap BtnPlayArcade\nuntil GameHudController\nwait 3");
    // A lesson left over from the replay would have shown itself within the three seconds.
    EXPECT_EQ(Find("LessonOverlay"), nullptr);
    EXPECT_NE(Find("BtnPause"), nullptr);
}

}  // namespace
}  // namespace vorl
