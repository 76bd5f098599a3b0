/*
 * Checks the layout helpers from the bottom up: normalised screen size, scale factors, setters
 * that apply them to components, cells that share a length, and roots, colliders and scroll bars
 * that follow the result. The fixture sets a screen size and offers builders for columns and
 * sprites; many expected numbers come from that screen's 621 by 1104 pixels. Scale factors are
 * fixed when first read, so a test chooses its screen and settings file before it touches the
 * layout. Setters run as an object wakes or in the frames after, so their fields are filled in
 * inside the build function.
 */
#include <map>

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "framework/animation/tweens.h"
#include "framework/layout/cell_handlers.h"
#include "framework/layout/gui_layouter.h"
#include "framework/layout/size.h"
#include "framework/layout/size_helper_settings.h"
#include "framework/layout/size_setters.h"
#include "framework/toolkit/meshes/quads.h"
#include "framework/toolkit/sliced_sprite.h"
#include "framework/toolkit/text_mesh.h"
#include "framework/toolkit/ui_item.h"
#include "framework/toolkit/ui_mask.h"
#include "support/asset_fixture.h"

namespace vorl {
namespace {

using testing::ElementsAre;
using Cell = GUILayoutCell;
using Rotation = GUILayouterRotationType;
using enum GUILayoutCellType;
using enum RoundFloatEnum;

static_assert(-(2 * Size(3, 4)) / 4 == Size(-1.5f, -2) + Size::zero);

/// On a screen of 621 by 1104 normalised pixels, or twice that after `UseRetina`.
class LayoutTest : public AssetTest {
protected:
    LayoutTest() { Device::current().screenSize = {540, 960}; }

    static void UseRetina() { Device::current().screenSize = {1080, 1920}; }
    /// Makes the width factor 3 and the height factor 2.
    void UseWholeFactors() {
        // 621 / 207 = 3 and 1104 / 552 = 2. This has to run before a factor is first read, since a
        // later change of the base no longer reaches it.
        PutFile("SizeHelperSettings.json", R"({"baseWidth": 207, "baseHeight": 552})");
    }

    static SceneObject& Make(std::function<void(SceneObject&)> build) {
        return Instantiate({"Object", std::move(build)});
    }

    /// A square of 10 units.
    static vexaSprite& AddSprite() {
        const std::vector pixels{Pixel{255, 255, 255, 255}};
        return vexaSprite::CreateFromTexture(std::make_shared<Texture>(1, 1, pixels), {0.1f},
                                             {0, 0, 1, 1}, {0.5f, 0.5f})
            .Get<vexaSprite>();
    }

    static GUILayouter& AddColumn(SceneObject& object,
                                  const std::vector<std::pair<GUILayoutCellType, float>>& cells) {
        auto& layouter = object.Add<GUILayouter>();
        layouter.type = GUILayouterType::Vertical;
        // Cells become children in the order given, which CellOf and Centres rely on for their
        // indices.
        for (const auto& [type, size] : cells) object.AddChild("Cell").Add<Cell>(type, size);
        return layouter;
    }
    static GUILayouter& Column(const std::vector<std::pair<GUILayoutCellType, float>>& cells) {
        GUILayouter& layouter = AddColumn(SceneObject::Create("Column"), cells);
        // Setting the area lays the cells out, so it comes after they have been added.
        layouter.setOccupiedPixels({0, 0, 300, 1000});
        return layouter;
    }
    static Cell& CellOf(const GUILayouter& layouter, int index) {
        return layouter.object().child(index).Get<Cell>();
    }
    static std::vector<float> Centres(const GUILayouter& layouter) {
        std::vector<float> centres;
        for (const SceneObject* cell : layouter.object().children()) {
            centres.push_back(cell->localPosition().y);
        }
        return centres;
    }
};

TEST_F(LayoutTest, NormalisesEveryScreenToOneLength) {
    // 540 by 960 is multiplied by 1.15. For 480 by 854 the length sets the scale, 1104 / 854,
    // which gives a width of 620.5, kept as 620.
    const std::vector<std::pair<Vec2, Vec2>> cases{{{1080, 1920}, {1242, 2208}},
                                                   {{1080, 2340}, {1120, 2428}},
                                                   {{1920, 1080}, {2208, 1242}},
                                                   {{540, 960}, {621, 1104}},
                                                   {{480, 854}, {620, 1104}}};
    for (const auto& [screen, normalised] : cases) {
        Restart();
        Device::current().screenSize = screen;
        EXPECT_EQ(ScreenDimensions::Extent(), normalised) << screen.x << " by " << screen.y;
    }
}

TEST_F(LayoutTest, FactorsAreFixedAtTheirFirstUse) {
    UseRetina();
    EXPECT_FLOAT_EQ(ScreenDimensions::AndroidScreenMultiplier(), 1.15f);
    // Normalised, the screen is 1242 by 2208, and the base is 640 by 1136: 1242 / 640 = 1.940625
    // and 2208 / 1136 = 1.943662.
    EXPECT_FLOAT_EQ(SizeHelper::MinFactor(), 1.940625f);
    GUIOrientationManager::Instance()->RotateToLandscape();
    EXPECT_EQ(SizeHelperSettings::Instance()->baseWidth, 1136);
    // The turn has swapped the sides of the base, but the width factor is still the one worked out
    // from 640.
    EXPECT_FLOAT_EQ(SizeHelper::WidthFactor(), 1.940625f);
    EXPECT_FLOAT_EQ(SizeHelper::MaxFactor(), 1.943662f);
}

TEST_F(LayoutTest, EachRuleScalesItsAxes) {
    UseWholeFactors();
    // Indexed by the number of the SizeFactor, so the rows have to follow the order of its
    // enumerators. With 3 for width and 2 for height, {2, 3} is the mirrored pair.
    const std::vector<Vec2> byRule{{1, 1}, {3, 3}, {2, 2}, {3, 2}, {2, 2},
                                   {3, 3}, {2, 3}, {3, 1}, {1, 2}, {1, 1}};
    for (std::size_t rule = 0; rule < byRule.size(); ++rule) {
        const auto type = static_cast<SizeFactor>(rule);
        const Vec2 factors = byRule[rule];
        EXPECT_EQ(SizeHelper::RecalculateByFactor({1, 1, 7}, type), Vec3(factors, 7)) << rule;
        // One number cannot take two different factors; where the axes differ it comes back
        // unchanged.
        EXPECT_EQ(SizeHelper::RecalculateValue(1, type), factors.x == factors.y ? factors.x : 1);
    }
    // The flag halves the fit: 621 / 2 = 310.5 and 1104 / 2 = 552. Without it the height is the
    // whole 1104; z is left alone.
    EXPECT_EQ(SizeHelper::RecalculateByFit({1, 1, 7}, Fit::Full, true), Vec3(310.5f, 552, 7));
    EXPECT_EQ(SizeHelper::RecalculateByFit({1, 1, 7}, Fit::Height, false), Vec3(1, 1104, 7));
}

TEST_F(LayoutTest, RoundsHalvesAwayFromZeroWithoutOverflow) {
    EXPECT_EQ(SizeHelper::RoundVector3({0.5f, -0.5f, 2.5f}, RoundToInteger), Vec3(1, -1, 3));
    EXPECT_EQ(SizeHelper::RoundFloat(1.25f, RoundTo1DiginAfterPoint), 1.3f);
    EXPECT_EQ(SizeHelper::RoundFloat(1.25f, DontRoundFloat), 1.25f);
    // At four digits 3e5 would be scaled to 3e9, past a 32-bit int, and 3e38 past the largest
    // float; both have to come back as they were.
    EXPECT_EQ(SizeHelper::RoundVector2({3e5f, -3e38f}, RoundTo4DiginAfterPoint),
              Vec2(3e5f, -3e38f));
}

TEST_F(LayoutTest, ASetterRunsOnceUnlessForcedAndMayRemoveItself) {
    UseWholeFactors();
    SceneObject& object = Make([](SceneObject& root) {
        root.setLocalPosition({1.1f, 1.3f});
        root.Add<BoxCollider>(5.0f).setOffset({1, 2});
        auto& setter = root.Add<ColliderSetter>();
        setter.colliderFactorType = setter.positionFactorType = SizeFactor::TwoFactor;
        // The width is taken from the screen, half of 621, while the height is still scaled: 5 * 2
        // = 10.
        setter.colliderFitType = Fit::Width;
        setter.roundFloatPreference = RoundToInteger;
        setter.destroyAfterInit = true;
        root.Add<ScaleSetter>().scaleFactorType = SizeFactor::MirrorTwoFactor;
    });
    RunFrames();
    EXPECT_EQ(object.localPosition(), Vec2(3, 3));
    EXPECT_EQ(object.Get<BoxCollider>().halfSize(), Vec2(310.5f, 10));
    EXPECT_EQ(object.Get<BoxCollider>().offset(), Vec2(3, 4));
    EXPECT_FALSE(object.Find<ColliderSetter>());

    // A second Init does nothing, whereas ForceInit multiplies the scale already there: (2, 3)
    // becomes (4, 9).
    object.Get<ScaleSetter>().Init();
    EXPECT_EQ(object.localScale(), Vec2(2, 3));
    object.Get<ScaleSetter>().ForceInit();
    EXPECT_EQ(object.localScale(), Vec2(4, 9));
}

TEST_F(LayoutTest, AdaptsEachKindOfComponent) {
    UseWholeFactors();
    constexpr auto kBoth = SizeFactor::TwoFactor;
    const auto add = [] { return &SceneObject::Create("Object"); };

    SceneObject& mask = Make([](SceneObject& root) {
        root.Add<vexaUIMask>();
        root.Add<MaskSetter>().maskFactorType = kBoth;
        root.Add<SpriteSetter>();
    });
    EXPECT_EQ(mask.Get<BoxCollider>().halfSize(), Vec2(1.5f, 1));

    vexaSprite& sprite = AddSprite();
    // The width fit gives 310.5, rounded to 311; the height takes its factor of 2.
    SizeHelper::RecalculateSizeSprite(&sprite, kBoth, Fit::Width, RoundToInteger);
    EXPECT_EQ(sprite.scale(), Vec3(311, 2, 1));

    auto& sliced = add()->Add<vexaSlicedSprite>();
    SizeHelper::RecalculateSizeSlicedSprite(&sliced, kBoth, DontRoundFloat);
    EXPECT_EQ(sliced.dimensions(), Vec2(150, 100));

    auto& text = add()->Add<vexaTextMesh>();
    SizeHelper::RecalculateSizeText(&text, kBoth, DontRoundFloat);
    EXPECT_EQ(text.scale(), Vec3(3, 2, 1));

    auto& quad = add()->Add<ColorQuad>();
    quad.setSize({1.5f, 1});
    SizeHelper::RecalculateSizeColorQuad(&quad, kBoth, RoundToInteger);
    EXPECT_EQ(quad.meshFilter().sharedMesh->bounds.size, Vec3(5, 2, 0));

    auto& gradient = add()->Add<GradientQuad>();
    gradient.setSize({1.5f, 1});
    SizeHelper::RecalculateSizeGradientQuad(&gradient, kBoth, DontRoundFloat);
    EXPECT_EQ(gradient.meshFilter().sharedMesh->bounds.size, Vec3(4.5f, 2, 0));

    auto& grid = add()->Add<Grid>();
    grid.cellWidth = 1.1f;
    grid.cellHeight = 2.3f;
    SizeHelper::RecalculateGrid(&grid, kBoth, RoundToInteger);
    EXPECT_EQ(Vec2(grid.cellWidth, grid.cellHeight), Vec2(3, 5));

    auto& particles = add()->Add<ParticleSystem>();
    SizeHelper::RecalculateSizeParticleSystem(&particles, SizeFactor::MaxFactor, DontRoundFloat);
    EXPECT_EQ(particles.object().localScale(), Vec2(3));
    EXPECT_EQ(particles.startSizeMultiplier, 3);

    auto& camera = add()->Add<Camera>();
    camera.setFieldOfView(20.2f);
    SizeHelper::RecalculateFOV(&camera, SizeFactor::MinFactor, RoundToInteger);
    EXPECT_NEAR(camera.fieldOfView(), 40, 1e-3);
}

TEST_F(LayoutTest, ASpriteIsAdaptedAtWakeOrAfterItsTextureHasChanged) {
    UseWholeFactors();
    SceneObject& object = Make([](SceneObject& root) {
        root.setLocalPosition({1, 2});
        root.Add<vexaSpriteFromTexture>().texture = std::make_shared<Texture>(4, 6);
        root.Add<vexaSprite>();
        auto& setter = root.Add<SpriteSetter>();
        setter.spriteFactorType = SizeFactor::TwoFactor;
        setter.positionFactorType = SizeFactor::HeightFactor;
    });
    const auto built = [&] { return Bounds::Around(object.Get<vexaSprite>().meshVertices()).size; };
    EXPECT_EQ(built(), Vec3(12, 12, 0));
    EXPECT_EQ(object.localPosition(), Vec2(2, 4));

    auto& source = object.Get<vexaSpriteFromTexture>();
    source.texture = std::make_shared<Texture>(10, 2);
    // The width factor of 3 from the first run stays in force: 10 * 3 * 2 = 60. The height is
    // fitted to the screen's 1104.
    SizeHelper::RecalculateSizeSpriteFromTexture(&source, SizeFactor::HeightFactor, Fit::Height,
                                                 DontRoundFloat);
    RunFrames();
    EXPECT_EQ(built(), Vec3(60, 1104, 0));
    EXPECT_EQ(object.Get<vexaSprite>().currentMaterial()->mainTexture(), source.texture.get());
    EXPECT_EQ(object.childCount(), 1) << "the first collection is gone";
}

TEST_F(LayoutTest, SharesItsLengthAmongFixedRelativeAndFlexibleCells) {
    auto& column =
        Column({{FixedSize, 100}, {RelativeFixedSize, 0.2f}, {Flexible, 1}, {Flexible, 3}});
    // 100 and a fifth of 1000 leave 700, split 1 to 3 into 175 and 525. The third cell therefore
    // starts at 300 and has its centre at 300 + 87.5.
    EXPECT_THAT(Centres(column), ElementsAre(50, 200, 387.5f, 737.5f));
    EXPECT_EQ(CellOf(column, 2).receivedRect(), (Rect{-150, 300, 300, 175}));
    column.isInversed = true;
    column.UpdateLayout();
    EXPECT_THAT(Centres(column), ElementsAre(950, 800, 612.5f, 262.5f));

    // The second cell starts at 10, the whole part of 10.6, and its centre adds half of the full
    // length: 10 + 5.3.
    EXPECT_FLOAT_EQ(Centres(Column({{FixedSize, 10.6f}, {FixedSize, 10.6f}}))[1], 15.3f);
}

TEST_F(LayoutTest, WeightlessAndDestroyedCellsTakeNoRoom) {
    // The weights add up to 0 here, so sharing out the rest must not divide by that sum; the cell
    // simply has no length.
    auto& column = Column({{Flexible, 0}, {FixedSize, 40}, {FixedSize, 100}});
    EXPECT_THAT(Centres(column), ElementsAre(0, 20, 90));
    column.object().child(1).Destroy();
    RunFrames();
    column.UpdateLayout();
    EXPECT_THAT(Centres(column), ElementsAre(0, 50));
}

TEST_F(LayoutTest, RetinaDoublesFixedSizesAndTweenedPositions) {
    UseRetina();
    auto& column = Column({{FixedSize, 100}, {Flexible, 1}});
    EXPECT_THAT(Centres(column), ElementsAre(100, 600));

    auto& grow = column.object().child(0).Add<TweenGUICellSize>();
    grow.beginSize = 100;
    grow.endSize = 300;
    // Halfway between 100 and 300 is 200, doubled to 400; the neighbour moves along without a call
    // to UpdateLayout.
    grow.Sample(0.5f, false);
    EXPECT_THAT(Centres(column), ElementsAre(200, 700));

    // Left alone, the end position is doubled; recalculated, 640 * 1.940625 = 1242; absolute
    // values stand as written, even with the other flag set.
    const auto endOf = [](bool absolute, bool recalculate) {
        SceneObject& object = Make([=](SceneObject& root) {
            auto& tween = root.Add<TweenPosition>();
            tween.endPosition = {640, 1136};
            tween.useAbsolutePosValues = absolute;
            tween.needRecalculatePositions = recalculate;
        });
        object.Get<TweenPosition>().SetEndStateImmediately();
        return glm::round(object.localPosition());
    };
    EXPECT_EQ(endOf(false, false), Vec2(1280, 2272));
    EXPECT_EQ(endOf(false, true), Vec2(1242, 2208));
    EXPECT_EQ(endOf(true, true), Vec2(640, 1136));
}

TEST_F(LayoutTest, NestedLayoutsAndCollidersFitTheirSlots) {
    SceneObject& screen = Make([](SceneObject& root) {
        // The slots are 104 and 1104 - 104 = 1000 high, with their centres at 52 and 604.
        auto& column = AddColumn(root, {{FixedSize, 104}, {Flexible, 1}});
        SceneObject& row = root.child(0).AddChild("Row");
        AddColumn(row, {{Flexible, 1}, {Flexible, 2}}).type = GUILayouterType::Horizontal;
        CellOf(column, 0).cellContentAnchor = AnchorType::Left;
        CellOf(column, 0).layoutHandlerObjects = {row};

        SceneObject& button = root.child(1).AddChild("Button");
        button.Add<BoxCollider>();
        button.Add<ColliderResizer>().yCoof = 0.5f;
        SceneObject& remote = root.child(1).AddChild("Remote");
        remote.Add<BoxCollider>();
        remote.Add<GUICellColliderSetter>().rePositionPlace = CellOf(column, 0);
        // The null entry must not stop the entry after it; it shows up in the cell's name instead.
        CellOf(column, 1).layoutHandlerObjects = {button, nullptr, remote};
    });
    RunFrames();
    // The row is 621 wide around x = 0 and split into 207 and 414, so the centre of the second
    // cell is 414 - 310.5 = 103.5.
    EXPECT_EQ(screen.FindChild("Row")->child(1).position(), Vec2(103.5f, 52));
    EXPECT_EQ(screen.FindChild("Button")->Get<BoxCollider>().halfSize(), Vec2(310.5f, 250));
    const auto& remote = screen.FindChild("Remote")->Get<BoxCollider>();
    EXPECT_EQ(remote.halfSize(), Vec2(310.5f, 52));
    // The collider sits in the second slot but covers the first, so its offset spans the way from
    // 604 to 52, times the screen multiplier.
    EXPECT_FLOAT_EQ(remote.offset().y, (52 - 604) * 1.15f);
    EXPECT_EQ(screen.child(1).name(), "Cell(NOT_FOUND_HANDLERS)");

    screen.FindChild("Button")->Destroy();
    RunFrames();
    // The cell was given the button that is now destroyed; the new layout has to pass over it and
    // still reach the remote collider.
    screen.Get<GUILayouter>().setOccupiedPixels({0, 0, 100, 200});
    EXPECT_EQ(remote.halfSize(), Vec2(50, 52));
}

TEST_F(LayoutTest, RootsFollowPermittedTurnsOfTheDevice) {
    // Sorted by rotation type, so the heights come out as Both, Portrait, Landscape.
    std::map<Rotation, SceneObject*> roots;
    for (const Rotation rotation : {Rotation::Both, Rotation::Portrait, Rotation::Landscape}) {
        roots[rotation] = &Make([=](SceneObject& root) {
            auto& layouter = AddColumn(root, {{Flexible, 1}});
            layouter.isRootLayouter = true;
            layouter.setRotationType(rotation);
        });
    }
    // Turns to these two are followed; lying face up or turning to LandscapeRight leaves the
    // layout as it was.
    DeviceAttitude::current().autorotateTo = {Orientation::Portrait, Orientation::LandscapeLeft};
    // Called for its effect: the manager has to exist before the device turns in order to follow
    // it.
    GUIOrientationManager::Instance();
    const auto heightsWhenHeld = [&](Orientation orientation) {
        DeviceAttitude::current().device = orientation;
        RunFrames();
        std::vector<float> heights;
        for (const auto& [rotation, root] : roots) {
            // The lone cell fills the root, so twice its centre is the root's height; 0 stands for
            // a hidden root.
            heights.push_back(root->activeSelf() ? root->child(0).position().y * 2 : 0);
        }
        return heights;
    };
    EXPECT_THAT(heightsWhenHeld(Orientation::FaceUp), ElementsAre(1104, 1104, 0));
    EXPECT_THAT(heightsWhenHeld(Orientation::LandscapeRight), ElementsAre(1104, 1104, 0));
    EXPECT_THAT(heightsWhenHeld(Orientation::LandscapeLeft), ElementsAre(621, 0, 621));

    // A root that was hidden during a turn catches up when it is shown.
    roots[Rotation::Both]->setActive(false);
    EXPECT_THAT(heightsWhenHeld(Orientation::Portrait), ElementsAre(0, 1104, 0));
    roots[Rotation::Both]->setActive(true);
    EXPECT_THAT(heightsWhenHeld(Orientation::Portrait), ElementsAre(1104, 1104, 0));

    // Replaces the whole state, so the permitted turns are back to their default. The screen's own
    // orientation then decides, though the device is held in Portrait.
    DeviceAttitude::current() = {.screen = Orientation::LandscapeRight};
    EXPECT_THAT(heightsWhenHeld(Orientation::Portrait), ElementsAre(621, 0, 621));
}

TEST_F(LayoutTest, AScrollBarFollowsItsViewWithinItsTrack) {
    auto& view = SceneObject::Create("View").Add<vexaUIScrollView>();
    view.contentContainer = view.object().AddChild("Content");
    vexaSprite& sprite = AddSprite();
    auto& bar = Make([&](SceneObject& root) {
                    auto& added = root.Add<SimpleScrollBar>();
                    added.scrollView = view;
                    added.barSprite = sprite;
                    added.beginTransform = root;
                    added.endTransform = root.AddChild("End");
                    // A track of 110 and a bar of 10 leave the bar's centre 100 to move, from -5
                    // to -105.
                    added.endTransform->setLocalPosition({0, -110});
                }).Get<SimpleScrollBar>();
    bar.RepositionForCell({});
    EXPECT_EQ(sprite.object().position(), Vec2(0, -5)) << "content without a length";

    view.contentLength = 400;
    const auto barAt = [&](float content) {
        view.setContentPosition({0, content});
        return sprite.object().position().y;
    };
    // 100 of 400 is a quarter of the way: -5 - 25 = -30. Going beyond the content stops at the
    // end, -105.
    EXPECT_FLOAT_EQ(barAt(-100), -30);
    EXPECT_FLOAT_EQ(barAt(-900), -105);
    bar.isInversed = true;
    // Inversed, positive positions count: 200 of 400 is half the way, -5 - 50 = -55.
    EXPECT_FLOAT_EQ(barAt(200), -55);
}

}  // namespace
}  // namespace vorl
