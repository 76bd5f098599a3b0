/*
 * Checks the life of the special offers: a cycle of local offers, each a day long with a wait
 * before it, and a global one that starts at a remote timestamp. The tests move `utc` to the
 * second before or after a boundary, end offers by kind or by the offer once shown, and count the
 * announcements. Several move the clock back or forth, or repeat a call, since neither may skip an
 * offer.
 */
#include "support/hub_fixture.h"

namespace vorl {
namespace {

class OffersTest : public HubTest {
protected:
    OffersTest() { StartAfterTutorial(); }

    // Counts the endings announced from before the test's first line.
    const Raises ended{DataManager::SpecialOfferDisabled};
};

TEST_F(OffersTest, LocalOffersCycleWhetherTheyAreEndedOrExpire) {
    int wait = 2 * kDay;
    // Rounds alternate between ending the offer by hand and letting it lapse.
    bool endIt = true;
    for (const int coins : {1100, 3500, 7100, 1100, 3500}) {
        utc += wait - 1;
        EXPECT_EQ(dm().specialOfferAvailable(), Offers::kNoOffer);
        // One second short of the start plus 11 is 10 s into the offer, so a day less 10 s is
        // left.
        utc += 11;
        ASSERT_EQ(dm().specialOfferAvailable(), Offers::kLocalOffer);
        EXPECT_EQ(dm().specialOfferCoins(), coins);
        EXPECT_EQ(dm().specialOfferTimeRest(), kDay - 10);

        if (endIt) {
            dm().DisableSpecialOffer(Offers::kLocalOffer);
        } else {
            utc += 30 * kDay;
        }
        // This question is what notices a lapsed offer. The next wait of five days runs from here,
        // not from the moment it lapsed 29 days earlier.
        EXPECT_EQ(dm().specialOfferAvailable(), Offers::kNoOffer);
        endIt = !endIt;
        wait = 5 * kDay;
    }
    // Only the three endings by hand are announced; the two offers that lapsed were noticed
    // silently.
    EXPECT_EQ(ended.count, 3);
}

TEST_F(OffersTest, RepeatedLateOrStrayCallsNeverEndTheNextOffer) {
    const auto endEverything = [] {
        for (const int kind : {Offers::kNoOffer, Offers::kLocalOffer, Offers::kLocalOffer}) {
            dm().DisableSpecialOffer(kind);
        }
    };
    endEverything();
    EXPECT_EQ(ended.count, 0);

    utc += 2 * kDay;
    endEverything();
    // The first local call ends the offer; the second finds only the wait for the next one and
    // does nothing.
    EXPECT_EQ(ended.count, 1);

    // This one expires, and something else notices before its countdown does.
    utc += 6 * kDay;
    // The second offer came after five days and lasted one, so it is just over. The late call
    // below still announces its end, once.
    EXPECT_EQ(dm().specialOfferAvailable(), Offers::kNoOffer);
    endEverything();
    EXPECT_EQ(ended.count, 2);

    utc += 5 * kDay;
    EXPECT_EQ(dm().specialOfferAvailable(), Offers::kLocalOffer);
    // Offers 0 and 1 are used up, and no repeated call has skipped the third.
    EXPECT_EQ(dm().localOfferIndex(), 2);
}

TEST_F(OffersTest, ListenersSeeTheOfferAlreadyGone) {
    utc += 2 * kDay;
    // Starts as the wrong answer, so the test also fails when the listener is not called.
    int seen = Offers::kLocalOffer;
    const Subscription shop =
        DataManager::SpecialOfferDisabled.Subscribe([&] { seen = dm().specialOfferAvailable(); });
    dm().DisableSpecialOffer(Offers::kLocalOffer);
    EXPECT_EQ(seen, Offers::kNoOffer);
}

TEST_F(OffersTest, AnOfferThatTheClockIsMovedBackBeforeLeavesTheScreensAndComesBackWhole) {
    utc += 2 * kDay + 10;
    const auto shown = dm().RunningOffer();
    ASSERT_TRUE(shown);
    utc -= 3600;
    // The clock now stands before the offer's start, which counts as no time left. Ending it is
    // announced to the screens but does not use it up: the index stays 0 and the same time is left
    // later.
    EXPECT_EQ(Offers::TimeLeft(*shown), 0);
    dm().EndOffer(*shown);
    EXPECT_EQ(ended.count, 1);
    EXPECT_EQ(dm().specialOfferAvailable(), Offers::kNoOffer);

    utc += 3600;
    ASSERT_EQ(dm().specialOfferAvailable(), Offers::kLocalOffer);
    EXPECT_EQ(dm().specialOfferTimeRest(), kDay - 10);
    EXPECT_EQ(dm().localOfferIndex(), 0);
}

TEST_F(OffersTest, OffersWithoutADelayDoNotStallTheCycle) {
    remote["LocalOfferTimeOffsets"] = "0";
    dm().ResetLocalOffer(false);
    dm().DisableSpecialOffer(Offers::kLocalOffer);
    utc += 1;
    // The second offer of the cycle, running one second after the first was ended.
    EXPECT_EQ(dm().specialOfferCoins(), 3500);
}

TEST_F(OffersTest, TheGlobalOfferComesFirstAndIsEndedOnlyOnceItRuns) {
    remote["SpecialOfferTimestamp"] = std::to_string(kStartUtc + 2 * kDay - 100);
    // Comes before the timestamp, so it must not mark the offer as ended in advance.
    dm().DisableSpecialOffer(Offers::kGlobalOffer);
    utc += 2 * kDay;
    EXPECT_EQ(dm().specialOfferAvailable(), Offers::kGlobalOffer);
    EXPECT_EQ(dm().specialOfferSpins(), 5);
    EXPECT_EQ(dm().specialOfferTimeRest(), kDay - 100);

    dm().DisableSpecialOffer(Offers::kGlobalOffer);
    dm().DisableSpecialOffer(Offers::kGlobalOffer);
    EXPECT_EQ(ended.count, 1);
    // The local offer had started behind the global one. The repeated call names the global kind,
    // so it leaves the local one running.
    EXPECT_EQ(dm().specialOfferAvailable(), Offers::kLocalOffer);
}

TEST_F(OffersTest, TheGlobalOfferThatAClockAheadEndedRunsAgainOnceTheClockIsSetRight) {
    remote["SpecialOfferTimestamp"] = std::to_string(kStartUtc - 100);
    const auto shown = dm().RunningOffer();
    ASSERT_TRUE(shown);
    utc += 365.0 * kDay;
    EXPECT_EQ(Offers::TimeLeft(*shown), 0);
    dm().EndOffer(*shown);
    // The end is announced but not remembered as final, because the time ran out only by a clock
    // set a year ahead.
    EXPECT_EQ(ended.count, 1);

    utc -= 365.0 * kDay;
    EXPECT_EQ(dm().specialOfferAvailable(), Offers::kGlobalOffer);
    EXPECT_EQ(dm().specialOfferTimeRest(), kDay - 100);
}

}  // namespace
}  // namespace vorl
