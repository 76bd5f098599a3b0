// The whole game on a real data folder, when its process is killed and when its disk is full.

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/scenes.h"
#include "data/data_manager.h"
#include "engine/scene/world.h"
#include "playtest/script.h"
#include "support/full_disk.h"

namespace vorl {
namespace {

/// The price of everything. It dwarfs what a game earns, so the coins tell how often it has paid.
constexpr int kPrice = 100'000;
// This comes to 1,000,000,000, which stays inside a 32-bit int even with the kPrice - 1 that
// PaymentsMade adds.
constexpr int kFortune = 10'000 * kPrice;
/// VORL_KILLS overrides it.
constexpr int kKills = 8;

/// Nothing is free here, and each spin wins one shield.
std::string PlainEconomy() {
    std::string script =
        "setting ads none\nsetting store none\nremote FreeChestsCount 0\nremote ChestMax 0\n"
        "remote ShieldsCountMax 9999\nremote RouletteContent 3:1 3:1 3:1 3:1 3:1 3:1 3:1 3:1\n"
        "set vorl.ktst 13\nset vorl.kstst 3:1 3:1 3:1 3:1 3:1 3:1 3:1 3:1 3:1 0\n";
    // With one price for all of these, the coins alone tell how many payments were made, whatever
    // was bought.
    for (const char* goods : {"Shield", "Chest", "Revive", "MaskUnlock", "UpgradeCoinAddict",
                              "UpgradeMagnet", "UpgradeFreeze", "UpgradeScoreBooster"}) {
        script += fmt::format("remote {}Cost {}\n", goods, kPrice);
    }
    return script + "remote AllDotsReward 1\n";
}

// Rounds the spent coins up to whole prices, so that small earnings don't hide a payment. Two
// payments and 350 coins earned leave a gap of 199,650; with 99,999 added, the division gives 2.
// It holds while the coins started at kFortune and less than kPrice has been earned since.
int PaymentsMade() {
    return (kFortune - dm().coinsCount() + kPrice - 1) / kPrice;
}

// Adds one for each shield, spin, level or mask. A revive leaves nothing here, so Witness counts
// it. The sum includes what was held before, so only the difference of two readings tells what was
// gained.
int GoodsHeld() {
    int goods = dm().pwShieldsCount() + dm().freeSpins() + dm().pwCoinAddictLevel() +
                dm().pwFreezeLevel() + dm().pwMagnetLevel() + dm().pwScoreBoosterLevel();
    for (int mask = 0; mask < dm().masksCount(); ++mask)
        goods += dm().IsMaskPurchased(mask) ? 1 : 0;
    return goods;
}

/// What the doomed game has done, in memory that outlives it.
struct Testimony {
    std::atomic<int> frames;
    std::atomic<int> payments;
    /// Shields and revives that were used up: so far, and in the frames that are surely saved.
    std::atomic<int> usedUp;
    std::atomic<int> usedUpAndSaved;
};

class Witness : public Component {
public:
    explicit Witness(Testimony& testimony) : testimony_(testimony) {}

private:
    // Runs ahead of this frame's count, so it copies the total up to the previous frame. What the
    // current frame uses up may or may not reach the disk before a kill.
    void OnFrame() override { testimony_.usedUpAndSaved = testimony_.usedUp.load(); }

    void OnLateFrame() override {
        const int shields = dm().pwShieldsCount();
        const int revives = dm().reviveIndex();
        // Only losses count: shields going from 3 to 2 add 1, while a purchase gives a negative
        // difference and adds 0. In the same way a revive index that falls back to 0 adds nothing,
        // and neither do the shields found on the first frame.
        testimony_.usedUp += std::max(std::exchange(shields_, shields) - shields, 0) +
                             std::max(revives - std::exchange(revives_, revives), 0);
        testimony_.payments = PaymentsMade();
        // Raised last, so that whoever sees this frame also sees its payments and losses.
        ++testimony_.frames;
    }

    Testimony& testimony_;
    int shields_ = 0;
    int revives_ = 0;
};

// The settings are played once, in the constructor. Later launches pass none of them and depend on
// finding them in `folder`.
class SurvivalTest : public testing::Test {
protected:
    SurvivalTest() {
        Launch();
        Play(PlainEconomy());
        Play(fmt::format("set vorl.kcc {}", kFortune));
        Launch();
    }

    ~SurvivalTest() override {
        // The game must close before the folder it works in is deleted.
        game.reset();
        std::filesystem::remove_all(folder);
    }

    void Launch(int seed = 1) {
        game.reset();
        game.emplace(PlaytestOptions{.scenes = GameScenes,
                                     .dataDir = folder,
                                     .seed = static_cast<std::uint64_t>(seed),
                                     .fps = 30,
                                     .out = &printed});
    }

    void Play(const std::string& commands) { RunCommands(*game, commands); }

    // Runs in the forked child and leaves through _exit, which skips destructors. Otherwise the
    // child's copy of the fixture would delete the folder that the parent still needs. An
    // exception also ends here, and Kill then finds the child gone.
    [[noreturn]] void PlayUntilKilled(int seed, Testimony& testimony) {
        try {
            Launch(seed);
            Play("until MainMenuController");
            SceneObject& witness = Instantiate({"Witness", [](SceneObject&) {}});
            witness.Add<Witness>(testimony);
            // Left to itself, the monkey would seldom live to see a revive or the wheel.
            constexpr std::array kOpenings{"tap BtnShop\ntap BtnPowerups",
                                           "tap BtnShop\ntap BtnMasks",
                                           "tap BtnRoulette\ntap BtnOpenDouble",
                                           "stage 1\nswipe up\ntap BtnSaveCoins", "arcade"};
            Play("tap MainMenuController/BtnPlay");
            // Rounds take the five openings in turn: round 4 plays the arcade, and round 5 starts
            // over with the power-ups.
            Play(kOpenings.at(seed % kOpenings.size()));
            Play("monkey 100000");
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
        }
        _exit(1);
    }

    /// Half of the kills come soon after a payment. False when the game has ended by itself.
    static bool Kill(pid_t victim, const Testimony& testimony, RandomStream& random) {
        const int lastFrame = random.Range(1, 1200);
        const bool afterPayment = random.Value() < 0.5f;
        // waitpid with WNOHANG gives 0 while the child runs. Any other result means that it has
        // ended and the condition might never come true.
        const auto await = [&](const auto& condition) {
            for (; !condition(); usleep(100)) {
                if (waitpid(victim, nullptr, WNOHANG) != 0) return false;
            }
            return true;
        };
        const auto due = [&] {
            return testimony.frames >= lastFrame || (afterPayment && testimony.payments > 0);
        };
        if (!await(due)) return false;
        // The extra frames, and the sleep of up to a millisecond below, spread the kills over
        // different distances from a payment and different points within a frame.
        const int end = testimony.frames + random.Range(0, 40);
        if (!await([&] { return testimony.frames >= end; })) return false;
        usleep(random.Range(0, 1000));
        // SIGKILL can't be caught, so the game gets no chance to save or close. Reaping the child
        // ensures that it has let go of the folder before the parent launches there.
        return kill(victim, SIGKILL) == 0 && waitpid(victim, nullptr, 0) == victim;
    }

    // The process id keeps test runs side by side apart. The child inherits the finished path and
    // so plays on the parent's save.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("vorl-survival-{}", getpid());
    std::ostringstream printed;
    std::optional<Playtest> game;
};

TEST_F(SurvivalTest, AKilledGameLeavesASaveThatOpensAndHoldsTheGoodsOfEveryPayment) {
    // A shared mapping lets the parent read what the child wrote, even after its death. In
    // ordinary memory the child would write to a copy of its own.
    void* shared =
        mmap(nullptr, sizeof(Testimony), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    const char* wanted = std::getenv("VORL_KILLS");
    const int kills = wanted ? std::stoi(wanted) : kKills;
    RandomStream random(1);
    int allPayments = 0;
    int refunds = 0;

    Play("until MainMenuController");
    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE(fmt::format("kill {}", round));
        // Starts PaymentsMade at 0 again for this round.
        Saved::kCoins.Set(kFortune);
        // With every all-dots prize taken, no stage gives a shield.
        const std::vector<std::string> story(dm().stagesCount(), "3:1");
        Saved::kStoryStages.Set(fmt::to_string(fmt::join(story, " ")));
        const int goodsBefore = GoodsHeld();
        // Closed before the fork, so that the child doesn't inherit an open game on the same save.
        game.reset();

        auto& testimony = *new (shared) Testimony{};
        const pid_t victim = fork();
        ASSERT_GE(victim, 0);
        if (victim == 0) PlayUntilKilled(round, testimony);
        ASSERT_TRUE(Kill(victim, testimony, random));

        Launch();
        ASSERT_FALSE(exists(folder / "preferences.db.unreadable"));
        // Feeds the printed summary and no check.
        refunds += Saved::kCoinsOwed.Get() / kPrice + Saved::kSpinsOwed.Get();
        Play("until MainMenuController");
        // With 5 payments and goods up from 4 to 7, 2 are gone. That fits if the witness saw 2
        // used up, of which 1 was surely saved.
        const int paidForAndGone = PaymentsMade() - (GoodsHeld() - goodsBefore);
        ASSERT_LE(paidForAndGone, testimony.usedUp) << "a payment without its goods";
        ASSERT_GE(paidForAndGone, testimony.usedUpAndSaved) << "goods without their payment";
        allPayments += PaymentsMade();
    }
    EXPECT_GT(allPayments, 0);
    fmt::print("{} kills, {} payments, {} made good at a launch\n", kills, allPayments, refunds);
    munmap(shared, sizeof(Testimony));
}

TEST_F(SurvivalTest, ASpinOrAReviveThatWasCutShortIsGivenBackOnce) {
    Play(R"(tap MainMenuController/BtnPlay
            tap BtnRoulette
            tap BtnOpenDouble
            restart
            until MainMenuController
            restart
            stage 1
            expect vorl.kfs 1
            swipe up
            tap BtnSaveCoins)");
    // The spin came back as a free spin, not as coins, so its payment still counts beside the
    // revive's.
    EXPECT_EQ(PaymentsMade(), 2);
    Play("restart\nuntil MainMenuController\nrestart\nuntil MainMenuController");
    // The revive's price is back in coins. Had the second launch returned it again, this would be
    // 0.
    EXPECT_EQ(PaymentsMade(), 1);
}

TEST_F(SurvivalTest, AFullDiskIsReportedAndLeavesTheSaveAsItWas) {
    Play("tap MainMenuController/BtnPlay\ntap BtnShop\ntap BtnPowerups\ntap BlockShield/BtnBuy");
    std::string log;
    std::string refusal;
    Console::setSink([&log](LogLevel, std::string_view line) { log += line; });
    {
        const FullDisk disk;
        // The running game counts the second shield although the disk can't take it.
        Play("tap BlockShield/BtnBuy\nexpect vorl.kpsh 2");
        // The journal's index needs no file, so a relaunch may read the save as it was; or it is
        // refused by name.
        try {
            Launch();
            Play("until MainMenuController\nexpect vorl.kpsh 1");
        } catch (const std::runtime_error& error) {
            refusal = error.what();
        }
    }
    EXPECT_THAT(log, testing::HasSubstr("Progress could not be saved"));
    if (!refusal.empty()) {
        EXPECT_THAT(refusal, testing::HasSubstr("cannot open"));
    }

    Launch();
    // The second shield and its payment are lost together, so neither remains without the other.
    Play("until MainMenuController\nexpect vorl.kpsh 1");
    EXPECT_EQ(PaymentsMade(), 1);
}

}  // namespace
}  // namespace vorl
