/*
 * Runs the energy popup and the hub's energy counter through scripted taps and waits. The displays
 * follow the clock as well as the reading passed to Show, so a test first sets the timer with
 * LeaveOfTheWait and then calls Show with the same number of seconds.
 */
#include "data/time_manager.h"
#include "meta/rewards/block_energy_controller.h"
#include "meta/rewards/energy_refill_controller.h"
#include "screens/hub/game_over_controller.h"
#include "screens/widgets/video_button.h"
#include "support/game_fixture.h"

namespace vorl {
namespace {

/// The data hub's energy is always full, so these hand the displays a lower reading, and set the
/// clock's energy timer for the wait that they read.
class EnergyTest : public GameTest {
protected:
    void SetUp() override {
        Play("remote EnergyCooldown 7200");
        ReachHub();
    }

    /// So much of the timer's wait is left.
    static void LeaveOfTheWait(int seconds) {
        TimeManager& clock = *TimeManager::Instance();
        clock.ResetTimeStampForKey(Saved::kEnergyTimer);
        // Moves the stamp back by the part already waited: with the cooldown of 7200 s, 61 s left
        // means a shift of 61 - 7200 = -7139 s.
        clock.ShiftTimestampForKey(seconds - dm().energyCooldown(), Saved::kEnergyTimer);
    }

    EnergyRefillController& OpenPopup() {
        screens().ShowEnergyRefill();
        game.Wait(1);
        return Find("EnergyRefillController")->Get<EnergyRefillController>();
    }
};

TEST_F(EnergyTest, AFullStockSellsNothingAndLeadsToTheArcade) {
    const EnergyRefillController& popup = OpenPopup();
    EXPECT_FALSE(popup.btnRefillEnergy->interactable());
    EXPECT_FALSE(popup.btnRefillVideo->button().interactable());
    EXPECT_EQ(Find("NextIn"), nullptr);

    Play("tap EnergyRefillController/BtnPlayArcade\nuntil GameHudController");
    // An arcade run shows as a negative stage number.
    EXPECT_LT(dm().activeStage(), 0);
}

TEST_F(EnergyTest, ALowStockCountsDownAndIsRefilledForCoinsOrAVideo) {
    EnergyRefillController& popup = OpenPopup();
    LeaveOfTheWait(61);
    popup.Show({.count = 2, .max = 5, .timeToNext = 61});
    Play("wait 2\nexpect-text NextInValue 59S");
    // It reads the clock, which a sleep or a player moves.
    Play("skip-clock 30\nwait 0.02\nexpect-text NextInValue 29S");

    // A refill costs 1000 coins: with 999 the tap opens the coin shop and takes nothing, with 1200
    // it leaves 200.
    Play("set vorl.kcc 999\ntap BtnRefill\nuntil CoinsShopController\nexpect vorl.kcc 999");
    Play("wait 1\nback\ngone CoinsShopController 1");
    Play("set vorl.kcc 1200\ntap BtnRefill\nexpect vorl.kcc 200");
    Play("until Flash 0.1\ngone Flash 2");

    // The purchase has just refilled the stock, so the video button needs a new low reading and a
    // new wait.
    LeaveOfTheWait(600);
    popup.Show({.count = 2, .max = 5, .timeToNext = 600});
    Play("tap EnergyRefillController/BtnVideo\nuntil Flash");
}

TEST_F(EnergyTest, TheCounterSwitchesItsUnitsAtTheHourAndKeepsItsButtonAtTheEnd) {
    ASSERT_EQ(Find("BlockEnergy"), nullptr);
    screens().hub()->blockTopStoryTransform->setActive(true);
    Play("wait 0.1\nexpect-text BlockEnergy FULL");
    auto& block = Find("BlockEnergy")->Get<BlockEnergyController>();
    // Distance from the right edge of `shown` to the left edge of the button; 0 means that the
    // button follows directly.
    const auto gapAfter = [&block](SceneObject& shown) {
        return block.btnAddEnergy->rect().worldBounds().x - shown.rect().worldBounds().max().x;
    };
    EXPECT_NEAR(gapAfter(block.lblMax->object()), 0, 0.01);

    LeaveOfTheWait(3600);
    block.Show({.count = 1, .max = 5, .timeToNext = 3600});
    Play("expect-text FirstValue 1\nexpect-text FirstUnit H\nexpect-text SecondUnit M");
    // One second below the hour, 3599 s = 59 x 60 + 59, the display changes from hours and minutes
    // to minutes and seconds.
    Play("wait 1\nexpect-text FirstValue 59\nexpect-text SecondValue 59\nexpect-text SecondUnit S");
    EXPECT_NEAR(gapAfter(*block.blockNextEnergy), 0, 0.01);
    Play("tap BtnAddEnergy\nuntil EnergyRefillController");
}

}  // namespace
}  // namespace vorl
