#include <vector>

#include "meta/shop/block_mask_controller.h"
#include "meta/shop/shop_masks_controller.h"
#include "support/game_fixture.h"

namespace vorl {
namespace {

using testing::ElementsAre;

class ShopTest : public GameTest {
protected:
    /// The masks of a newly opened shop popup, from the left.
    std::vector<int> MasksOnShow() {
        screens().ShowShop();
        Play("until ShopController/ScrollMasks");
        std::vector<int> masks;
        for (const SceneObject* child :
             Find("ScrollMasks")->Get<ShopMasksController>().contentTransform->children()) {
            if (const auto* card = child->Find<BlockMaskController>())
                masks.push_back(card->maskIndex());
        }
        Play("tap ShopController/BtnClose\ngone ShopController");
        return masks;
    }
};

TEST_F(ShopTest, MasksFollowTheirShopPositionsUnlessThoseAreUnsound) {
    ReachHub();
    dm().maskInfos = ShippedMasks();
    dm().maskInfos.resize(3);
    dm().maskInfos[0].indexInShop = 2;
    dm().maskInfos[2].indexInShop = 0;
    EXPECT_THAT(MasksOnShow(), ElementsAre(2, 1, 0));

    for (const int unsound : {-1, 3, 2}) {
        dm().maskInfos[1].indexInShop = unsound;
        EXPECT_THAT(MasksOnShow(), ElementsAre(0, 1, 2)) << unsound;
    }
}

TEST_F(ShopTest, AwayFromTheHubAShortageTurnsTheShopPopupToItsCoinsOrOpensTheCoinsPopup) {
    ReachTitle();
    Play("wait 2");
    screens().ShowShop();
    Play(R"(tap BlockMask[2]/BtnBuy
            until ShopController/ScrollCoins 0
            gone CoinsShopController 0
            back
            gone ShopController 1)");

    screens().ShowCoinsShop(false);
    Play(R"(tap CoinsShopController/BlockPack0/BtnBuy
            tap StoreCard/BtnConfirm
            wait 1
            expect-text CoinsShopController/BlockCoins 1000)");
}

TEST_F(ShopTest, TheBackKeyClosesOnlyThePopupOverTheShop) {
    ReachHub();
    screens().ShowShop();
    screens().ShowCoinsShop(true);
    Play("wait 1\nback\ngone CoinsShopController 1\nuntil ShopController 0");
    EXPECT_TRUE(screens().touchesEnabled());
}

TEST_F(ShopTest, TheShieldLessonLetsOnlyTheFreeShieldBePressed) {
    Play("remote UpgradeForAds true\nuntil MainMenuController");
    dm().setTutorialStage(TutorialStage::Shop);
    EnterHub();
    Play("tap BtnShop\nwait 1\nexpect-text BlockShield/BtnBuy FREE");
    for (const char* other : {"BtnMasks", "BtnCoins", "BtnMoreCoins", "BtnStory"}) {
        EXPECT_ANY_THROW(Play(std::string("tap ") + other)) << other;
    }

    Play("tap BlockShield/BtnBuy\nuntil TutorialMask/BtnStory");
    EXPECT_EQ(dm().tutorialStage(), TutorialStage::Story);
    EXPECT_EQ(dm().tutorShields(), 1);
    EXPECT_EQ(dm().pwShieldsCount(), 0);
    EXPECT_LT(Find("BtnStory")->rect().width(), 60) << "the lifted tab keeps its size";
    EXPECT_ANY_THROW(Play("tap BlockShield/BtnBuy"));
}

}  // namespace
}  // namespace vorl
