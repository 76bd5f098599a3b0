/*
 * Checks which log calls produce lines and how failures are marked. The fixture replaces the
 * console's sink with one that formats each line through LogLine and stores it in `log`, which the
 * tests then compare.
 */
#include "framework/core/log.h"

#include "engine/storage/preferences.h"
#include "support/engine_fixture.h"
#include "support/full_disk.h"

namespace vorl {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// Keeps the lines in `log` as the game's log file does.
class LogTest : public EngineTest {
protected:
    LogTest() { KeepFile(); }

    void KeepFile() {
        // Drops earlier lines, so a test can call this again after its setup and count from zero.
        log.clear();
        Console::setSink(
            [this](LogLevel level, std::string_view line) { log.push_back(LogLine(level, line)); });
    }
};

TEST_F(LogTest, TheTraceKeepsItsWordsAndTheDebugColoursWriteNothing) {
    Log::Green("GenerateStage 1");
    Log::Red("Initialize DataManager");
    Log::Error("xxx LoadLevelScene");
    for (void (*quiet)(std::string_view) : {Log::Info, Log::Warning, Log::Blue, Log::Yellow,
                                            Log::White, Log::Magenta, Log::Violet, Log::Black}) {
        quiet("TM: currentDay: 20000");
    }
    EXPECT_THAT(log,
                ElementsAre("GenerateStage 1", "Initialize DataManager", "xxx LoadLevelScene"));
}

TEST_F(LogTest, FailuresStandOutAmongTheTrace) {
    UseDataDir();
    KeepFile();
    Log::Green("StartGame");
    Preferences::SetInt("coins", 40);
    {
        // The save happens during the frames, not in SetInt, so the disk has to be full while they
        // run. Two frames must still report the failure only once.
        const FullDisk disk;
        RunFrames(2);
    }
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[0], "StartGame");
    EXPECT_THAT(log[1], StartsWith("error: "));
    EXPECT_THAT(log[1], HasSubstr("could not be saved"));
    EXPECT_EQ(LogLine(LogLevel::Warning, "not a web address"), "warning: not a web address");
}

}  // namespace
}  // namespace vorl
