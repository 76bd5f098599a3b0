#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/assets/texture_helper.h"
#include "framework/toolkit/atlas/tm_settings.h"

namespace vorl {

struct tmAtlasImportSettings {
    int border = 0;
    bool generateMipMaps = false;
    TextureFormat format = TextureFormat::RGBA32;
};

/// One picture of an atlas.
struct tmTextureDefenition {
    std::string textureName;
    std::string textureGuid;
    std::string assetGuid;
    std::uint64_t originalTimestamp = 0;
    std::uint64_t platformTimestamp = 0;
    /// Where it lies in the atlas.
    Rect uv;
    /// A correction of `uv` for particles: its centre moves it and its size grows it.
    Rect offset;

    /// For another atlas, so without `uv`.
    tmTextureDefenition Copy() const {
        tmTextureDefenition copy = *this;
        copy.uv = {};
        return copy;
    }
};

/// What all collections hold.
struct tmTextureCollectionBase {
    std::vector<tmTextureDefenition> textureDefenitions;
    std::string assetGuid;
    /// The same for every platform's variant.
    std::string collectionGuid;
    tmAtlasImportSettings importSettings;
    float forcedScale = -1;
    bool useStreamingAssets = false;

    /// By identifier or by name; null when there is none.
    const tmTextureDefenition* GetTextureDefenition(std::string_view id) const;
};

struct tmTextureCollectionPlatformRef {
    std::string collectionName;
    std::string collectionGuid;
    std::string assetnGuid;
    tmPlatform platform;
};

/// An atlas as its author sees it: the pictures, and the variants that are packed from them.
struct tmTextureCollection : Component, tmTextureCollectionBase {
    std::vector<tmTextureCollectionPlatformRef> platforms;
};

/// What an author sets of one platform's variant.
struct PlatformCollectionFields : tmTextureCollectionBase {
    tmPlatform platform;
    std::string atlasAssetGUID;
    /// A resource's path, or with `useStreamingAssets` a file in the folder of streamed atlases.
    std::string assetPath;
};

/// The file by which a variant is found.
struct tmResourceCollectionLink {
    PlatformCollectionFields collection;

    static std::optional<tmResourceCollectionLink> Load(const std::string& path);
};

/// One platform's atlas. It is loaded by the first retain, and unloaded at the end of the frame of
/// the last release.
class tmTextureCollectionPlatform : public Component, public PlatformCollectionFields {
public:
    /// How many atlases are loading in the background.
    static int& collectionWaitingForLoadCount();

    explicit tmTextureCollectionPlatform(PlatformCollectionFields fields = {})
        : PlatformCollectionFields(std::move(fields)) {}

    /// Null while it is not loaded.
    const std::shared_ptr<Texture>& atlas() const { return atlas_; }

    int retainCount() const { return retainCount_; }
    void setRetainCount(int count);

    void LoadTexture();
    /// Only if the settings allow it, and nothing retains the atlas at the frame's end.
    void UnloadTexture();
    void TextureDidLoaded(std::shared_ptr<Texture> texture);

    // Retain and release, once for each render object. The collection may be null.
    friend tmTextureCollectionPlatform* operator+(tmTextureCollectionPlatform* collection,
                                                  const Component& render);
    friend tmTextureCollectionPlatform* operator-(tmTextureCollectionPlatform* collection,
                                                  const Component& render);

protected:
    void OnDestroy() override { DropAtlas(); }

private:
    /// What the texture cache knows the atlas by.
    std::string cachePath() const;
    void setLoading(bool loading);
    Routine UnloadAtEndOfFrame();
    void DropAtlas();

    std::shared_ptr<Texture> atlas_;
    bool loading_ = false;
    RoutineHandle unloading_;
    int retainCount_ = 0;
    std::set<const Component*> renderRefs_;
};

}  // namespace vorl
