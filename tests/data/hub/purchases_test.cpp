/*
 * Drives purchases from the hub to the store and back, with a store that keeps the completion it
 * is given until the test calls it. That gap lets a test move the clock, tap again or look at the
 * overlay while a purchase is pending. Buy does a whole successful purchase and returns the coins
 * it brought; the tests of other outcomes call IapPurchase and answer themselves. Local offers
 * depend on utc, so it is advanced before they are bought.
 */
#include "data/fake_hub_screens.h"
#include "services/store/store.h"
#include "support/hub_fixture.h"

namespace vorl {
namespace {

/// Answers a purchase when the test says so.
struct TestStore : Store {
    void Initialize(std::function<void(bool)> completion) override { list = std::move(completion); }
    std::optional<std::string> Price(int) const override { return "$1"; }
    // A closed store returns false and drops the completion, so the caller gets no answer later
    // and has to tidy up at once.
    bool Purchase(int, std::function<void(PurchaseResult)> completion) override {
        if (open) answer = std::move(completion);
        return open;
    }

    bool open = true;
    std::function<void(bool)> list;
    std::function<void(PurchaseResult)> answer;
};

class PurchasesTest : public HubTest {
protected:
    PurchasesTest() {
        // The store has to be in place before the hub initialises it, or list would stay empty and
        // calling it would throw.
        Services::current().store = std::make_unique<TestStore>();
        StartAfterTutorial();
    }

    // The cast holds because the constructor put a TestStore there, and it must stay the store for
    // the whole test.
    static TestStore& store() { return static_cast<TestStore&>(*Services::current().store); }

    /// The coins that it brings.
    static int Buy(int product, bool asOffer = false) {
        // Works on the difference, so it can be called repeatedly on a growing balance. The store
        // must be open, since only then does the purchase leave an answer to call.
        const int before = dm().coinsCount();
        dm().IapPurchase(product, asOffer);
        store().answer(PurchaseResult::Purchased);
        return dm().coinsCount() - before;
    }

    FakeHubScreens& screens = FakeHubScreens::Create();
    const Raises purchases{DataManager::OnIapPurchased};
};

TEST_F(PurchasesTest, ScreensHearWhenThePricesArrive) {
    const Raises notices(DataManager::OnIapProductsReady);
    // A failed price list raises nothing, so only the second call is counted.
    store().list(false);
    store().list(true);
    EXPECT_EQ(notices.count, 1);
}

TEST_F(PurchasesTest, EachProductGrantsItsGoods) {
    // Relies on the six packs having consecutive indices from Pack0.
    int product = IapIndex::Pack0;
    for (const int coins : {1000, 3300, 6800, 11500, 24000, 62500})
        EXPECT_EQ(Buy(product++), coins);
    EXPECT_EQ(Buy(IapIndex::DoubleCoins), 0);
    EXPECT_TRUE(dm().rcDoubleCoinsPurchased());
    EXPECT_FALSE(dm().rcNoAdsPurchased());
    EXPECT_EQ(Buy(IapIndex::NoAds), 0);
    EXPECT_TRUE(dm().rcNoAdsPurchased());

    remote["SpecialOfferTimestamp"] = std::to_string(kStartUtc);
    EXPECT_EQ(Buy(IapIndex::SpecialOffer, true), 5000);
    EXPECT_EQ(dm().freeSpins(), 1 + 5);
    EXPECT_EQ(dm().specialOfferAvailable(), Offers::kNoOffer);

    // Two days in, the first local offer is open, and Pack0 bought as an offer pays 1100 coins and
    // 3 spins instead of the plain 1000.
    utc += 2 * kDay;
    EXPECT_EQ(Buy(IapIndex::Pack0, true), 1100);
    EXPECT_EQ(dm().freeSpins(), 1 + 5 + 3);
    EXPECT_EQ(dm().localOfferIndex(), 1);

    // Six packs, double coins, no ads, the special offer and one local offer make ten.
    EXPECT_EQ(purchases.count, 10);
    EXPECT_EQ(screens.buySounds, 10);
    EXPECT_FALSE(screens.overlay);
}

TEST_F(PurchasesTest, EachOfSixLocalOffersIsSoldAsThePackOfItsNumber) {
    // All three lists need six entries, one for each offer. Each offer lasts a day, so the five
    // days added after each sale are enough to reach the next one.
    remote["LocalOfferTimeLimits"] = "86400 86400 86400 86400 86400 86400";
    remote["LocalOfferCoins"] = "1100 3500 7100 100 200 300";
    remote["LocalOfferSpins"] = "1 1 1 1 1 1";
    utc += 2 * kDay;
    for (const int coins : {1100, 3500, 7100, 100, 200, 300}) {
        ASSERT_EQ(dm().specialOfferAvailable(), Offers::kLocalOffer);
        EXPECT_EQ(Buy(dm().offerIndex(), true), coins);
        utc += 5 * kDay;
    }
}

TEST_F(PurchasesTest, AnUnpaidPurchaseLiftsTheOverlayAndGrantsNothing) {
    utc += 2 * kDay;
    for (const auto result : {PurchaseResult::Cancelled, PurchaseResult::Failed}) {
        dm().IapPurchase(IapIndex::Pack0, true);
        EXPECT_TRUE(screens.overlay);
        store().answer(result);
        EXPECT_FALSE(screens.overlay);
        // If this flag stayed set, the plain purchase at the end of the test could be paid as an
        // offer, with 1100 coins instead of 1000.
        EXPECT_FALSE(Saved::kBuyingOffer.Get());
    }
    store().open = false;
    dm().IapPurchase(IapIndex::Pack0, true);
    EXPECT_FALSE(screens.overlay);
    // None of the three counts goes below zero, so a sum of zero means that each is zero.
    EXPECT_EQ(dm().coinsCount() + purchases.count + screens.buySounds, 0);
    EXPECT_EQ(dm().specialOfferAvailable(), Offers::kLocalOffer);

    store().open = true;
    EXPECT_EQ(Buy(IapIndex::Pack0), 1000);
}

TEST_F(PurchasesTest, AnOfferThatExpiresAtTheTillStillPaysWhatItPromised) {
    // The last second of the third day: the offer is still open when the purchase starts and has
    // gone five seconds later, before the store answers. The price promised at the tap, 1100, is
    // what counts.
    utc += 3 * kDay - 1;
    dm().IapPurchase(IapIndex::Pack0, true);
    utc += 5;
    EXPECT_EQ(dm().specialOfferAvailable(), Offers::kNoOffer);
    store().answer(PurchaseResult::Purchased);
    EXPECT_EQ(dm().coinsCount(), 1100);

    // The offer that was sold late is used up as well, so the next one to come is the second, with
    // 3500 coins.
    utc += 5 * kDay;
    EXPECT_EQ(dm().specialOfferCoins(), 3500);
}

TEST_F(PurchasesTest, ASecondTapOrASecondAnswerChangesNothing) {
    dm().IapPurchase(IapIndex::Pack0, false);
    // The second tap comes while the first purchase is pending. Had Pack5 been granted, the
    // balance would show its 62500 coins, and a repeated answer would make it 2000.
    dm().IapPurchase(IapIndex::Pack5, false);
    store().answer(PurchaseResult::Purchased);
    store().answer(PurchaseResult::Purchased);
    EXPECT_EQ(dm().coinsCount(), 1000);
}

}  // namespace
}  // namespace vorl
