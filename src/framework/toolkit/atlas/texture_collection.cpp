/*
 * Loads an atlas when something begins to render from it and can let it go afterwards. The + and -
 * operators record a render and adjust the retain count; leaving zero starts a load, and coming
 * back to zero schedules an unload for the end of the frame, if the settings allow it.
 * TextureDidLoaded ends both the immediate and the asynchronous load, and the tmManager, if there
 * is one, hears of each arrival and removal.
 */
#include "framework/toolkit/atlas/texture_collection.h"

#include "framework/assets/texture_cache.h"
#include "framework/core/path_utils.h"
#include "framework/toolkit/atlas/tm_manager.h"

namespace vorl {

const tmTextureDefenition* tmTextureCollectionBase::GetTextureDefenition(
    std::string_view id) const {
    const auto found =
        std::ranges::find_if(textureDefenitions, [id](const tmTextureDefenition& texture) {
            return texture.textureGuid == id || texture.textureName == id;
        });
    // The first match wins, by GUID or by name. An empty id finds nothing, even if a definition
    // has an empty name.
    return id.empty() || found == textureDefenitions.end() ? nullptr : &*found;
}

int& tmTextureCollectionPlatform::collectionWaitingForLoadCount() {
    struct Waiting {
        int count = 0;
    };
    return PerGame<Waiting>().count;
}

tmTextureCollectionPlatform* operator+(tmTextureCollectionPlatform* collection,
                                       const Component& render) {
    // renderRefs_ takes each render once, so adding the same one twice retains once.
    if (collection && collection->renderRefs_.insert(&render).second) {
        collection->setRetainCount(collection->retainCount_ + 1);
    }
    return collection;
}

tmTextureCollectionPlatform* operator-(tmTextureCollectionPlatform* collection,
                                       const Component& render) {
    if (collection && collection->renderRefs_.erase(&render) > 0) {
        collection->setRetainCount(collection->retainCount_ - 1);
    }
    return collection;
}

void tmTextureCollectionPlatform::setRetainCount(int count) {
    // Both tests look at the old count, so the new one is stored only after them.
    if (retainCount_ == 0 && count > 0) LoadTexture();
    if (retainCount_ > 0 && count <= 0) UnloadTexture();
    retainCount_ = std::max(count, 0);
}

std::string tmTextureCollectionPlatform::cachePath() const {
    if (!useStreamingAssets) return assetPath;
    return fmt::format("{}/{}/{}", PathUtils::GetDataRoot(), tmManager::stramingAssetsDirectory,
                       assetPath);
}

void tmTextureCollectionPlatform::setLoading(bool loading) {
    // Counts only a change, so TextureDidLoaded can clear the flag after an immediate load, which
    // never set it, without lowering the count.
    if (std::exchange(loading_, loading) != loading)
        collectionWaitingForLoadCount() += loading ? 1 : -1;
}

void tmTextureCollectionPlatform::LoadTexture() {
    // A collection released and taken again within one frame keeps its atlas this way.
    unloading_.Stop();
    if (atlas_ || loading_) return;

    const auto source =
        useStreamingAssets ? TextureDataSource::StreamingAssets : TextureDataSource::Resources;
    if (tmSettings::Instance()->isImmediateTextureLoadEnabled) {
        TextureDidLoaded(TextureCache::LoadTexture(cachePath(), source, importSettings.format,
                                                   importSettings.generateMipMaps));
        return;
    }
    setLoading(true);
    TextureCache::LoadTextureAsync(cachePath(), source, importSettings.format,
                                   importSettings.generateMipMaps,
                                   {*this, &tmTextureCollectionPlatform::TextureDidLoaded});
}

void tmTextureCollectionPlatform::TextureDidLoaded(std::shared_ptr<Texture> texture) {
    setLoading(false);
    atlas_ = std::move(texture);
    // A failed load leaves atlas_ null, and the manager is told all the same.
    if (!atlas_) Console::Alert("Cannot load the atlas " + assetPath);
    if (auto* manager = tmManager::InstanceIfExist()) manager->TextureLoadedForCollection(*this);
}

void tmTextureCollectionPlatform::UnloadTexture() {
    // A load that is still running is called off too, or its atlas would stay with no user.
    if (!tmSettings::Instance()->isAtlasesUnloadEnabled || !(atlas_ || loading_)) return;
    if (!unloading_.running()) unloading_ = StartRoutine(UnloadAtEndOfFrame());
}

Routine tmTextureCollectionPlatform::UnloadAtEndOfFrame() {
    co_await EndOfFrame();
    if (retainCount_ == 0) DropAtlas();
}

void tmTextureCollectionPlatform::DropAtlas() {
    if (!atlas_ && !loading_) return;
    // Told first, while an atlas that has loaded is still set.
    if (auto* manager = tmManager::InstanceIfExist())
        manager->TextureWillUnloadForCollection(*this);
    atlas_ = nullptr;
    // Takes a load that was called off out of the waiting count.
    setLoading(false);
    TextureCache::UnloadTexture(cachePath());
}

}  // namespace vorl
