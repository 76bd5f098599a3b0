#include <functional>
#include <string>

#include <fmt/format.h>

#include "level/level_object/level_search.h"
#include "level/tags.h"
#include "playtest/player/run_view.h"
#include "support/game_fixture.h"

namespace vorl {
namespace {

/// Enough to buy any mask.
constexpr int kRich = 100'000;
/// Seconds in which snakes come out at least once, when they come every second.
constexpr int kClimbTime = 20;

class MasksTest : public GameTest {
protected:
    /// In the hub's shop, by touch: buys the mask, goes back to the first and selects it again.
    void BuyAndSelect(int mask) {
        Play(fmt::format(R"(tap BtnShop
                            tap BtnMasks
                            tap BlockMask[{0}]/BtnBuy
                            gone BlockMask/Flash
                            tap BlockMask[0]/BtnBuy
                            expect-text BlockMask[{0}]/BtnBuy SELECT
                            tap BlockMask[{0}]/BtnBuy
                            expect-text BlockMask[{0}]/BtnBuy SELECTED
                            expect-text BlockMask[0]/BtnBuy SELECT)",
                         mask));
    }

    /// The hero of the running stage or climb shows one of the mask's frames.
    static void ExpectHeroWears(int mask) {
        const HeroSkin& skin = CurrentRun().playerController->skin;
        EXPECT_EQ(skin.activeMaskInfo().index, mask);
        const MaskInfo& info = *dm().MaskInfo(mask);
        const Sprite* shown = skin.spriteRenderer->sprite;
        const auto holds = [shown](Frames frames) {
            return std::ranges::any_of(frames,
                                       [shown](const Sprite& frame) { return &frame == shown; });
        };
        EXPECT_TRUE(holds(info.spritesArrive) || holds(info.spritesIdle) ||
                    holds(info.spritesJump) || holds(info.spritesLongJump) ||
                    holds(info.spritesRun))
            << "the hero shows another mask's frame";
    }

    /// Climbs with free revives, and tells whether a snake came out on the way.
    bool SnakesCameWhileClimbing(int seconds) {
        for (int second = 0; second < seconds; ++second) {
            Play("climb 1");
            if (!FindLevelObjects(Tags::kSnake).empty()) return true;
        }
        return false;
    }
};

/// A feature line's promise, as the climb that follows keeps it.
struct Promise {
    int mask;
    std::string feature;
    std::function<void(const RunTuning&)> kept;
    bool snakeless = false;
};

TEST_F(MasksTest, ABoughtAndSelectedMaskIsWornInTheNextClimbWithItsFeatures) {
    const std::vector<Promise> promises{
        {3, "+20% coins, no snakes",
         [](const RunTuning& run) {
             EXPECT_FLOAT_EQ(run.coinChance, dm().coinChance() * 1.2f);
             EXPECT_FLOAT_EQ(run.bonusCoinChance, dm().bonusCoinChance() * 1.2f);
             EXPECT_TRUE(run.disableSnakes);
             EXPECT_FALSE(run.disableMonkeys);
         },
         true},
        {5, "no monkeys", [](const RunTuning& run) { EXPECT_TRUE(run.disableMonkeys); }},
        {4, "+10% magnets",
         [](const RunTuning& run) {
             EXPECT_EQ(run.powerupMagnetChance,
                       static_cast<int>(static_cast<float>(dm().powerupMagnetChance()) * 1.1f));
             EXPECT_EQ(run.powerupFreezeChance, dm().powerupFreezeChance());
             EXPECT_FLOAT_EQ(run.powerupCooldown, dm().powerupCooldown() * 0.9f);
         }},
        {13, "+40% boosters",
         [](const RunTuning& run) {
             EXPECT_EQ(run.powerupScoreChance,
                       static_cast<int>(static_cast<float>(dm().powerupScoreChance()) * 1.4f));
             EXPECT_FLOAT_EQ(run.powerupCooldownVar, dm().powerupCooldownVar() * 0.6f);
         }},
        {2, "+20% bonus zones",
         [](const RunTuning& run) {
             EXPECT_FLOAT_EQ(run.zoneBonusCooldown, dm().zoneBonusCooldown() * 0.8f);
             EXPECT_FLOAT_EQ(run.zoneBonusCooldownVar, dm().zoneBonusCooldownVar() * 0.8f);
             EXPECT_FLOAT_EQ(run.coinChance, dm().coinChance());
         }},
    };
    Play(fmt::format("set vorl.kcc {}\nremote SnakeCooldown 1\nremote SnakeCooldownVar 0", kRich));
    ReachHub();
    const auto climb = [this] { Play("tap BtnArcade\ntap BtnPlayArcade\nwait 6"); };
    const auto leave = [this] {
        Play("tap BtnPause\ntap PauseController/BtnExit\nuntil GameOverController");
    };
    climb();
    ExpectHeroWears(0);
    ASSERT_TRUE(SnakesCameWhileClimbing(kClimbTime)) << "the first mask should meet snakes";
    leave();

    for (const Promise& promise : promises) {
        SCOPED_TRACE(promise.feature);
        BuyAndSelect(promise.mask);
        climb();
        ExpectHeroWears(promise.mask);
        promise.kept(CurrentRun().tuning);
        if (promise.snakeless) {
            EXPECT_FALSE(SnakesCameWhileClimbing(kClimbTime));
        }
        leave();
    }
}

/// Coins are more everywhere, and the mask is worn in a story stage too, also after a relaunch.
TEST_F(MasksTest, TheChoiceIsKeptAcrossARelaunchAndWornInAStage) {
    Play(fmt::format("set vorl.kcc {}", kRich));
    ReachHub();
    BuyAndSelect(11);
    Play("restart\ntap MainMenuController/BtnPlay\ntap BtnShop\ntap BtnMasks");
    Play("expect-text BlockMask[11]/BtnBuy SELECTED\nexpect vorl.kami 11\nstage 2");
    ExpectHeroWears(11);
    EXPECT_FLOAT_EQ(CurrentRun().tuning.coinChance, dm().coinChance() * 1.5f);
}

}  // namespace
}  // namespace vorl
