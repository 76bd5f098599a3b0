#include <chrono>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/host/machine.h"
#include "engine/host/screen_size.h"
#include "engine/storage/log_file.h"
#include "support/engine_fixture.h"

namespace vorl {
namespace {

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
    EXPECT_EQ(Letterbox({1920, 1080}, kAspect), (Rect{656, 0, 607, 1080}));
    EXPECT_EQ(Letterbox({240, 1000}, kAspect), (Rect{0, 286, 240, 427}));
}

TEST(Machine, ReadsLocalesAndOpensOnlyWebAddresses) {
    EXPECT_EQ(LanguageOfLocale("pt_BR.UTF-8"), "Portuguese");
    EXPECT_EQ(LanguageOfLocale("de:en"), "German");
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
    EXPECT_GT(after - before, 0.015);
    EXPECT_LT(after - before, 0.5);
    const double now =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    EXPECT_NEAR(after, now, 0.5);
}

using LogFileTest = EngineTest;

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
