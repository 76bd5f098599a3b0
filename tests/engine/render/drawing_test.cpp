/*
 * Draws small scenes through the engine and checks them as vertices and draw calls or as painted
 * pixels. The fixture owns a camera and a texture of four colours; tests add objects, and Draw()
 * runs the engine before it returns the draw list, so game time moves on with each call. Two tests
 * hide a number in a sprite's red channel to find its quad again among the vertices, where a
 * sprite takes four in a row.
 */
#include <set>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/screenshot.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "support/engine_fixture.h"

namespace vorl {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kPlain{255, 255, 255, 255};

/// Moves its object in every physics step.
struct Mover : Component {
    Vec2 velocity{0};
    void OnStep() override { object().setPosition(object().position() + velocity * Time::kStep); }
};

class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        std::ranges::copy(std::array{kRed, kGreen, kBlue, kPlain}, texture.EditPixels().begin());
    }

    SpriteRenderer& AddSprite(const Sprite* shown, Pose pose = {}) {
        SceneObject& object = SceneObject::Create("Sprite");
        object.setLocalPose(pose);
        return object.Add<SpriteRenderer>(shown);
    }

    const DrawList& Draw() {
        RunFrames();
        return engine->drawList();
    }

    /// What is painted around the screen's centre, in reading order.
    std::array<Pixel, 4> Quarters() {
        // The four pixels meet at the point (240, 427). Rows count from the top, so row 426 is the
        // upper one.
        const auto shot = Screenshot(Draw());
        return {shot->pixel(239, 426), shot->pixel(240, 426), shot->pixel(239, 427),
                shot->pixel(240, 427)};
    }

    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    Texture texture{2, 2};
    Sprite quartered{&texture, {0, 0, 1, 1}, {2, 2}};
};

TEST_F(DrawingTest, SpritesOfOneTextureMakeOneCallAndThoseOutOfViewAreDropped) {
    // The column reaches 299 * 0.12 = 35.88 units up, far out of view; the twelve sprites left in
    // view give four vertices each.
    for (int row = 0; row < 300; ++row) AddSprite(Resources::white(), {{0, 0.12 * row}});
    EXPECT_EQ(Draw().drawCalls(), 1);
    EXPECT_EQ(Draw().vertices().size(), 12 * 4);

    // Both new sprites tie with the old ones in every sorting key, so age decides: white ones, the
    // quartered one, a white one. The last cannot join the first call without changing what covers
    // what.
    AddSprite(&quartered);
    AddSprite(Resources::white());
    EXPECT_EQ(Draw().drawCalls(), 3);
}

TEST_F(DrawingTest, SortsByLayerThenOrderThenDepthThenAge) {
    const auto add = [&](float rank, int layer, int order, float depth) -> SpriteRenderer& {
        SpriteRenderer& renderer = AddSprite(&quartered);
        renderer.color.r = rank;
        renderer.sortingLayer = layer;
        renderer.sortingOrder = order;
        renderer.object().localDepth = depth;
        return renderer;
    };
    // The oldest of its equals, but switching it off and on below renews its age, so it falls
    // behind rank 2.
    SpriteRenderer& reborn = add(3, 0, 0, 0);
    // Layer 1 puts this last despite its order of -9; below, order 1 outweighs a depth of 9, and
    // the greater depth alone puts rank 1 first.
    add(5, 1, -9, 9);
    add(4, 0, 1, 9);
    add(2, 0, 0, 0);
    add(1, 0, 0, 1);
    add(9, 0, 0, 0).object().setActive(false);
    reborn.setEnabled(false);
    reborn.setEnabled(true);

    std::vector<float> ranks;
    const auto vertices = Draw().vertices();
    for (std::size_t i = 0; i < vertices.size(); i += 4) ranks.push_back(vertices[i].color.r);
    EXPECT_THAT(ranks, testing::ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(DrawingTest, PaintsFlippedTurnedAndTintedSprites) {
    struct Case {
        Pose pose;
        std::array<Pixel, 4> quarters;
    };
    SpriteRenderer& renderer = AddSprite(&quartered);
    // Angles turn anticlockwise: at 90 the green top right comes to the top left. In the last case
    // the mirroring precedes the turn; the other way round would give white, green, blue, red.
    for (const Case& c : std::initializer_list<Case>{
             {{}, {kRed, kGreen, kBlue, kPlain}},
             {{.scale = {-1, 1}}, {kGreen, kRed, kPlain, kBlue}},
             {{.scale = {1, -1}}, {kBlue, kPlain, kRed, kGreen}},
             {{.angle = 90}, {kGreen, kPlain, kRed, kBlue}},
             {{.angle = 180}, {kPlain, kBlue, kGreen, kRed}},
             {{.angle = 270}, {kBlue, kRed, kPlain, kGreen}},
             {{.angle = 90, .scale = {-1, 1}}, {kRed, kBlue, kGreen, kPlain}},
         }) {
        SCOPED_TRACE(testing::Message() << c.pose.angle << " degrees, scale " << c.pose.scale.x
                                        << ", " << c.pose.scale.y);
        renderer.object().setLocalPose(c.pose);
        renderer.color = kWhite;
        EXPECT_EQ(Quarters(), c.quarters);

        // Every sprite pixel is three by three screen pixels.
        const auto shot = Screenshot(Draw());
        for (const Pixel pixel : c.quarters)
            EXPECT_EQ(std::ranges::count(shot->pixels(), pixel), 9);

        // Half of 255 is 127.5, which may round either way, hence the tolerance of one. Green and
        // blue must vanish altogether.
        renderer.color = {1, 0, 0, 0.5f};
        for (int i = 0; const Pixel pixel : Quarters()) {
            EXPECT_NEAR(pixel.r, c.quarters.at(i++).r / 2.0, 1);
            EXPECT_EQ(pixel.g + pixel.b, 0);
        }
    }
}

TEST_F(DrawingTest, TilesNeitherPartNorChangeSizeUnderAMovingCamera) {
    // Floats are about 0.00003 apart here, so one edge reached by two different sums is apt to
    // come out as two numbers.
    constexpr float kFarUp = 500;
    for (int row = -40; row < 40; ++row) {
        AddSprite(Resources::white(), {.position = {0, kFarUp + 0.12 * row}, .scale = {12, 12}})
            .color.r = static_cast<float>(row);
    }
    camera.object().setPosition({0, kFarUp});
    camera.object().Add<Mover>().velocity = {0, 0.77f};

    std::map<float, std::set<float>> heightsOfTile;
    for (int frame = 0; frame < 120; ++frame) {
        const auto v = Draw().vertices();
        for (std::size_t i = 0; i < v.size(); i += 4) {
            heightsOfTile[v[i].color.r].insert(v[i + 2].position.y - v[i].position.y);
            if (i > 0) {
                // Rows were added from the bottom up, so the quad before is the tile below and v[i
                // - 2] is its upper corner. An overlap passes, a gap does not.
                ASSERT_LE(v[i].position.y, v[i - 2].position.y);
            }
        }
    }
    for (const auto& [row, heights] : heightsOfTile) EXPECT_EQ(heights.size(), 1) << "row " << row;
}

TEST_F(DrawingTest, WhatMovesInStepsAdvancesEvenlyAtAnyFrameRate) {
    constexpr float kSpeed = 2;
    for (const int fps : {60, 120, 144}) {
        frameTime = 1.0 / fps;
        // From -1.2 the object gets to about 0.9 in the 0.05 and the one second measured, passing
        // the middle of the view.
        SceneObject& object = AddSprite(&quartered, {{0, -1.2f}}).object();
        object.Add<Mover>().velocity = {0, kSpeed};
        RunFor(0.05);

        // The screen's 854 pixels show twice orthographicSize in units. Mover acts only in physics
        // steps, yet each frame must advance by this same share.
        const double stride = kSpeed * frameTime * 854 / (2 * camera.orthographicSize);
        float last = Draw().vertices()[0].position.y;
        for (int frame = 0; frame < fps; ++frame) {
            const float y = Draw().vertices()[0].position.y;
            ASSERT_NEAR(y - std::exchange(last, y), stride, 1) << fps << " fps, frame " << frame;
        }
        // Vertex 0 has to belong to the next rate's object.
        object.setActive(false);
    }
}

TEST_F(DrawingTest, AMeshRepeatsItsTextureAndAnImmediateOneLastsOneFrame) {
    const auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-0.2, -0.2, 0}, {0.2, -0.2, 0}, {0.2, 0.2, 0}, {-0.2, 0.2, 0}};
    // Two copies each way put uv (1, 1) at the screen's centre, where four copies meet. The pixel
    // to its top left is thus the bottom right texel of a copy, white.
    mesh->uv = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    mesh->setTriangles({0, 1, 2, 0, 2, 3});
    const auto material = std::make_shared<Material>();
    material->setMainTexture(&texture);
    SceneObject& object = SceneObject::Create("Mesh");
    object.Add<MeshFilter>().sharedMesh = mesh;
    object.Add<MeshRenderer>().setSharedMaterial(material);
    const std::array repeated{kPlain, kBlue, kGreen, kRed};
    EXPECT_EQ(Quarters(), repeated);

    Material flat;
    flat.SetColor(Material::kTintColor, {0, 1, 0, 1});
    // The lambda takes flat and mesh by reference, so both must live until it has run.
    camera.CallAfter(0, [&] { DrawMeshNow(*mesh, 0, flat, {}); });
    EXPECT_THAT(Quarters(), testing::Each(kGreen));
    EXPECT_EQ(Quarters(), repeated);
}

TEST_F(DrawingTest, ParticlesDieOfAgeAndLeaveTheGamesRandomNumbersAlone) {
    auto& particles = SceneObject::Create("Sparks").Add<ParticleSystem>();
    particles.burst = 10;
    particles.rate = 30;
    particles.lifetime = {1};
    Random::Seed(7);
    // The first number after seed 7. Seeding again rewinds, so the last check gets it only if the
    // particles took none from Random.
    const float expected = Random::Value();
    Random::Seed(7);

    particles.Play();
    RunFor(0.51);
    EXPECT_EQ(Draw().vertices().size(), 4 * (10 + 16));
    particles.Stop();
    // Longer than the lifetime, so even a particle born just before Stop() is gone.
    RunFor(1.1);
    EXPECT_EQ(particles.particleCount(), 0);
    EXPECT_EQ(Random::Value(), expected);
}

}  // namespace
}  // namespace vorl
