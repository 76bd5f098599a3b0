/*
 * Exercises links that turn an identifier or a path into a resource or a streaming asset, and
 * singletons that fill themselves from a JSON file named after their type. The tests write files
 * through the fixture, then ask a link for an asset, a private instance or a web request, directly
 * or through a callback. A callback for a load still in progress is answered only once frames run,
 * so those tests run frames before counting answers.
 */
#include "framework/assets/asset_link.h"

#include "framework/assets/guid_mapper.h"
#include "framework/core/scriptable_singleton.h"
#include "support/asset_fixture.h"

namespace vorl {
namespace {

using AssetLinkTest = AssetTest;

constexpr Pixel kRed{255, 0, 0, 255};

TEST_F(AssetLinkTest, ResolvesItsIdentifierThroughATableThatIsReadOnce) {
    const std::string first(32, 'a');
    const std::string last(32, 'b');
    // Each entry is a 32-character identifier with the path right behind it. The table also holds
    // a carriage return, an empty line, a line too short for an identifier, a repeat of `first`
    // and a last line without a newline; the first entry for an identifier has to win.
    PutFile("guids", first + "Art/Resources/icons/gem.png\r\n\nshort\n" + first + "again\n" + last +
                         "Art/StreamingAssets/notes.txt");
    PutPicture("icons/gem.png", {kRed});
    const std::string notes = PutFile("notes.txt", "hello");

    AssetLink picture;
    picture.assetGUID = first;
    EXPECT_EQ(picture.resourcePath(), "icons/gem");
    EXPECT_FALSE(picture.isStreamingAsset());
    EXPECT_EQ(picture.GetAsset()->texture->pixel(0, 0), kRed);

    // Empties the table after the first lookup, so `last` can resolve only from what was already
    // read.
    PutFile("guids", "");
    AssetLink text;
    text.assetGUID = last;
    EXPECT_EQ(text.cachedWWWStreamingAssetPath(), "jar:file://" + notes);
    EXPECT_EQ(text.GetWWW()->text(), "hello");
    EXPECT_EQ(GUIDMapper::GUIDToAssetPath("short"), "");
}

TEST_F(AssetLinkTest, AnInstanceSharesNoPixelsWithTheAssetWhichUnloadFrees) {
    PutPicture("gem.png", {kRed});
    AssetResource link("gem");
    const auto instance = link.GetInstance();
    EXPECT_EQ(instance->texture->pixel(0, 0), kRed);

    // A Handle turns false once its object is freed, which lets the last check see that Dispose
    // released the texture.
    const Handle<Texture> loaded = link.GetAsset()->texture.get();
    EXPECT_NE(loaded.get(), instance->texture.get());
    link.Dispose();
    EXPECT_FALSE(link.isLoaded());
    EXPECT_FALSE(loaded);
}

TEST_F(AssetLinkTest, IsNotLoadedUntilTheBackgroundLoadEndsEvenAcrossAScene) {
    PutFile("../elsewhere.txt", "far");
    AssetStreaming link(assets.parent_path() / "elsewhere.txt");
    std::vector<std::string> answers;
    const auto note = [&](const auto& file) { answers.push_back(file ? file->text() : "none"); };
    link.GetWWWAsync(note);
    link.GetWWWAsync(note);
    EXPECT_FALSE(link.isLoaded());
    EXPECT_THAT(answers, testing::IsEmpty());

    // The scene starts while both requests are pending, and the load has to survive that. The
    // third request, made after the load, is answered inside the call, with no frame in between.
    engine->Start({{"Scene", [](SceneObject&) {}}});
    RunFrames();
    EXPECT_THAT(answers, testing::ElementsAre("far", "far"));
    link.GetWWWAsync(note);
    EXPECT_EQ(answers.size(), 3);
}

TEST_F(AssetLinkTest, AlwaysAnswersWithNothingWhenThereIsNoAsset) {
    PutFile("there.txt", "text");
    PutFile("broken.png", "not a picture");
    AssetLink nowhere("Art/there.txt");
    AssetLink missing("Resources/missing.txt");
    AssetLink broken("Resources/broken.png");
    AssetLink unloaded("Resources/there.txt");
    auto destroyed = std::make_unique<AssetLink>("Resources/there.txt");

    // Each of the five links must answer exactly once with nothing: a path in neither asset
    // folder, a missing file, undecodable bytes, a link unloaded while loading and a link
    // destroyed while loading.
    int refusals = 0;
    for (AssetLink* link : {&nowhere, &missing, &broken, &unloaded, destroyed.get()}) {
        link->GetInstanceAsync([&](const auto& asset) { refusals += asset ? 0 : 1; });
    }
    unloaded.Unload();
    destroyed.reset();
    RunFrames(2);
    EXPECT_EQ(refusals, 5);
    EXPECT_FALSE(unloaded.isLoaded());
}

TEST_F(AssetLinkTest, NoPathThatIsBuiltFromALinkLeavesTheAssetsFolder) {
    PutFile("sub/inside.txt", "fine");
    PutFile("../secret.txt", "secret");
    const std::string secret = assets.parent_path() / "secret.txt";
    // Tries a direct climb, a climb that first enters a real folder, and an absolute path.
    for (const std::string& path :
         {std::string("../secret.txt"), std::string("sub/../../secret.txt"), secret}) {
        EXPECT_FALSE(AssetLink("Resources/" + path).GetAsset()) << path;
        EXPECT_FALSE(AssetLink("StreamingAssets/" + path).GetWWW()) << path;
    }
    EXPECT_FALSE(AssetStreaming("../secret.txt").GetWWW());
    EXPECT_NE(WebRequest::Fetch("https://example.org/sub/inside.txt")->error(), "");
    // A path with ".." is accepted when it still ends inside the folder: this one comes down to
    // sub/inside.txt.
    EXPECT_TRUE(AssetLink("StreamingAssets/sub/../sub/inside.txt").GetWWW());
}

struct Tuning : ScriptableSingleton<Tuning> {
    int lives = 3;
    float speed = 1;

    static constexpr auto Fields() {
        return std::tuple{Field("lives", &Tuning::lives), Field("speed", &Tuning::speed)};
    }
};

using ScriptableSingletonTest = AssetTest;

TEST_F(ScriptableSingletonTest, ReadsTheFileNamedAfterTheTypeOnce) {
    EXPECT_FALSE(Tuning::DoesInstanceExist());
    PutFile("Tuning.json", R"({"speed": 2.5})");
    EXPECT_TRUE(Tuning::DoesInstanceExist());
    // DoesInstanceExist has already read the file, so the 9 written here must not appear. `lives`
    // is not in the JSON and keeps its initial 3.
    PutFile("Tuning.json", R"({"speed": 9})");
    EXPECT_EQ(Tuning::Instance()->speed, 2.5f);
    EXPECT_EQ(Tuning::Instance()->lives, 3);
}

TEST_F(ScriptableSingletonTest, ADamagedFileGivesAnAlertAndTheDefaults) {
    // The JSON breaks off after a valid `lives`, yet 5 must not be kept: a damaged file leaves all
    // defaults in place.
    PutFile("Tuning.json", R"({"lives": 5, "speed")");
    EXPECT_EQ(Tuning::Instance()->lives, 3);
    EXPECT_TRUE(Tuning::DoesInstanceExist());
    EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr("Tuning.json")));
}

}  // namespace
}  // namespace vorl
