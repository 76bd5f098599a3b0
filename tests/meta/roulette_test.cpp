/*
 * Tests the wheel at three levels: its motion alone, the choice of its content and prizes, and the
 * whole popup played by script. The motion tests need no game, as StopAngle steps a WheelMotion by
 * hand. The popup tests seed free chests or coins first, then compare stocks before and after a
 * press, since a prize may be paid, owed or doubled at different moments.
 */
#include <set>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "meta/roulette/prizes.h"
#include "meta/roulette/roulette_controller.h"
#include "support/game_fixture.h"

namespace vorl {
namespace {

using Type = RouletteContentType;

/// The angle at which a spin ends, at 60 frames a second.
float StopAngle(float cooldown) {
    constexpr float kFrame = 1.0f / 60;
    WheelMotion wheel;
    wheel.Spin(cooldown);
    float unstepped = 0;
    // The limit of 600 frames, or 10 seconds, turns a wheel that never stops into a failed check
    // instead of an endless loop.
    for (int frame = 0; frame < 600 && wheel.turning(); ++frame) {
        // The wheel turns in fixed steps, whatever the frame's length. Time short of a whole step
        // is carried over to the next frame, while SlowDown takes the frame as a whole.
        for (unstepped += kFrame; unstepped >= Time::kStep; unstepped -= Time::kStep)
            wheel.Step(Time::kStep);
        wheel.SlowDown(kFrame);
    }
    EXPECT_FALSE(wheel.turning());
    return wheel.wheelAngle();
}

TEST(WheelMotionTest, SectorsMeetJustPastTheirPegs) {
    // The number falls as the angle grows: 1.5 gives 7, 48 gives 6 and 317 gives 1. The borders
    // lie a little past the round angles, so 0.5 is still in 0 and 47 still in 7. A negative angle
    // wraps, with -1 standing for 359.
    const std::pair<float, int> cases[]{{0.5f, 0}, {359, 0}, {1.5f, 7}, {47, 7},
                                        {48, 6},   {317, 1}, {-1, 0}};
    for (const auto& [angle, sector] : cases)
        EXPECT_EQ(WheelMotion::SectorAt(angle), sector) << angle;
}

TEST(WheelMotionTest, TheCooldownChoosesAmongAllSectors) {
    EXPECT_EQ(WheelMotion::SectorAt(StopAngle(1.66f)), 5);

    std::set<int> reached;
    // Tries 49 cooldowns, from 1.48 to 1.96, which together must stop the wheel on every sector.
    for (int step = 0; step <= 48; ++step) {
        reached.insert(WheelMotion::SectorAt(StopAngle(1.48f + 0.01f * static_cast<float>(step))));
    }
    EXPECT_EQ(reached.size(), WheelMotion::kSectorCount);
}

class BadWheelTest : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(BadWheelTest, GivesWayToTheBuiltInOne) {
    Play(std::string("remote RouletteContent ") + GetParam());
    ReachTitle();
    const std::vector<RouletteSectorInfo> content = WheelContent(dm());
    // An assertion that stops the test here, as the next line reads the sixth element.
    ASSERT_EQ(content.size(), WheelMotion::kSectorCount);
    EXPECT_EQ(content[5], (RouletteSectorInfo{Type::Coins, 10}));
}

// One list is too short. The other two have the full length, so that they fail for a single bad
// entry: a type of 9 and a value of -4.
INSTANTIATE_TEST_SUITE_P(Lists, BadWheelTest,
                         testing::Values("0:2 0:2", "0:2 0:2 0:2 9:1 0:2 0:2 0:2 0:2",
                                         "0:2 0:2 0:2 0:-4 0:2 0:2 0:2 0:2"));

using RouletteTest = GameTest;

TEST_F(RouletteTest, ABoxHoldsOneShieldOrEightToTwelveUnitsOfCoins) {
    ReachTitle();
    std::set<std::pair<Type, int>> drawn;
    // The set drops repeats, so 200 draws have to produce each of the six prizes at least once and
    // nothing besides.
    for (int draw = 0; draw < 200; ++draw) {
        const RouletteSectorInfo prize = DrawFromBox(dm(), 1);
        drawn.emplace(prize.type, prize.value);
    }
    EXPECT_EQ(drawn, (std::set<std::pair<Type, int>>{{Type::Shield, 1},
                                                     {Type::Coins, 8},
                                                     {Type::Coins, 9},
                                                     {Type::Coins, 10},
                                                     {Type::Coins, 11},
                                                     {Type::Coins, 12}}));
}

TEST_F(RouletteTest, InstantSpinsFollowEachOtherAndIgnoreAGateThatOpensMeanwhile) {
    ReachHub();
    screens().ShowRoulette(2);
    game.Wait(2);
    // Opens the gate in the middle of a spin, so the back key gets through and the popup itself
    // must ignore it.
    screens().setTouchesEnabled(true);
    // What a crash would give back: the spin that is still to come, and none once both are won.
    Play("back\nuntil BtnClaim");
    EXPECT_EQ(Saved::kSpinsOwed.Get(), 1);
    // Waiting for the button to go keeps the next wait from finding the first spin's button again.
    Play("tap BtnClaim\ngone BtnClaim\nuntil BtnClaim\ntap BtnClaim\ngone RouletteController 1");
    EXPECT_EQ(dm().roulettePlaysCount(), 2);
    EXPECT_EQ(Saved::kSpinsOwed.Get(), 0);
}

TEST_F(RouletteTest, ATapOnAButtonThatTheClockHasOvertakenOnlyBringsItUpToDate) {
    Play("setting ads none\nremote ChestCooldown 60\nset vorl.kcc 450\nset vorl.kfs 1");
    ReachHub();
    Play(
        "tap BtnRoulette\ntap BtnOpenDouble\nuntil BtnClaim\ntap BtnClaim\n"
        "until RouletteController/Chest\nwait 1\nexpect-text BtnOpenDouble OPEN @200");

    // As after a sleep: the press arrives before any frame has read the clock.
    const int coins = dm().coinsCount();
    // The skip of 70 outlasts the cooldown of 60, so a free chest is due while the button still
    // shows the price of 200.
    game.SkipClock(70);
    // Called directly, so that no frame runs between the skip and the press.
    Find("RouletteController")->Get<RouletteController>().BtnOpenDoublePressed();
    EXPECT_EQ(dm().coinsCount(), coins);
    Play(
        "wait 0.5\nexpect-text BtnOpenDouble OPEN\n"
        "expect-text RouletteController/Description YOU HAVE 1 FREE CHEST");
    // Looks again after the frames have run, in case the coins were taken late.
    EXPECT_EQ(dm().coinsCount(), coins);
}

/// A wheel of one prize, the stock that it adds to, how much it adds, and what the popup says
/// before and after the video.
struct DoubledPrize {
    const char* name;
    const char* sector;
    int (*stock)();
    // Counted in the stock's own units, not the sector's: the sector "0:10" pays 250 coins, 25 for
    // each unit.
    int won;
    const char* shown;
    const char* doubled;

    // GoogleTest finds this by argument lookup and prints the name instead of the raw bytes.
    friend void PrintTo(const DoubledPrize& prize, std::ostream* out) { *out << prize.name; }
};

class DoubledPrizeTest : public GameTest, public testing::WithParamInterface<DoubledPrize> {};

TEST_P(DoubledPrizeTest, AVideoPaysItOnceMore) {
    const DoubledPrize& prize = GetParam();
    std::string wheel;
    // With the same prize in every sector, it does not matter where the wheel stops. The list
    // needs its full length, or the built-in wheel would replace it.
    for (std::size_t k = 0; k < WheelMotion::kSectorCount; ++k)
        wheel += fmt::format(" {}", prize.sector);
    Play("set vorl.ktst 13\nset vorl.kfs 1\nset vorl.kdan 1\nremote RouletteContent" + wheel +
         "\ntap MainMenuController/BtnPlay\ntap BtnRoulette\ntap BtnOpenDouble\nuntil BtnClaim");
    Play(fmt::format("expect-text RouletteController/Description {}", prize.shown));
    // The first payment is already in this stock, so the difference below is the video's alone.
    const int won = prize.stock();
    Play("tap BtnOpenDouble\ngone BtnOpenDouble");
    EXPECT_EQ(prize.stock() - won, prize.won);
    Play(fmt::format("expect-text RouletteController/Description {}", prize.doubled));
}

// The last argument names each case after its prize, so the names must be unique and hold only
// characters that a test name allows.
INSTANTIATE_TEST_SUITE_P(
    Prizes, DoubledPrizeTest,
    testing::Values(DoubledPrize{"Coins", "0:10", [] { return dm().coinsCount(); }, 250,
                                 "250 COINS", "500 COINS"},
                    DoubledPrize{"Shields", "3:2", [] { return dm().pwShieldsCount(); }, 2,
                                 "2 SHIELDS", "4 SHIELDS"}),
    [](const testing::TestParamInfo<DoubledPrize>& info) { return info.param.name; });

}  // namespace
}  // namespace vorl
