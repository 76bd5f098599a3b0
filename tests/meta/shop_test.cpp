#include <algorithm>
#include <set>
#include <vector>

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "meta/shop/block_mask_controller.h"
#include "meta/shop/shop_masks_controller.h"
#include "playtest/objects.h"
#include "services/services.h"
#include "support/game_fixture.h"

namespace vorl {
namespace {

using testing::ElementsAre;

constexpr float kNearEnough = 1e-4f;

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

    /// Drags the row sideways by `distance` canvas units over `frames` frames, lets go, and waits
    /// for it to settle.
    void DragRow(const SceneObject& row, float distance, int frames) {
        const Vec2 start = CenterOf(row);
        Input::current().Press(0, Canvas::ToScreen(start));
        game.RunFrames();
        for (int frame = 1; frame <= frames; ++frame) {
            const float share = static_cast<float>(frame) / static_cast<float>(frames);
            Input::current().Move(0, Canvas::ToScreen(start + Vec2(distance * share, 0)));
            game.RunFrames();
        }
        Input::current().Release(0, Canvas::ToScreen(start + Vec2(distance, 0)));
        game.Wait(3);
    }

    /// The card that stands in the middle of the row, counted from the left. It must be whole.
    static int CardInView(SceneObject& row) {
        std::vector<Rect> cards;
        for (SceneObject* child : row.Get<ShopTab>().contentTransform->children()) {
            const Rect card = child->rect().worldBounds();
            if (card.width > kCardPitch / 2) cards.push_back(card);
        }
        const Rect view = row.rect().worldBounds();
        const auto gap = [&](const Rect& card) {
            return std::abs(card.center().x - view.center().x);
        };
        const auto nearest = std::ranges::min_element(cards, {}, gap);
        EXPECT_GE(nearest->x, view.x - kNearEnough) << "the card is cut on the left";
        EXPECT_LE(nearest->max().x, view.max().x + kNearEnough) << "the card is cut on the right";
        return static_cast<int>(nearest - cards.begin());
    }

    /// The cards of the open masks tab.
    static std::vector<BlockMaskController*> Cards() {
        std::vector<BlockMaskController*> cards;
        for (SceneObject* child :
             Find("ScrollMasks")->Get<ShopMasksController>().contentTransform->children()) {
            if (auto* card = child->Find<BlockMaskController>()) cards.push_back(card);
        }
        return cards;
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

TEST_F(ShopTest, AMaskCardKeepsItsFeaturesApartAboveItsButtonAndLaysOutOnceHoweverMany) {
    ReachHub();
    screens().ShowShop();
    Play("until ShopController/ScrollMasks\nwait 0.5");
    for (BlockMaskController* card : Cards()) {
        const Rect button = card->button->object().rect().worldBounds();
        float below = button.max().y;
        int lines = 0;
        // The lines come from the top down.
        const std::vector<SceneObject*>& children = card->object().children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            SceneObject* line = *child;
            if (line->name() != "Feature") continue;
            const Rect bounds = line->rect().worldBounds();
            EXPECT_GE(bounds.y, below) << "mask " << card->maskIndex() << " line " << lines;
            below = bounds.max().y;
            ++lines;
        }
        EXPECT_GT(lines, 0) << card->maskIndex();
    }

    // More features than any range lets through are still laid out once: each line takes its place
    // as it is added, and none moves when the lines learn their sizes, so the work grows with the
    // list and not with its square.
    BlockMaskController& card = *Cards().front();
    // Those of the features before, which go at the frame's end.
    const auto older = std::ranges::count(card.object().children(), "Feature", &SceneObject::name);
    card.ShowFeatures(std::vector(1000, MaskFeature{MaskFeatureType::MoreCoins, 20}));
    const auto places = [&card](std::ptrdiff_t skipped) {
        std::vector<Vec2> lines;
        for (SceneObject* child : card.object().children()) {
            if (child->name() == "Feature") lines.push_back(child->rect().anchoredPosition());
        }
        return std::vector(lines.begin() + skipped, lines.end());
    };
    const std::vector<Vec2> placed = places(older);
    ASSERT_EQ(placed.size(), 2000) << "each feature and the line below it";
    EXPECT_TRUE(std::ranges::is_sorted(placed, std::greater{}, [](Vec2 at) { return at.y; }));
    EXPECT_LT(placed.back().y, placed.front().y);
    Play("wait 0.1");
    EXPECT_TRUE(places(0) == placed) << "a line moved once the lines knew their sizes";
}

/// Each feature that a mask brings has its line on the card, and the line below it says where it
/// holds: more coins everywhere, the rest in the arcade.
TEST_F(ShopTest, AMaskCardNamesEachOfItsFeaturesAndWhereItHolds) {
    ReachHub();
    screens().ShowShop();
    Play("until ShopController/ScrollMasks\nwait 0.5");
    std::set<MaskFeatureType> named;
    for (BlockMaskController* card : Cards()) {
        const std::vector<MaskFeature> features = dm().MaskFeatures(card->maskIndex());
        std::vector<std::string> expected;
        for (const auto& [type, value] : features) {
            named.insert(type);
            expected.push_back(fmt::format("str.char.description.{}", static_cast<int>(type)));
            if (type == MaskFeatureType::MoreCoins) {
                expected.emplace_back("str.availableEveryWhere");
            } else if (type != MaskFeatureType::None) {
                expected.emplace_back("str.arcadeModeOnly");
            }
        }
        std::vector<std::string> shown;
        std::vector<float> heights;
        for (SceneObject* child : card->object().children()) {
            if (child->name() != "Feature") continue;
            shown.push_back(child->Get<TextFieldNew>().textKey());
            heights.push_back(child->rect().anchoredPosition().y);
        }
        EXPECT_EQ(shown, expected) << "mask " << card->maskIndex();
        // A feature's two lines stand nearer each other than the next feature's.
        if (features.size() >= 2 && features[0].type != MaskFeatureType::None) {
            EXPECT_GT(heights[1] - heights[2], heights[0] - heights[1]) << card->maskIndex();
        }
    }
    EXPECT_EQ(named.size(), static_cast<std::size_t>(MaskFeatureType::NoMonkeys) + 1)
        << "the shipped masks bring every feature between them";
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

/// A drag ends on the nearest whole card; a flick moves on by one card, however fast it is.
TEST_F(ShopTest, RowsOfCardsComeToRestOnAWholeCard) {
    struct Drag {
        float cards;
        int frames;
        int movesBy;
    };
    const Drag drags[] = {
        {.cards = 0.3f, .frames = 30, .movesBy = 0},  {.cards = -0.3f, .frames = 30, .movesBy = 0},
        {.cards = 0.7f, .frames = 30, .movesBy = -1}, {.cards = -0.7f, .frames = 30, .movesBy = 1},
        {.cards = -0.3f, .frames = 3, .movesBy = 1},  {.cards = 0.3f, .frames = 3, .movesBy = -1},
        {.cards = -1.2f, .frames = 4, .movesBy = 2},
    };
    const float farFromTheEnds = 3;
    ReachHub();
    Play("tap BtnShop");
    for (const char* tab : {"Masks", "Coins"}) {
        SCOPED_TRACE(tab);
        Play(fmt::format("tap Btn{}\nwait 1", tab));
        SceneObject& row = *Find(fmt::format("Scroll{}", tab));
        ASSERT_EQ(CardInView(row), 0);
        DragRow(row, -farFromTheEnds * kCardPitch, 60);
        ASSERT_GE(CardInView(row), 2);

        for (const Drag& drag : drags) {
            SCOPED_TRACE(fmt::format("{} cards in {} frames", drag.cards, drag.frames));
            const int before = CardInView(row);
            DragRow(row, drag.cards * kCardPitch, drag.frames);
            EXPECT_EQ(CardInView(row), before + drag.movesBy);
        }
        // Beyond the first card there is no other to rest on.
        DragRow(row, 2 * farFromTheEnds * kCardPitch, 10);
        EXPECT_EQ(CardInView(row), 0);
    }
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
