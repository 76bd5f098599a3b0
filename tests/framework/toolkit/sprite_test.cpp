/*
 * Checks the toolkit's sprites and their relatives: sliced sprites, progress bars, masks and the
 * bridge to the engine's own sprite renderer. A test usually adds a sprite from the kit, changes
 * it and reads colours at world points, or looks at vertices, colliders and positions where a
 * colour would say too little. The expected numbers rest on the kit's sprites being 20 units wide
 * and high around their centre, with "quarters" showing red and green over blue and yellow. Some
 * tests edit the kit's definitions directly, and sprites built afterwards follow the edited
 * values.
 */
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "framework/toolkit/progress_bar.h"
#include "framework/toolkit/sliced_sprite.h"
#include "framework/toolkit/sprite_render_initializer.h"
#include "framework/toolkit/ui_mask.h"
#include "support/toolkit_fixture.h"

namespace vorl {
namespace {

using ToolkitSpriteTest = ToolkitTest;

TEST_F(ToolkitSpriteTest, ATemplatesSpriteIsBuiltAtWakeAndABadIdShowsTheFirst) {
    Instantiate({"Sprite", [](SceneObject& root) {
                     auto& sprite = vexaSprite::AddComponent(root, Kit(), 12);
                     // The negative width mirrors the picture, so red from the upper left appears
                     // on the right and yellow at the lower left. The higher renderLayer keeps it
                     // in front of the white sprite added later in the same place.
                     sprite.setScale({-2, 2, 1});
                     sprite.renderLayer = 3;
                 }});
    AddSprite(Place({0, 0}), "white");
    EXPECT_EQ(DrawnAt({5, 5}), kRed);
    EXPECT_EQ(DrawnAt({-18, -18}), kYellow);
}

TEST_F(ToolkitSpriteTest, APremultipliedColourIsStoredMultipliedAndLooksAsAStraightOne) {
    PutCollection("pre", R"("premultipliedAlpha": true, "materials": [{"texture": "art/atlas"}])");
    auto& sprite =
        vexaSprite::AddComponent(Place({0, 0}), vexaSpriteCollectionData::Load("pre"), 1);
    sprite.setColor({1, 0, 0, 0.5f});
    // Half of 255 is rounded to 128, in the red and in the alpha. Drawn over nothing this gives
    // 0x80 of red; multiplying by the alpha a second time would give 0x40.
    EXPECT_EQ(sprite.meshColors32()[3], (Pixel{128, 0, 0, 128}));
    EXPECT_EQ(DrawnAt({0, 0}), 0x800000);
}

TEST_F(ToolkitSpriteTest, ARegionOfATextureBecomesASprite) {
    // The region is the upper half of the quarters, 20 by 10 pixels. At 0.5 pixels per unit it
    // becomes 40 by 20 units, and the anchor in the middle of its lower edge puts it between y 0
    // and 20, so the point at y -2 is empty.
    vexaSprite::CreateFromTexture(Resource::Load("art/atlas")->texture, {0.5f}, {0, 10, 20, 10},
                                  {10, 0});
    EXPECT_EQ(DrawnAt({-18, 18}), kRed);
    EXPECT_EQ(DrawnAt({18, 2}), kGreen);
    EXPECT_EQ(DrawnAt({18, -2}), kNothing);
}

TEST_F(ToolkitSpriteTest, TheRoundShiftPutsVerticesOnWholeUnits) {
    // Rounding takes place when both this global switch and the sprite's own flag allow it.
    vexaBaseMesh::globalDisableRoundShift() = false;
    auto& sprite = AddSprite(Place({10.25f, 0}).AddChild("Child"), "white");
    sprite.object().setLocalPosition({0.5f, 0});
    sprite.setScale(Vec3(0.36f));
    sprite.isRoundShiftDisabled = false;
    RunFrames();
    // Parent and child together put the sprite at x 10.75, so a corner at 2.25 lies on 13 in the
    // world. Vertices are rounded by where they end up, not by their local value.
    EXPECT_EQ(sprite.meshVertices()[1], Vec3(2.25f, -4, 0));
}

TEST_F(ToolkitSpriteTest, ACellStretchesASpriteOrPlacesALockedOne) {
    auto& sprite = AddSprite(Place({7, 7}), "white");
    sprite.isLayoutSizeLocked = true;
    // A locked sprite keeps its size and is moved to the anchored side: the cell's left edge at
    // -100 plus half of its own 20 gives -90. The height is left alone, as Left says nothing about
    // it.
    sprite.RepositionForCell({.anchor = AnchorType::Left, .cellRect = {0, 0, 200, 100}});
    EXPECT_EQ(sprite.object().localPosition(), Vec2(-90, 7));

    sprite.isLayoutSizeLocked = false;
    // Unlocked, the sprite fills the cell, 200 by 100 from 20 by 20, so its scale becomes 10 by 5.
    sprite.RepositionForCell({.cellRect = {0, 0, 200, 100}});
    EXPECT_EQ(sprite.scale(), Vec3(10, 5, 1));
    // Moves the lower corner by the first vector and the upper one by the second. The size grows
    // to 220 by 120, and the centre moves by half of each change, to -10 and 10.
    sprite.ReshapeBounds({-20, 0, 0}, {0, 20, 0});
    EXPECT_EQ(sprite.object().localPosition(), Vec2(-10, 10));
    EXPECT_TRUE(SameVector(sprite.scale(), {11, 6, 1}));

    // A sprite without a collection has no size to divide by, so its scale stays as it was.
    auto& empty = Place({0, 0}).Add<vexaSprite>();
    empty.RepositionForCell({.cellRect = {0, 0, 200, 100}});
    EXPECT_EQ(empty.scale(), Vec3(1));
}

// The ray runs at y 10 from x -100. At scale 2 the box begins at -20, a distance of 80. The
// polygon's slanted side is met at x 10, so at 110. Edges leave the path open, without the slanted
// side, so the ray goes on to the right side at x 20, a distance of 120.
TEST_F(ToolkitSpriteTest, CollidersFollowTheDefinitionAndTheScale) {
    using Type = vexaSpriteDefinition::ColliderType;
    Kit()->spriteDefinitions[1].colliderPaths = {{{-10, -10}, {10, -10}, {10, 10}}};
    const struct {
        Type type;
        float distance;
    } cases[] = {{Type::Box, 80}, {Type::Mesh, 80}, {Type::Polygon, 110}, {Type::Edge, 120}};
    for (const auto& c : cases) {
        Kit()->spriteDefinitions[1].colliderType = c.type;
        auto& sprite = AddSprite(Place({0, 0}), "white");
        sprite.setScale(Vec3(2));
        EXPECT_NEAR(Physics::Raycast({-100, 10}, {1, 0}, 500).value().distance, c.distance, 0.01);
        // The frame has no collider, so the old one has to disappear with the switch. This also
        // clears the way for the ray of the next case.
        sprite.SetSprite("frame");
        EXPECT_FALSE(Physics::Raycast({-100, 10}, {1, 0}, 500));
    }
}

TEST_F(ToolkitSpriteTest, ACopyFliesToTheFaceAndRemovesItself) {
    SceneObject& parent = Place({0, 0});
    // The copy is added beside the original as the parent's second child. After 0.15 seconds it is
    // about half faded and three times as large, and by 0.4 seconds it has gone and the original
    // is left.
    vexaSprite::PlaySpriteToFaceAnimation(AddSprite(parent.AddChild("Star"), "white"),
                                          Color::FromHex(kRed));
    RunFor(0.15);
    const Color color = parent.child(1).Get<vexaSprite>().color();
    EXPECT_EQ(color.WithAlpha(1), Color::FromHex(kRed));
    EXPECT_NEAR(color.a, 0.5, 0.1);
    EXPECT_NEAR(parent.child(1).localScale().x, 3, 0.3);
    RunFor(0.25);
    EXPECT_EQ(parent.childCount(), 1);
}

TEST_F(ToolkitSpriteTest, ASlicedSpriteKeepsItsBorders) {
    PutFile("vexaSliceBordersCollector.json",
            R"({"borders": {"pairData": [{"pairKey": "kit+frame", "pairValue":
        {"borderTop": 0.25, "borderBottom": 0.25, "borderLeft": 0.25, "borderRight": 0.25}}]}})");
    // The file says nothing about sprite 0, which therefore gets borders of a half.
    EXPECT_EQ(Kit()->GetSliceBordersForSrite(0).borderTop, 0.5f);
    auto& sliced = AddSprite<vexaSlicedSprite>(Place({0, 0}), "frame");
    // A quarter of 20 makes borders of 5 units, which do not grow with the cell: 3 units inside
    // the edge is still border, 7 units inside is the middle.
    sliced.RepositionForCell({.cellRect = {0, 0, 200, 100}});
    EXPECT_EQ(DrawnAt({-97, 0}), kCyan);
    EXPECT_EQ(DrawnAt({-93, 43}), kGrey);
    EXPECT_EQ(DrawnAt({0, 47}), kCyan);
    // Two borders of 5 do not fit into a width of 4. They have to shrink instead of reaching past
    // the edge at 2.
    sliced.setDimensions({4, 100});
    EXPECT_EQ(DrawnAt({1, 0}), kCyan);
    EXPECT_EQ(DrawnAt({3, 0}), kNothing);
}

TEST_F(ToolkitSpriteTest, AProgressBarShowsItsFilledPart) {
    using enum vexaProgressBar::FillDirection;
    // Two points in each quarter, clockwise from the top.
    const Vec2 probes[] = {{2, 8}, {8, 2}, {8, -2}, {2, -8}, {-2, -8}, {-8, -2}, {-8, 2}, {-2, 8}};
    const int colors[] = {kGreen, kYellow, kBlue, kRed};
    const struct {
        vexaProgressBar::FillDirection direction;
        float amount;
        bool invert;
        const char* shown;
    } cases[] = {{Horizontal, 0.5f, false, "....####"},  {Horizontal, 0.5f, true, "####...."},
                 {Vertical, 0.5f, false, "..####.."},    {Vertical, 0.25f, true, "#......#"},
                 {Radial90, 0.5f, false, "#....###"},    {Radial90, 0.5f, true, ".####..."},
                 {Radial180, 0.5f, false, "....####"},   {Radial180, 0.35f, true, ".###...."},
                 {Radial360, 0, false, "........"},      {Radial360, 7, false, "########"},
                 {Radial360, 0.375f, false, "###....."}, {Radial360, 0.625f, true, "...#####"}};
    auto& bar = AddSprite<vexaProgressBar>(Place({0, 0}), "quarters");
    bar.setScale(Vec3(4));
    for (const auto& c : cases) {
        bar.setFillDirection(c.direction);
        bar.setFillAmount(c.amount);
        bar.setInvert(c.invert);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(DrawnAt(probes[i] * 4.0f), c.shown[i] == '#' ? colors[i / 2] : kNothing)
                << c.shown << i;
        }
    }
}

// Turning the bar and a flipped definition each rotate the picture by a quarter, and together they
// cancel out. The fill still runs from the left: 0.74 of 20 ends at x 4.8, so the point at 2 is
// covered and the one at 8 is empty.
TEST_F(ToolkitSpriteTest, ABarTurnsItsPictureButNotItsFillAndSnapsToWholeUnits) {
    auto& bar = AddSprite<vexaProgressBar>(Place({0, 0}), "quarters");
    bar.setFillDirection(vexaProgressBar::FillDirection::Horizontal);
    bar.setFillAmount(0.74f);
    const auto shown = [&](bool rotated, bool flipped) {
        Kit()->spriteDefinitions[0].flipped = flipped;
        bar.setRotated(rotated);
        return std::array{DrawnAt({-5, 5}), DrawnAt({-5, -5}), DrawnAt({2, 5}), DrawnAt({8, 5})};
    };
    EXPECT_EQ(shown(true, false), (std::array{kGreen, kRed, kYellow, kNothing}));
    EXPECT_EQ(shown(false, true), (std::array{kGreen, kRed, kYellow, kNothing}));
    EXPECT_EQ(shown(true, true), (std::array{kRed, kBlue, kGreen, kNothing}));

    // With rounding allowed, 14.8 units are cut to 14, and from the left edge at -10 that ends at
    // 4. Rounding to the nearest would give 5.
    bar.isRoundShiftDisabled = false;
    bar.BuildMesh();
    EXPECT_EQ(bar.meshVertices().at(0), Vec3(4, 10, 0)) << "14 of 20 units";
    // boundsData holds a centre and a size, so this takes the width away. The vertex must still
    // come out as a plain number.
    Kit()->spriteDefinitions[0].boundsData[1].x = 0;
    bar.BuildMesh();
    EXPECT_EQ(bar.meshVertices().at(0), Vec3(0, 10, 0)) << "a sprite without a width";
}

TEST_F(ToolkitSpriteTest, AMaskHidesOnlyWhatLiesBehindIt) {
    AddSprite(Place({0, 0}), "quarters").setScale(Vec3(10));
    // Stands nearer to the camera than the mask and so stays visible inside the masked area.
    AddSprite(Place({30, 30}, -2), "white");
    auto& mask = Place({0, 0}).Add<vexaUIMask>();
    // The object's position becomes the mask's lower left corner. The mask covers 0 to 80 by 0 to
    // 50, and its collider has to be shifted by half of that to lie over the same area.
    mask.anchor = SpriteAnchor::LowerLeft;
    mask.RepositionForCell({.cellRect = {0, 0, 80, 50}});
    EXPECT_EQ(mask.thisBoxCollider()->offset(), Vec2(40, 25));
    EXPECT_EQ(mask.thisBoxCollider()->halfSize(), Vec2(40, 25));
    EXPECT_EQ(DrawnAt({78, 48}), kNothing);
    EXPECT_EQ(DrawnAt({82, 48}), kGreen);
    EXPECT_EQ(DrawnAt({30, 30}), kPlain);
    EXPECT_EQ(DrawnAt({-2, 2}), kRed);

    mask.object().Destroy();
    RunFrames();
    EXPECT_EQ(DrawnAt({78, 48}), kGreen);
}

TEST_F(ToolkitSpriteTest, TheBridgeSharesOneEngineSpriteThatOutlivesItsCollection) {
    auto& first = Place({0, 0}).Add<SpriteRenderInitializer>();
    first.targetPixelsPerMeter = 1;
    ASSERT_TRUE(first.SetSprite(Kit(), "quarters", SpriteAnchor::LowerLeft));
    // An unknown name is refused and leaves the earlier sprite in place, as the comparison below
    // shows.
    EXPECT_FALSE(first.SetSprite(Kit(), "unknown"));
    auto& second = Place({100, 0}).Add<SpriteRenderInitializer>();
    // An id below the range is raised to 0, the id of the quarters, so both renderers have to
    // receive the very same engine sprite.
    second.SetSprite(Kit(), -4);
    EXPECT_EQ(first.object().Get<SpriteRenderer>().sprite,
              second.object().Get<SpriteRenderer>().sprite);

    // 4 were trimmed off on the left and 2 below.
    Kit()->spriteDefinitions[2].untrimmedBoundsData = {{-2, -1, 0}, {24, 22, 0}};
    second.SetSprite(Kit(), 9);
    EXPECT_EQ(second.object().Get<SpriteRenderer>().sprite->pivot, Vec2(0.4f, 0.45f));

    // The renderer holds on to its engine sprite, so the picture has to survive the collection it
    // was made from.
    Kit()->object().Destroy();
    RunFrames();
    EXPECT_EQ(DrawnAt({5, 15}), kRed);
    EXPECT_EQ(DrawnAt({15, 5}), kYellow);
}

}  // namespace
}  // namespace vorl
