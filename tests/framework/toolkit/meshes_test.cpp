/*
 * Builds quads, gradients, trapezoids, rings and circles and checks them both as vertices and as
 * drawn pixels. The fixture fixes the screen factor and the camera, so shape sizes and sampled
 * points share the same units. Shapes are set up before they wake, and later edits go through
 * setters or through plain fields followed by a rebuild.
 */
#include "framework/layout/size_helper.h"
#include "framework/layout/size_helper_settings.h"
#include "framework/toolkit/meshes/circle_colored_mesh.h"
#include "framework/toolkit/meshes/quads.h"
#include "framework/toolkit/meshes/tor_mesh.h"
#include "framework/toolkit/meshes/trapezoid_mesh.h"
#include "support/asset_fixture.h"

namespace vorl {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

MATCHER_P(Looks, rgb, "") {
    // Red, green and blue are compared one by one, with 16 steps of slack, because a pixel samples
    // a gradient near the wanted point and not exactly on it.
    for (const int shift : {0, 8, 16}) {
        if (std::abs((arg >> shift & 255) - (rgb >> shift & 255)) > 16) return false;
    }
    return true;
}

/// A height factor of 1, and a camera that shows 100 units from bottom to top.
class MeshesTest : public AssetTest {
protected:
    MeshesTest() {
        SizeHelperSettings::Instance()->baseHeight = ScreenDimensions::Height();
        SceneObject::Create("Camera").Add<Camera>().orthographicSize = 50;
    }

    template <class T>
    static T& Make(const std::function<void(T&)>& setUp) {
        // The setup runs while the object is being built, so the first mesh already has these
        // settings.
        return Instantiate({"Shape", [&](SceneObject& root) { setUp(root.Add<T>()); }})
            .template Get<T>();
    }

    static TorMesh& Ring(const std::function<void(TorMesh&)>& setUp) {
        return Make<TorMesh>([&](TorMesh& ring) {
            // The centre is set before the caller's own setup, which may therefore override it.
            ring.horizAnchor = HorizontalAnchor::Center;
            ring.vertAnchor = VerticalAnchor::Center;
            setUp(ring);
        });
    }

    static const Mesh& MeshOf(const Component& shape) {
        return *shape.object().Get<MeshFilter>().sharedMesh;
    }
    static bool HasVertex(const Component& shape, int index, Vec2 expected) {
        // The index is checked, so a mesh that is too short throws instead of being read past its
        // end. Depth is ignored.
        return glm::distance(Vec2(MeshOf(shape).vertices.at(index)), expected) < 1e-4f;
    }

    /// Its sprite "green" begins in the green half of a red and green texture.
    vexaSpriteCollectionData& Atlas() {
        SpriteCollectionFields fields;
        fields.materials = {std::make_shared<Material>()};
        fields.materials[0]->setMainTexture(&texture);
        fields.spriteDefinitions = {
            vexaSpriteDefinition::Quad("red", {0, 0, 0.5f, 1}, {1, 1}),
            vexaSpriteDefinition::Quad("green", {0.7f, 0.5f, 0.1f, 0.1f}, {1, 1})};
        return SceneObject::Create("Atlas").Add<vexaSpriteCollectionData>(fields);
    }

    Texture texture{2, 1, std::vector<Pixel>{{255, 0, 0, 255}, {0, 255, 0, 255}}};
};

TEST_F(MeshesTest, AColorQuadTintsItsOwnMaterialAndHidesWhenThereIsNothingToSee) {
    const auto shared = std::make_shared<Material>();
    auto& quad = Make<ColorQuad>([&](ColorQuad& q) {
        q.meshRenderer().setSharedMaterial(shared);
        q.setTintColor(kRed);
        // The origin is the upper right corner, so the quad reaches from -20 to 0 across and from
        // -10 to 0 in height once it has a width.
        q.setAnchor(AnchorEnum::UpperRight);
        q.setSize({0, 10});
    });
    EXPECT_FALSE(quad.meshRenderer().enabled());
    quad.setSize({20, 10});
    EXPECT_EQ(DrawnAt({-19, -9}), 0xff0000);
    EXPECT_EQ(DrawnAt({1, -9}), 0);
    // The tint went to a copy, so other users of the shared material keep theirs.
    EXPECT_EQ(shared->tint(), kWhite);

    TweenColor::SetColor(quad.object(), kBlue, 0.1f);
    RunFor(0.2);
    EXPECT_EQ(DrawnAt({-19, -9}), 0x0000ff);
    // An alpha of 0.005 is not zero, but the renderer is switched off for it as well.
    quad.setTintColor(kBlue.WithAlpha(0.005f));
    EXPECT_FALSE(quad.meshRenderer().enabled());
}

TEST_F(MeshesTest, AQuadsTextureRepeatsWithItsScaleAndShiftsWithItsOffset) {
    auto& quad = Make<ColorQuad>([&](ColorQuad& q) {
        q.meshRenderer().sharedMaterial()->setMainTexture(&texture);
        q.setSize({20, 10});
        q.setScale({2, 1});
    });
    // Scale 2 makes the quad 40 wide, from -20 to 20, and the texture repeats every 20 units. At 5
    // the coordinate is 25 / 20 = 1.25, a quarter into the second copy and so red; at 15 it is
    // 1.75, green. An offset of 0.5 turns that into 2.25, red.
    EXPECT_EQ(DrawnAt({-5, 0}), 0x00ff00);
    EXPECT_EQ(DrawnAt({5, 0}), 0xff0000);
    EXPECT_EQ(DrawnAt({15, 0}), 0x00ff00);
    quad.setOffset({0.5f, 0});
    EXPECT_EQ(DrawnAt({15, 0}), 0xff0000);
}

TEST_F(MeshesTest, AGradientQuadHasASegmentBetweenEachTwoKeys) {
    auto& quad = Make<GradientQuad>([](GradientQuad& q) { q.setSize({40, 80}); });
    EXPECT_EQ(MeshOf(quad).vertexCount(), 4);
    quad.gradientColors = {{{kRed, 0.5f}}, {}};
    quad.UpdateMesh();
    EXPECT_EQ(DrawnAt({-19, 39}), 0xff0000) << "a single key fills the quad";

    // The colour keys are given out of order. Together with the alpha keys they make stops at 0,
    // 0.5 and 1, with two vertices each.
    quad.gradientColors = {{{kBlue, 1}, {kRed, 0}}, {{1, 0.5f}, {0, 1}}};
    quad.setGradientDirection(GradientDirectionEnum::Vertical);
    EXPECT_EQ(MeshOf(quad).vertexCount(), 6);
    EXPECT_THAT(DrawnAt({10, -39}), Looks(0xff0000));
    EXPECT_THAT(DrawnAt({10, 0}), Looks(0x800080));
    // At 20 the gradient is at 60 / 80 = 0.75: a quarter red and three quarters blue at half
    // alpha, which gives 0x20 and 0x60 on black.
    EXPECT_THAT(DrawnAt({10, 20}), Looks(0x200060));
}

TEST_F(MeshesTest, ATrapezoidIsAnchoredByItsSoftEdgeAndKeepsTintAndStretch) {
    auto& shape = Make<TrapezoidMesh>([](TrapezoidMesh& t) {
        t.vertAnchor = VerticalAnchor::Bottom;
        t.setTopWidth(2);
        t.setBottomWidth(4);
        t.setHeight(2);
    });
    // The anchor holds the outer, soft edge, so the solid shape starts 0.02 to the right and 0.01
    // up. The top is inset by (4 - 2) / 2 = 1 on both sides.
    const std::vector<Vec2> inner{{0.02f, 0.01f}, {1.02f, 2.01f}, {3.02f, 2.01f}, {4.02f, 0.01f}};
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(HasVertex(shape, i, inner[i])) << i;

    shape.setColor(kRed.WithAlpha(0.5f));
    shape.setScale({5, 10});
    // These plain fields rebuild nothing by themselves, so UpdateMesh has to follow.
    shape.smoothFactorX = shape.smoothFactorY = 1;
    shape.horizAnchor = HorizontalAnchor::Center;
    shape.UpdateMesh();
    EXPECT_THAT(DrawnAt({0, 20}), Looks(0x800000));
    // The soft edge is now 10 units high. Halfway up it, half of the tint's alpha of 0.5 is left,
    // hence 0x40.
    EXPECT_THAT(DrawnAt({0, 5}), Looks(0x400000));
    EXPECT_EQ(DrawnAt({15, 38}), 0);
}

TEST_F(MeshesTest, ARingClosesScalesWithTheScreenAndStretchesToABox) {
    SizeHelperSettings::Instance()->baseHeight /= 2;
    auto& ring = Ring([](TorMesh& r) { r.gradientColors.alphaKeys = {{1, 0.5f}}; });
    // The first column of three vertices is repeated at the end to close the ring, so 22 columns
    // make 21 segments. The outermost vertex lies at 20 * 2 = 40, as half the base height doubles
    // the factor.
    EXPECT_EQ(MeshOf(ring).vertexCount(), 22 * 3);
    EXPECT_TRUE(HasVertex(ring, 2, {0, 40}) && HasVertex(ring, 21 * 3 + 2, {0, 40}));

    ring.setBoundingBox({100, 60});
    // Half the box less the radius of 20: 50 - 20 = 30 and 30 - 20 = 10. On screen the width is
    // 100 * 2 = 200, give or take what the straight segments cut off.
    EXPECT_EQ(ring.stretchSize(), Vec2(30, 10));
    EXPECT_NEAR(MeshOf(ring).bounds.size.x, 200, 1);
    const auto built = ring.meshFilter().sharedMesh;
    // The same box again must not build a new mesh.
    ring.setBoundingBox({100, 60});
    EXPECT_EQ(ring.meshFilter().sharedMesh, built);
}

TEST_F(MeshesTest, ARingsSectorRunsClockwiseAndItsSoftEdgesFade) {
    auto& ring = Ring([](TorMesh& r) {
        r.vertexCount = 60;
        r.segmentAngle = 270;
        r.smallRadius = 5;
        r.smoothWidth = 5;
        r.direction = GradientDirection::Radial;
    });
    ring.SetBaseMeshColor(kBlue);
    // The sector starts at the top and runs clockwise, so 270 degrees leave the upper left quarter
    // empty. Radius 15 is solid, while 7 and 23 lie in the soft bands at about half strength.
    EXPECT_EQ(DrawnAt({15, 0}), 0x0000ff);
    EXPECT_THAT(DrawnAt({7, 0}), Looks(0x000080));
    EXPECT_THAT(DrawnAt({23, 0}), Looks(0x000080));
    EXPECT_EQ(DrawnAt({3, 0}), 0);
    EXPECT_EQ(DrawnAt({-10, 10}), 0);

    // A negative angle runs the other way.
    ring.segmentAngle = -8;
    ring.UpdateMesh();
    // This point is about 4 degrees to the left of the top, inside the 8 that run anticlockwise.
    EXPECT_EQ(DrawnAt({-1, 15}), 0x0000ff);
}

TEST_F(MeshesTest, ShapesTakeOnePointOfTheirAtlas) {
    vexaSpriteCollectionData& atlas = Atlas();
    auto& ring = Ring([&](TorMesh& r) {
        r.data = atlas;
        r.spriteAtlasName = "missing";
        r.smallRadius = 15;
    });
    // A sprite name that is not in the atlas leaves the ring plain white.
    EXPECT_EQ(DrawnAt({17, 0}), 0xffffff);
    ring.spriteAtlasName = "green";
    ring.UpdateMesh();
    EXPECT_EQ(DrawnAt({17, 0}), 0x00ff00);

    auto& circle = Make<CircleColoredMesh>([&](CircleColoredMesh& c) {
        c.SetSprite(&atlas, "green");
        c.setScale({10, 5, 1});
    });
    // One centre and two rings of 9 make 19 vertices. The fan has 9 triangles and the rim 18, so
    // there are 27 * 3 = 81 indices. Vertex 10 is the first of the outer ring, which is
    // transparent and lies 0.15 beyond the radius of 5.
    EXPECT_EQ(MeshOf(circle).vertexCount(), 19);
    EXPECT_EQ(MeshOf(circle).triangles().size(), 81U);
    EXPECT_TRUE(HasVertex(circle, 10, {0, 5.15f}));
    EXPECT_EQ(MeshOf(circle).colors[10].a, 0);
    // The new colour waits for the next Build, so the pixel below is still full green and turns
    // half as bright only after the rebuild with 40 corners.
    circle.setColor({0.5f, 0.5f, 0.5f, 1});
    EXPECT_EQ(DrawnAt({-2, 4}), 0x00ff00);
    EXPECT_EQ(DrawnAt({0, 6}), 0);

    // One corner cannot make a circle, so the mesh is left empty.
    circle.vertexCount = 1;
    circle.Build();
    EXPECT_EQ(MeshOf(circle).vertexCount(), 0);
    circle.vertexCount = 40;
    circle.Build();
    EXPECT_THAT(DrawnAt({9, 0}), Looks(0x008000));
    // The ring and the circle use the material of the same atlas, so they go out in one call.
    EXPECT_EQ(engine->drawList().drawCalls(), 1);
}

}  // namespace
}  // namespace vorl
