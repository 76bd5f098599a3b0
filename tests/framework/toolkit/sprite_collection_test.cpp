/*
 * Checks how sprite collections are found, loaded, released and refused, from the choice of a
 * platform to the count of the sprites that use them. The tests write small JSON files and
 * pictures into the test's assets, load them by name or GUID, and judge the result by drawn
 * colours, by object identity or by the logged reason. The platform chosen by vexaSystem decides
 * which variant of a collection is taken, and that variant supplies the materials and textures of
 * its sprites.
 */
#include "framework/assets/texture_cache.h"
#include "framework/toolkit/vexa_system.h"
#include "support/toolkit_fixture.h"

namespace vorl {
namespace {

using SpriteCollectionTest = ToolkitTest;

// The cases pin the limit: a side of 1901 gives 4x, while 1900 by 1900 still gives 2x, and either
// side may be the long one. A fixed platform wins over the screen unless autoDetectPlatform is set
// as well.
TEST_F(SpriteCollectionTest, ThePlatformFollowsTheScreenUnlessTheSettingsFixIt) {
    const struct {
        Vec2 screen;
        const char* settings;
        const char* platform;
    } cases[] = {{{1080, 1920}, "", "4x"},
                 {{720, 1280}, "", "2x"},
                 {{1901, 1000}, "", "4x"},
                 {{1900, 1900}, "", "2x"},
                 {{1080, 1920}, R"({"usePlatform": "1x"})", "1x"},
                 {{720, 1280}, R"({"usePlatform": "1x", "autoDetectPlatform": true})", "2x"}};
    for (const auto& c : cases) {
        // The platform is chosen once, so each case needs a fresh start, with its directory,
        // screen and settings in place before inst() is called.
        Restart();
        Device::current().assetsDir = assets;
        Device::current().screenSize = c.screen;
        if (*c.settings != 0) PutFile("vexa/vexaSystem.json", c.settings);
        ASSERT_TRUE(vexaSystem::inst());
        EXPECT_EQ(TextureCache::PlatformPath("2x"), c.platform);
        // A later change of the screen must not alter the choice, so isRetina() still has to agree
        // with the platform found before.
        Device::current().screenSize = {4000, 4000};
        EXPECT_EQ(vexaSystem::isRetina(), c.platform == vexaSystem::platform4X);
    }
}

TEST_F(SpriteCollectionTest, AnAtlasComesEmbeddedOrStreamedAndGoesWithAReset) {
    // A one-pixel decoy comes first, so the embedded case passes only if materialPngTextureId
    // leads the material to the second picture, the atlas.
    PutPicture("art/first.bytes", {{9, 9, 9, 255}});
    PutAtlas("art/second.bytes");
    const std::string copies = R"("needMaterialInstance": true, "materials": [{}], )";
    const std::string streamed = R"("streamingTextures": ["art/atlas.png"])";
    PutCollection(
        "embedded",
        copies + R"("pngTextures": ["art/first", "art/second"], "materialPngTextureId": [1])");
    PutCollection("streamed", copies + streamed);
    PutCollection("background", copies + streamed + R"(, "textureLoadAsync": true)");

    for (const std::string name : {"embedded", "streamed", "background"}) {
        SCOPED_TRACE(name);
        auto* collection = vexaSpriteCollectionData::Load(name);
        auto& sprite = vexaSprite::AddComponent(Place({0, 0}), collection, "quarters");
        // Gives the collection that loads in the background a few frames to finish; the other two
        // go through the same steps.
        RunFrames(3);
        EXPECT_EQ(DrawnAt({5, 5}), kGreen);
        // The handle does not keep the texture alive, so it turns empty when the reset releases
        // it.
        const Handle<Texture> atlas = collection->textureInsts().back().get();
        EXPECT_EQ(atlas->name,
                  fmt::format("vexaInternal$.PNG_{}_{}", name, name == "embedded" ? 1 : 0));

        collection->ResetPlatformData();
        EXPECT_FALSE(atlas);
        EXPECT_EQ(DrawnAt({5, 5}), kNothing);
        // The reset leaves the sprite with nothing to draw, and building it again brings the
        // texture back.
        sprite.ForceBuild();
        RunFrames(3);
        EXPECT_EQ(DrawnAt({5, 5}), kGreen);
        // The next collection's sprite stands in the same place, so this one must not be drawn
        // over or under it.
        sprite.object().setActive(false);
    }
}

// Unlike the material copies in the test above, the kit's own materials keep their texture, so the
// sprite is still drawn without being built again.
TEST_F(SpriteCollectionTest, AResetSparesTheSourceMaterials) {
    AddSprite(Place({0, 0}), "quarters");
    Kit()->ResetPlatformData();
    EXPECT_EQ(DrawnAt({-5, 5}), kRed);
}

TEST_F(SpriteCollectionTest, AVariantIsChosenByPlatformAndAMissingOneIsSurvived) {
    PutCollection("art/coarse", R"("materials": [{}])");
    // A GUID leads to the file vexa/vexa_<GUID>.json, which names the asset itself. A name first
    // goes through allResourceEntries to its GUID, so "Kit" leads to b and from there to art/kit.
    PutFile("vexa/vexa_a.json", R"({"objectReference": "art/coarse"})");
    PutFile("vexa/vexa_b.json", R"({"objectReference": "art/kit"})");
    PutFile("vexa/vexa_f.json", R"({"objectReference": "art/blocks"})");
    PutFile("vexa/vexaSystem.json",
            R"({"allResourceEntries": [{"assetName": "Kit", "assetGUID": "b"}]})");
    const auto with = [](std::vector<std::string> platforms, std::vector<std::string> guids) {
        return &Place({0, 0}).Add<vexaSpriteCollectionData>(
            SpriteCollectionFields{.hasPlatformData = true,
                                   .spriteCollectionPlatforms = platforms,
                                   .spriteCollectionPlatformGUIDs = guids});
    };
    // The platform here is 2x, so the second entry is taken. The next list has no 2x and falls
    // back to its first entry, the coarse collection.
    EXPECT_EQ(with({"1x", "2x"}, {"a", "b"})->inst(), Kit());
    EXPECT_EQ(with({"1x", "4x"}, {"a", "b"})->inst()->object().name(), "coarse");
    EXPECT_EQ(vexaSystem::LoadResourceByName<vexaSpriteCollectionData>("Kit"), Kit());
    // The file for f names a font, so asking for a collection there yields nothing, while asking
    // for a font succeeds.
    EXPECT_FALSE(vexaSystem::LoadResourceByGUID<vexaSpriteCollectionData>("f"));
    EXPECT_TRUE(vexaSystem::LoadResourceByGUID<vexaFontData>("f"));

    // A variant whose file does not exist leaves the sprite without a picture, and empty lists
    // give a collection with no sprites; both are survived.
    EXPECT_FALSE(
        vexaSprite::AddComponent(Place({0, 0}), with({"2x"}, {"gone"}), 0).currentSprite());
    EXPECT_EQ(with({}, {})->count(), 0);
    EXPECT_TRUE(Logged("No variant"));
}

TEST_F(SpriteCollectionTest, ADamagedFileIsRefusedWithItsReason) {
    // Each case pairs the members of a collection with a part of the message expected in the log.
    // The triangle case names corners 0 to 2 without giving a single vertex.
    const std::pair<const char*, const char*> cases[] = {
        {R"("materials": [{"texture": "../secret"}])", "there is no picture ../secret"},
        {R"("materials": [])", "there is no material for quarters"},
        {R"("materials": [{}], "pngTextures": ["gone"])", "there is no file gone"},
        {R"("materials": [{}], "spriteDefinitions": [{"name": "a", "indices": [0, 1, 2]}])",
         "the triangles of a"},
        {R"("materials": [{)", "not a JSON object"}};
    for (const auto& [members, reason] : cases) {
        // The same name is written and loaded again in each round, so a refusal must not be
        // remembered for it. The reasons differ, so an earlier message cannot stand in for a later
        // one.
        PutCollection("bad", members);
        EXPECT_FALSE(vexaSpriteCollectionData::Load("bad")) << members;
        EXPECT_TRUE(Logged(reason)) << reason;
    }
}

TEST_F(SpriteCollectionTest, ASpriteRetainsItsCollectionOnceUntilItSwitchesOrEnds) {
    PutCollection("other", R"("materials": [{}])");
    auto* other = vexaSpriteCollectionData::Load("other");
    auto& sprite = AddSprite(Place({0, 0}), "white");
    // The sprite was counted when it was created. Adding it again must not count it twice, and
    // removing a component that was never counted must not lower the number.
    Kit()->AddRetainCount(sprite);
    Kit()->RemoveRetainCount(*other);
    EXPECT_EQ(Kit()->retainCount(), 1);

    // Switching gives up the old collection and retains the new one in the same call, so the
    // counts go from 1 and 0 to 0 and 1.
    sprite.SetSprite(other, sprite.spriteId());
    EXPECT_EQ(sprite.currentMaterial(), other->materials[0]);
    EXPECT_EQ(std::pair(Kit()->retainCount(), other->retainCount()), std::pair(0, 1));
    sprite.object().Destroy();
    RunFrames();
    EXPECT_EQ(other->retainCount(), 0);
}

}  // namespace
}  // namespace vorl
