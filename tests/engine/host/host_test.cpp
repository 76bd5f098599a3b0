/*
 * Checks how the program meets the machine it runs on: screen sizes, locales, web addresses, the
 * clock, frame pacing, the search for a graphics card and the log file. Pacing is simulated on a
 * clock that the test moves itself, so ten seconds of frames take no real waiting. The graphics
 * card and log tests work on files in the fixture's data folder, and the former also sets an
 * environment variable that it must clear after each case.
 */
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/host/frame_pacer.h"
#include "engine/host/machine.h"
#include "engine/host/screen_size.h"
#include "engine/storage/log_file.h"
#include "support/engine_fixture.h"

namespace vorl {
namespace {

// Both limits are included: 360 / 840 is exactly 9:21 and 768 / 1024 exactly 3:4, while one pixel
// less or more of width is refused. Digits too many for an int must also end in invalid_argument,
// not in the out_of_range that std::stoi would throw.
TEST(ScreenSize, TakesOnlyPortraitsFromNineByTwentyOneToThreeByFour) {
    EXPECT_EQ(ParseScreenSize("360x840"), Vec2(360, 840));
    EXPECT_EQ(ParseScreenSize("768x1024"), Vec2(768, 1024));
    for (const char* bad : {"", "480", "x854", "480x854x2", "-480x-854", "359x840", "769x1024",
                            "854x480", "99999999999x99999999999"}) {
        EXPECT_THROW(ParseScreenSize(bad), std::invalid_argument) << bad;
    }
}

TEST(ScreenSize, TheLetterboxKeepsTheAspectOnWholePixels) {
    constexpr float kAspect = 480.0f / 854;
    EXPECT_EQ(Letterbox({480, 854}, kAspect), (Rect{0, 0, 480, 854}));
    // The full height allows 1080 * 480 / 854 = 607 pixels of width; the 1313 left over are
    // halved, and 656.5 becomes 656.
    EXPECT_EQ(Letterbox({1920, 1080}, kAspect), (Rect{656, 0, 607, 1080}));
    EXPECT_EQ(Letterbox({240, 1000}, kAspect), (Rect{0, 286, 240, 427}));
}

TEST(Machine, ReadsLocalesAndOpensOnlyWebAddresses) {
    EXPECT_EQ(LanguageOfLocale("pt_BR.UTF-8"), "Portuguese");
    EXPECT_EQ(LanguageOfLocale("de:en"), "German");
    // The whole language code has to match: its first two letters alone would pass for Korean's
    // "ko".
    EXPECT_EQ(LanguageOfLocale("kok_IN"), "English");

    EXPECT_TRUE(IsWebAddress("https://example.org/a?b=c"));
    for (const char* bad : {"file:///etc/passwd", "--help", "httpx://a", "http://a b", ""}) {
        EXPECT_FALSE(IsWebAddress(bad)) << bad;
    }
}

TEST(Machine, TheClockTellsFractionsOfASecond) {
    const Device device = RealDevice();
    const double before = device.utcNow();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const double after = device.utcNow();
    // A clock of whole seconds would show a difference of 0 or 1 here, and either fails. The upper
    // bound leaves room for a sleep that overruns on a busy machine.
    EXPECT_GT(after - before, 0.015);
    EXPECT_LT(after - before, 0.5);
    const double now =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    EXPECT_NEAR(after, now, 0.5);
}

/// Frames begun in ten seconds at 60 Hz when each takes the next of `work`, in milliseconds, in
/// turn.
int FramesBegun(const std::vector<int>& work) {
    using Clock = FramePacer::Clock;
    const Clock::duration beat = Clock::duration(std::chrono::seconds(1)) / 61;
    const Clock::time_point end = Clock::time_point() + std::chrono::seconds(10);
    Clock::time_point now;
    Clock::time_point due = now;
    int frames = 0;
    for (; now < end; ++frames) {
        due = FramePacer::NextDue(due, now, beat);
        // A frame begins when it is due, or at once if the one before ran past that, and then the
        // clock moves on by its work.
        now = std::max(now, due) + std::chrono::milliseconds(work[frames % work.size()]);
    }
    return frames;
}

// The beat is 1/61 s, about 16.4 ms, so ten seconds hold 610 frames as long as the average work
// stays below it: 8 and 22 average 15. At 20 ms the work alone sets the rate, 10000 / 20 = 500. A
// 200 ms stall costs about eleven beats, and the twelve stalls that fit bring 610 down to about
// 475.
TEST(FramePacer, MakesUpForALateFrameUnlessTheWorkFillsTheBeat) {
    struct Case {
        std::vector<int> work;
        int frames;
    };
    for (const auto& [work, frames] : std::initializer_list<Case>{
             {{1}, 610},
             {{13}, 610},
             // Late every other frame, but not on the whole.
             {{8, 22}, 610},
             {{4, 4, 4, 30}, 610},
             // More than the beat: one frame after another, and none dropped for pacing.
             {{20}, 500},
             // A stall starts the beat anew, and the frames that it took are not rushed through.
             {{200, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10,
               10,  10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10},
              475},
         }) {
        EXPECT_NEAR(FramesBegun(work), frames, 1) << testing::PrintToString(work);
    }
}

using LogFileTest = EngineTest;

using GraphicsCardTest = EngineTest;

TEST_F(GraphicsCardTest, IsRuledOutOnlyWithoutADeviceNodeOrWhenSoftwareIsAskedFor) {
    // A node ending in a slash is a folder with nothing in it. A null `software` leaves the
    // variable unset, which is a different case from setting it to an empty text.
    struct Case {
        std::vector<std::string> nodes;
        const char* software;
        bool mayHaveOne;
    };
    int folder = 0;
    for (const auto& [nodes, software, mayHaveOne] : std::initializer_list<Case>{
             {{}, nullptr, false},
             {{"dri/"}, nullptr, false},
             {{"null", "dri/"}, "0", false},
             {{"dri/renderD128"}, nullptr, true},
             {{"dri/card0"}, "", true},
             {{"nvidiactl"}, nullptr, true},
             {{"dri/renderD128"}, "1", false},
         }) {
        // Each case gets a folder of its own, so that no node of an earlier case is found.
        const std::filesystem::path devices = UseDataDir() / std::to_string(folder++);
        std::filesystem::create_directories(devices);
        for (const std::string& node : nodes) {
            std::filesystem::create_directories((devices / node).parent_path());
            if (!node.ends_with('/')) std::ofstream(devices / node).put('\0');
        }
        if (software) setenv("LIBGL_ALWAYS_SOFTWARE", software, 1);
        EXPECT_EQ(MayHaveGraphicsCard(devices), mayHaveOne)
            << testing::PrintToString(nodes)
            << ", asked for software: " << (software ? software : "no");
        unsetenv("LIBGL_ALWAYS_SOFTWARE");
    }
}

// A line is 10 bytes with its newline, so five launches write 35 lines, 350 bytes. Every 100 bytes
// the file becomes the ".old" one, replacing the last, which leaves 50 in the current file. The
// count has to carry over between launches, as 7 lines never fill a file.
TEST_F(LogFileTest, StaysWithinItsCapacityAcrossLaunches) {
    const std::filesystem::path file = UseDataDir() / "test.log";
    for (int launch = 0; launch < 5; ++launch) {
        LogFile lines(file, 100);
        for (int i = 0; i < 7; ++i) lines.Append("123456789");
    }
    EXPECT_EQ(std::filesystem::file_size(file), 50);
    EXPECT_EQ(std::filesystem::file_size(file.string() + ".old"), 100);
}

}  // namespace
}  // namespace vorl
