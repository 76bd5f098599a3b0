/*
 * Checks the special offer popup against a clock that the scripts can move. Tests that care how
 * the popup closes pass the callback from Record, then compare the list of answers with a single
 * false, so a popup that closes twice fails as surely as one that never answers. The state of the
 * offer itself is read from dm() afterwards.
 */
#include <vector>

#include <fmt/format.h>

#include "data/time_manager.h"
#include "services/services.h"
#include "support/game_fixture.h"

namespace vorl {
namespace {

using testing::ElementsAre;

class OfferPopupTest : public GameTest {
protected:
    // Leaves exactly `seconds` on the clock of an offer that has already begun: for 5, the start
    // is one second ago and the length is 6, so it ends 5 seconds from now.
    static void StartLocalOffer(int seconds) {
        Saved::kLocalOfferStart.Set(TimeManager::Instance()->CurrentTime() - 1);
        Saved::kLocalOfferLength.Set(seconds + 1);
    }

    GameStateController::CloseCallback Record() {
        return [this](bool answer) { answers.push_back(answer); };
    }

    std::vector<bool> answers;
};

TEST_F(OfferPopupTest, TwoCountdownsOfOneOfferLeaveTheNextOneRunning) {
    // With no delay the next offer follows at once. The test with a delay of 1000 finds no offer
    // at the same point.
    Play("remote LocalOfferTimeOffsets 0");
    ReachHub();
    StartLocalOffer(5);
    // The shop and the popup above it now both count down the same offer.
    Play("tap BtnShop\nwait 0.5");
    screens().ShowSpecialOffer(Record());
    Play("wait 8\nexpect-text BlockOffer/Coins 3500");

    EXPECT_THAT(answers, ElementsAre(false));
    // An index of 1 means that the end was counted once. Had each countdown ended the offer, the
    // second would have used up the next one as well.
    EXPECT_EQ(dm().localOfferIndex(), 1);
    EXPECT_EQ(dm().specialOfferAvailable(), Offers::kLocalOffer);
}

TEST_F(OfferPopupTest, TheCountdownShowsWhatIsLeftToTheSecond) {
    struct Shown {
        int left;
        const char* first;
        const char* firstUnit;
        const char* second;
    };
    Play("remote LocalOfferTimeOffsets 100000");
    ReachHub();
    // The two largest units are shown: 596 s is 9 min 56 s, while 3725 s is 1 h 2 min and its last
    // 5 s are dropped. 3599 is the last value before hours appear.
    for (const Shown& shown : {Shown{596, "9", "M", "56"}, Shown{3725, "1", "H", "2"},
                               Shown{3599, "59", "M", "59"}, Shown{1, "0", "M", "1"}}) {
        SCOPED_TRACE(shown.left);
        StartLocalOffer(shown.left);
        screens().ShowSpecialOffer({});
        Play(fmt::format(R"(expect-text SpecialOfferController/OfferTime/FirstValue {}
                            expect-text SpecialOfferController/OfferTime/FirstUnit {}
                            expect-text SpecialOfferController/OfferTime/SecondValue {}
                            wait 1
                            back
                            gone SpecialOfferController 2)",
                         shown.first, shown.firstUnit, shown.second));
    }
}

TEST_F(OfferPopupTest, AnOfferThatEndsAtAnyMomentClosesThePopupOnceAndReopensTheGate) {
    ReachHub();
    // The offer ends as the popup opens, shortly after, once it has settled, and while it is
    // already closing after the back key.
    for (const char* before : {"wait 0", "wait 0.3", "wait 1", "wait 1\nback\nwait 0.1"}) {
        Play("skip-clock 10");
        StartLocalOffer(100);
        screens().ShowSpecialOffer(Record());
        Play(before);
        dm().DisableSpecialOffer(Offers::kLocalOffer);
        Play("gone SpecialOfferController 2");

        // The exchange empties the list for the next round. In the round with the back key, the
        // key and the end of the offer must still give one answer between them.
        EXPECT_THAT(std::exchange(answers, {}), ElementsAre(false)) << before;
        EXPECT_TRUE(screens().touchesEnabled()) << before;
    }
}

TEST_F(OfferPopupTest, AClockThatJumpsPastTheEndEndsTheOfferAtOnce) {
    Play("remote LocalOfferTimeOffsets 1000");
    ReachHub();
    StartLocalOffer(100);
    screens().ShowSpecialOffer(Record());
    // The skip of 200 s passes the end of the 100 s offer but stays well within the delay of 1000
    // before the next.
    Play(
        "wait 1\nexpect-text SpecialOfferController/OfferTime/FirstValue 1\nskip-clock 200\n"
        "wait 0.1\ngone SpecialOfferController 1");

    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(dm().localOfferIndex(), 1);
    EXPECT_EQ(dm().specialOfferAvailable(), Offers::kNoOffer);
}

TEST_F(OfferPopupTest, WithoutAnOfferThePopupLeavesAndTheComingOfferStays) {
    ReachHub();
    dm().ResetLocalOffer(false);
    screens().ShowSpecialOffer(Record());
    // 172800 s is two days, by which time the coming offer must have started.
    Play("gone SpecialOfferController 2\nskip-clock 172800");

    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(dm().specialOfferAvailable(), Offers::kLocalOffer);
}

TEST_F(OfferPopupTest, APriceThatArrivesLateIsShown) {
    Play("setting store none");
    ReachHub();
    StartLocalOffer(100);
    screens().ShowSpecialOffer({});
    Play("wait 1\nexpect-text SpecialOfferController/BtnBuy BUY");

    // The store comes before the event, so that whatever answers the event finds a price. The
    // popup stays open throughout.
    Services::current().settings.store = StoreMode::Sandbox;
    DataManager::OnIapProductsReady.Raise();
    Play("expect-text SpecialOfferController/BtnBuy BUY $0.99");
}

TEST_F(OfferPopupTest, RemovingAdsAfterARunTakesTheBannerAndThePopupAway) {
    Play("setting ads placeholder\nset vorl.kgmp 3");
    ReachTitle();
    dm().setAfterGamePopup(AfterGamePopup::RemoveAds);
    EnterHub();
    // The cancelled purchase must leave both the banner and the popup in place, or the second tap
    // on BtnBuy would find nothing to press.
    Play(R"(tap RemoveAdsPopupController/BtnBuy
            tap StoreCard/BtnCancel
            until AdBanner
            wait 1
            tap RemoveAdsPopupController/BtnBuy
            tap StoreCard/BtnConfirm
            gone RemoveAdsPopupController 2
            gone AdBanner 0)");

    EXPECT_TRUE(dm().rcNoAdsPurchased());
    EXPECT_EQ(dm().afterGamePopup(), AfterGamePopup::None);
    EXPECT_TRUE(screens().touchesEnabled());
}

}  // namespace
}  // namespace vorl
