/*
 * Checks three popups that ask something of the player: for reminders, for sharing and for
 * following a link. Each is shown directly through screens() and left by script, and the results
 * are read from saved values, positions or the recorded answers.
 */
#include <vector>

#include "support/game_fixture.h"

namespace vorl {
namespace {

using PromptsTest = GameTest;

TEST_F(PromptsTest, RemindersAreOfferedAgainOnlyAfterTheRemoteDelay) {
    Play("remote AskNotificationDelay 600");
    ReachHub();
    dm().setFreeSpins(0);
    game.SkipClock(601);
    screens().ShowAskNotif();
    Play("wait 1\nback\ngone AskNotifController 1");
    // The refusal starts the delay anew, so the next question waits for another 601 s, one more
    // than the remote 600.
    EXPECT_FALSE(dm().doAskNotification());

    game.SkipClock(601);
    screens().ShowAskNotif();
    Play("tap AskNotifController/BtnConfirm\ngone AskNotifController 1\nexpect vorl.knon 1");
    dm().setNotificationsOn(false);
    game.SkipClock(601);
    // Once agreed to, reminders are not offered again, even when they are switched off later and
    // the delay has passed.
    EXPECT_FALSE(dm().doAskNotification());
}

TEST_F(PromptsTest, TheSharePopupCentresItsTwoButtonsWithoutAVideo) {
    ReachHub();
    dm().setCurrentScore(42);
    screens().ShowSharing();
    Play("wait 1\nexpect-text ShareController/Description I SCORED 42 POINTS IN VORL!");
    // Offsets of -21 and 21 place the pair evenly about the middle.
    EXPECT_EQ(Find("BtnPost")->rect().anchoredPosition().x, -21);
    EXPECT_EQ(Find("BtnFriends")->rect().anchoredPosition().x, 21);
    Play("gone ShareController/BtnVideo 0.1\nback\ngone ShareController 1");
}

TEST_F(PromptsTest, ThePromotionAnswersOnceThatItsLinkWasNotFollowed) {
    ReachHub();
    std::vector<bool> answers;
    screens().ShowPromotionPopup([&](bool linkPressed) { answers.push_back(linkPressed); });
    Play("tap BtnOpenLink\nexpect-text PromotionPopupController FOLLOW US AND GET 1 FREE CHEST");
    Play("back\nback\ngone PromotionPopupController 1");
    EXPECT_EQ(answers, std::vector{false});
}

}  // namespace
}  // namespace vorl
