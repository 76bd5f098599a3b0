/*
 * Plays the game through scripted input and checks two things on screen: the colours of the shield
 * count before and after the last shield goes, and that no swipe hand's ink lies over its arrow's
 * head.
 */
#include "engine/ui/image.h"
#include "framework/text/text_field_new.h"
#include "framework/widgets/theme.h"
#include "screens/tutorial/tutorial_hand_controller.h"
#include "support/game_fixture.h"
#include "support/ink.h"

namespace vorl {
namespace {

using HudTest = GameTest;

TEST_F(HudTest, TheShieldCountIsAnAlertOnlyWhileAShieldIsLeft) {
    ReachTitle();
    // One shield, so that a single use brings the count to 0.
    dm().setPwShieldsCount(1);
    Play("arcade");
    const auto& count = Find("BtnShield")->FindChild("Count")->Get<TextFieldNew>();
    const auto& disc = count.object().parent()->Get<Image>();
    EXPECT_EQ(count.text(), "1");
    EXPECT_EQ(disc.color, theme::kRed);
    EXPECT_EQ(count.color(), theme::kText);

    Play("double-tap\nwait 0.5");
    // Stops here if the shield was not spent, as the checks below hold only at zero.
    ASSERT_EQ(dm().pwShieldsCount(), 0);
    EXPECT_EQ(count.text(), "0");
    EXPECT_NE(disc.color, theme::kRed);
    EXPECT_EQ(count.color(), theme::kDimText);
}

/// Each swipe hand ends its stroke at the tail of its arrow, so that the head stays in sight.
TEST_F(HudTest, NoSwipeHandCoversTheHeadOfItsArrow) {
    // In the order that the tutorial shows them, as each swipe below leads to the wait for the
    // next hand.
    constexpr std::array<std::pair<const char*, const char*>, 4> kLessons{
        {{"HandRight", "right"}, {"HandUp", "up"}, {"HandLeft", "left"}, {"HandDown", "down"}}};
    constexpr int kLooks = 30;  // Over more than a whole stroke.
    Play("until SplashScreenController\ntap MainMenuController/BtnPlay");
    for (const auto& [name, swipe] : kLessons) {
        SCOPED_TRACE(name);
        Play(std::string("until ") + name);
        const SceneObject& hand = *Find(name);
        const Vec2 direction = hand.Get<TutorialHandController>().direction;
        const Rect arrow = hand.FindChild("Arrow")->rect().worldBounds();
        const auto& picture = hand.FindChild("Picture")->Get<Image>();
        int covered = 0;
        for (int look = 0; look < kLooks; ++look) {
            for (const Vec2 point : InkOf(picture)) {
                // With a direction of (1, 0) and the arrow's centre at x = 100, a point at x = 110
                // gives 10 and is ahead, one at 90 gives -10 and is not.
                const bool ahead = glm::dot(point - arrow.center(), direction) > 0;
                if (ahead && arrow.Contains(point)) ++covered;
            }
            // 30 looks, 0.05 apart, span 1.5 seconds.
            Play("wait 0.05");
        }
        EXPECT_EQ(covered, 0) << "inked pixels of the hand over the arrowhead, in all looks";
        Play(std::string("swipe ") + swipe);
    }
}

}  // namespace
}  // namespace vorl
