/*
 * Checks how pictures become textures through the cache, the helper and the manager, and how they
 * are given back. The cache tests send requests through one fixture method that collects the
 * answers as handles, so a test can see both how many callbacks ran and whether a texture is still
 * alive. Loads finish while frames run, and drawing a quad then shows which pixels arrived. The
 * last tests feed completions in by hand, first as JSON messages and then through a registered
 * loader.
 */
#include "framework/assets/texture_cache.h"
#include "framework/assets/texture_manager.h"
#include "support/asset_fixture.h"

namespace vorl {
namespace {

using testing::ElementsAre;
using Source = TextureDataSource;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kDark{0, 0, 0, 255};
// On a quad at the origin that shows a two-pixel picture, these points fall on the first and the
// second pixel.
constexpr Vec2 kLeft{-0.25f, 0};
constexpr Vec2 kRight{0.25f, 0};

class TextureLoadingTest : public AssetTest {
protected:
    void Request(const std::string& path, Source source) {
        TextureCache::LoadTextureAsync(path, source, TextureFormat::RGB24, false,
                                       [this](const std::shared_ptr<Texture>& texture) {
                                           // A failed load adds an empty handle, so the size of
                                           // `answers` counts callbacks and not successes.
                                           answers.emplace_back(texture.get());
                                       });
    }

    const std::string flag = PutPicture("flag.png", {kRed, kBlue});
    const std::string broken = PutFile("broken.png", "not a picture");
    std::vector<Handle<Texture>> answers;
};

TEST_F(TextureLoadingTest, EverySourceLoadsAPictureThatDrawsAndIsFreedByUnloading) {
    // Each source takes its own spelling of the same picture: a name without extension, a full
    // file path and a file address.
    for (const auto& [path, source] : {std::pair<std::string, Source>{"flag", Source::Resources},
                                       {flag, Source::StreamingAssets},
                                       {"file://" + flag, Source::WWW}}) {
        SCOPED_TRACE(path);
        answers.clear();
        Request(path, source);
        RunFrames();
        ASSERT_EQ(answers.size(), 1);
        SceneObject& quad = AddQuad(answers[0]).object();
        EXPECT_EQ(DrawnAt(kLeft), 0xff0000);
        EXPECT_EQ(DrawnAt(kRight), 0x0000ff);

        TextureCache::UnloadTexture(answers[0].get());
        EXPECT_FALSE(answers[0]);
        // Removes the quad so that the next turn draws only its own.
        quad.Destroy();
    }
}

TEST_F(TextureLoadingTest, OnlyTheCallerThatBeganALoadIsAnsweredAndUnloadingStopsIt) {
    Request("flag", Source::Resources);
    // Unloading before a frame has run drops the request altogether: its callback is not even
    // called with nothing.
    TextureCache::UnloadTexture("flag");
    RunFrames(2);
    EXPECT_EQ(answers.size(), 0);

    Request("flag", Source::Resources);
    Request("flag", Source::Resources);
    EXPECT_TRUE(TextureCache::hasIncompleteDownloads());
    RunFrames(2);
    EXPECT_FALSE(TextureCache::hasIncompleteDownloads());
    EXPECT_EQ(answers.size(), 1);

    // The name is already cached, so the answer comes inside the call although the source differs.
    Request("flag", Source::StreamingAssets);
    ASSERT_EQ(answers.size(), 2);
    // The first half matters because two empty handles would also compare equal.
    EXPECT_TRUE(answers[1] && answers[1].get() == answers[0].get());
}

TEST_F(TextureLoadingTest, UndecodableBytesAreNoTextureAndOnlyADownloadIsTriedAgain) {
    Request("broken", Source::Resources);
    Request(broken, Source::StreamingAssets);
    Request("file://" + broken, Source::WWW);
    RunFrames();
    ASSERT_EQ(answers.size(), 3);
    EXPECT_FALSE(answers[0] || answers[1] || answers[2]);
    EXPECT_FALSE(TextureManager::LoadTextureEditor(broken, false));

    // The file is now a good picture. The resource still answers with nothing because its failure
    // is remembered, while the web request reads the file again.
    PutPicture("broken.png", {kRed});
    Request("broken", Source::Resources);
    Request("file://" + broken, Source::WWW);
    RunFrames();
    EXPECT_FALSE(answers.at(3));
    EXPECT_TRUE(answers.at(4));
}

TEST_F(TextureLoadingTest, PlatformPathNamesThePlatformsVariant) {
    // Both the folder and the suffix change here; the path in the next check has no folder, so
    // only its suffix does.
    EXPECT_EQ(TextureCache::PlatformPath("2x/atlas@4x", "1x"), "1x/atlas@1x");
    EXPECT_EQ(TextureCache::PlatformPath("atlas@2x", "4x"), "atlas@4x");
}

TEST_F(TextureLoadingTest, APremultipliedPictureLooksTheSameAndIsClampedAtItsEdges) {
    constexpr Pixel kVeil{255, 255, 255, 128};
    const std::string path = PutPicture("veil.png", {kVeil, kBlue});
    TextureHelper& helper = *TextureHelper::Instance();
    EXPECT_EQ(helper.LoadImageToTexture(path, false, TextureFormat::RGB24)->pixel(0, 0), kVeil);

    const auto texture = helper.LoadImageToTexture(path, false, TextureFormat::RGBA32);
    // Each colour is multiplied by alpha: 255 * 128 / 255 = 128.
    EXPECT_EQ(texture->pixel(0, 0), (Pixel{128, 128, 128, 128}));
    const auto material = AddQuad(texture.get()).sharedMaterial();
    // 0x80 is the stored 128. Applying alpha a second time while drawing would give about 64.
    EXPECT_EQ(DrawnAt(kLeft), 0x808080);
    // The offset moves the sample from 0.25 to 1.25 across the picture. Clamping gives the last
    // pixel, blue, where repeating would come back to the veil.
    material->SetTextureOffset(Material::kMainTexture, {1, 0});
    EXPECT_EQ(DrawnAt(kLeft), 0x0000ff);
}

TEST_F(TextureLoadingTest, ANativeCompletionAnswersOnlyItsOwnRequest) {
    TextureHelper& helper = *TextureHelper::Instance();
    int calls = 0;
    helper.requests["a"].callback = [&](const std::shared_ptr<Texture>&) { ++calls; };
    // A null texture, an unknown key and broken JSON must neither call the callback nor use up the
    // request, since the valid message below still has to reach it.
    for (const char* message :
         {R"({"texturePtr":0,"loadKey":"a"})", R"({"texturePtr":1,"loadKey":"b"})", "{"}) {
        helper.Native_AsyncLoadCallback(message);
    }
    EXPECT_EQ(calls, 0);
    // The pointer value is larger than 32 bits can hold, so it has to be read as a wider number.
    helper.Native_AsyncLoadCallback(R"({"texturePtr":5000000000,"loadKey":"a"})");
    EXPECT_EQ(calls, 1);
}

TEST_F(TextureLoadingTest, APlaceholderBecomesThePictureUnlessItIsUnloadedFirst) {
    const auto shown = TextureManager::LoadTextureAsync("StreamingAssets/flag.png", false, 8, 8);
    const auto dropped = TextureManager::LoadTextureAsync(flag, false, 8, 8);
    // The path is requested twice but unloaded once, and that is enough to keep its placeholder
    // dark.
    TextureManager::LoadTextureAsync(flag, false, 8, 8);
    TextureManager::UnloadTexture(dropped);
    EXPECT_EQ(shown->width(), 8);

    AddQuad(shown.get());
    EXPECT_EQ(DrawnAt(kRight), 0x0000ff);
    EXPECT_EQ(dropped->pixel(7, 7), kDark);

    // Two pixels show that this is the picture itself and not an 8 by 8 placeholder.
    EXPECT_THAT(TextureManager::LoadTexture(flag, false)->pixels().size(), 2);
    EXPECT_EQ(TextureManager::LoadTexture("missing.png", false)->pixel(3, 3), kDark);
}

/// Has one picture, which a background load shows under `pending` at first.
struct OnePictureLoader : NativeTextureManager::NativeTextureLoader {
    // Only "gem" is reported as present. That is why `flag` later yields a texture 4 wide instead
    // of the picture on disk.
    TextureInfo GetInfo(const std::string& path) override { return {path == "gem", 1, 1}; }
    NativeTexture LoadTexture(const std::string&, bool) override { return &picture; }
    NativeTexture LoadTextureAsync(const std::string&, bool) override { return &pending; }
    // Only records the handle: both textures are members of the loader, so there is nothing to
    // free and the loader must outlive their use.
    void ReleaseTexture(NativeTexture handle) override { released.push_back(handle); }

    Texture picture{1, 1, {kRed}};
    Texture pending{1, 1};
    std::vector<NativeTexture> released;
};

TEST_F(TextureLoadingTest, ARegisteredLoaderSuppliesThePicturesAndGetsThemBack) {
    const auto loader = std::make_shared<OnePictureLoader>();
    TextureManager::RegisterLoader(loader);
    EXPECT_EQ(TextureManager::LoadTexture("gem", false)->pixel(0, 0), kRed);
    EXPECT_EQ(TextureManager::LoadTexture(flag, false)->width(), 4);

    const auto failed = TextureManager::LoadTextureAsync("gem", false, 0, 0);
    // Both background loads receive the same handle, &pending, so the first is settled before the
    // second begins.
    OnePictureLoader::OnTextureFail(&loader->pending, nullptr);
    const auto arrived = TextureManager::LoadTextureAsync("gem", false, 0, 0);
    OnePictureLoader::OnTextureLoad(&loader->pending, &loader->picture);
    EXPECT_EQ(failed->pixel(0, 0), kDark);
    EXPECT_EQ(arrived->pixel(0, 0), kRed);

    // The loader hands out &picture twice, once directly and once on completion, and `arrived` is
    // unloaded twice. The handle must still come back only once, after &pending.
    for (const auto& texture : {failed, arrived, arrived}) TextureManager::UnloadTexture(texture);
    EXPECT_THAT(loader->released, ElementsAre(&loader->pending, &loader->picture));
}

}  // namespace
}  // namespace vorl
