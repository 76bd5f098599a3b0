/*
 * Tests the script runner on a small scene of its own, without the game. Its buttons save a number
 * under "clicked", which lets a script prove which of them a tap reached. FailureOf turns a failed
 * script into its message, so the tests can compare success and failure alike, and printed
 * collects what the commands write.
 */
#include "playtest/playtest.h"

#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "playtest/script.h"

namespace vorl {
namespace {

using testing::HasSubstr;

SceneObject& AddPanel(SceneObject& parent, std::string name, Vec2 position, Vec2 size = {30, 20}) {
    SceneObject& panel = parent.AddChild(std::move(name));
    panel.rect().setSizeDelta(size).setAnchoredPosition(position);
    // Lets a panel take touches even without a button, which is how Veil blocks the button beneath
    // it.
    panel.Add<Image>().touchTarget = true;
    return panel;
}

/// A button that saves its number as "clicked".
void AddButton(SceneObject& parent, std::string name, Vec2 position, int number) {
    AddPanel(parent, std::move(name), position).Add<Button>().onClick = [number] {
        Preferences::SetInt("clicked", number);
    };
}

void BuildScene(SceneObject& root) {
    root.AddChild("Camera").Add<Camera>();
    SceneObject& canvas = root.AddChild("Canvas");
    canvas.Add<Canvas>();
    canvas.AddChild("Title").Add<Text>().setText("Two\nlines");
    AddButton(canvas, "Ok", {0, 0}, 1);
    AddButton(canvas, "Covered", {0, 100}, 2);
    // Added after Covered and at the same place, so it lies on top and takes the touch.
    AddPanel(canvas, "Veil", {0, 100});
    // At three pixels to a unit, 200 units to the right of the centre at 240 is 840, beyond the
    // screen's edge.
    AddButton(canvas, "Parked", {200, 0}, 3);
    AddPanel(canvas, "Broken", {50, 0}).Add<Button>().onClick = [] {
        throw std::runtime_error("snapped");
    };

    SceneObject& list = AddPanel(canvas, "List", {0, -80}, {60, 60});
    SceneObject& content = AddPanel(list, "Content", {0, 0}, {60, 400});
    list.Add<ClipRect>();
    list.Add<ScrollView>().content = content;
    // Rows run from 180 down to -180 in a window 60 high, so the last, which saves 19, must be
    // scrolled into view before a tap can reach it.
    for (int i = 0; i < 10; ++i) AddButton(content, "Ok", {0, 180 - 40 * i}, 10 + i);
}

class PlaytestTest : public testing::Test {
protected:
    /// Empty when the lines succeed.
    std::string FailureOf(const std::string& lines) {
        try {
            RunCommands(game, lines);
            return "";
        } catch (const PlaytestError& error) {
            // Other exceptions pass through and fail the test.
            return error.what();
        }
    }

    // Declared before game, which keeps a pointer to it: members are built in this order and
    // destroyed in reverse, so the stream outlives its user.
    std::ostringstream printed;
    Playtest game{{.scenes =
                       [] {
                           return std::vector<Template>{{"Scene", BuildScene}};
                       },
                   .out = &printed}};
};

TEST_F(PlaytestTest, TapsReachTheNamedObjectAndKeyGesturesReachNoButton) {
    // Ok sits in the middle, under both gestures, yet "clicked" must stay unset. Later the tap at
    // 240 427 hits the centre of the same button, 195 + 90/2 by 397 + 60/2, and changes 19 back to
    // 1.
    EXPECT_EQ(FailureOf(R"(
        double-tap  # over the button in the middle
        swipe up
        expect clicked (unset)
        tap Ok
        expect clicked 1
        tap List/Ok[9]
        expect clicked 19
        tap 240 427
        expect clicked 1
        expect-text Title Two lines
        tree Canvas/Ok[0])"),
              "");
    EXPECT_EQ(printed.str(), "Ok [195,397 90x60] (button)\n");
}

TEST_F(PlaytestTest, AFailureNamesItsLineAndItsReason) {
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // script includes it.
    std::ofstream(game.dataDir() / "loop.txt") << "include loop.txt\n";
    const std::vector<std::pair<std::string, std::string>> cases{
        {"wait 1\ntap Covered", ":2: tap Covered: Canvas/Veil would take the touch"},
        {"tap Parked", "off the screen"},
        {"tap Nothing", "no such active object"},
        {"tap Broken", "Exception: snapped"},
        {"until Nothing 1", "not there after 1 s"},
        {"gone Ok 1", "still there after 1 s"},
        {"expect-text Title One line", "it shows 'Two lines'"},
        {"set a 1\nexpect a 2", "it is '1'"},
        {"wait soon", "not a number"},
        {"tap", "usage: tap NAME, or tap X Y"},
        {"dance", "no such command"},
        {"include " + (game.dataDir() / "loop.txt").string(), "include each other"},
    };
    for (const auto& [lines, reason] : cases) EXPECT_THAT(FailureOf(lines), HasSubstr(reason));

    // Comes last, because a closed gate would change the reason for the failed taps above.
    UiEvents::current().enabled = false;
    EXPECT_THAT(FailureOf("tap Ok"), HasSubstr("the touch gate is closed"));
}

TEST_F(PlaytestTest, ARestartKeepsTheDataAndTheClock) {
    const double start = Device::current().utcNow();
    RunCommands(game, "set name Ada L\nwait 2.5\nskip-clock 100.25\nrestart\nget name");
    EXPECT_EQ(printed.str(), "Ada L\n");
    // 2.5 s waited and 100.25 s skipped make 102.75, so the restart itself must take no time,
    // though the frame count begins again at 0.
    EXPECT_EQ(Device::current().utcNow(), start + 102.75);
    EXPECT_EQ(Time::frame(), 0);
}

}  // namespace
}  // namespace vorl
