/*
 * Keeps one instance of each collection, derived material and remapped mesh, found by string keys,
 * and creates it on the first request. Materials are also listed under their collections, so that
 * an atlas that loads or unloads is swapped in all of them at once. Render objects register when
 * they change, and a flush late in the frame rebuilds them.
 */
#include "framework/toolkit/atlas/tm_manager.h"

#include "framework/core/value_extensions.h"
#include "framework/toolkit/atlas/texture_collection.h"

namespace vorl {
namespace {

/// After the game's own late hooks, and before the batches are combined.
constexpr int kHookOrder = 200;

}  // namespace

std::string KeyOf(const Rect& area) {
    return fmt::format("{},{},{},{}", area.x, area.y, area.width, area.height);
}

tmManager::Collection* tmManager::GetMainTexPlatformCollection(const std::string& guid) {
    return GetPlatformCollectionWithFallback(guid, tmSettings::Instance()->currentPlatform);
}

tmManager::Collection* tmManager::GetLightmapPlatformCollection(const std::string& guid) {
    return GetPlatformCollectionWithFallback(guid, tmSettings::Instance()->lightmapPlatform);
}

tmManager::Collection* tmManager::GetPlatformCollection(const std::string& guid,
                                                        const tmPlatform& platform) {
    const std::string key = guid + platform.postfix;
    // A reference into the map, so the assignment below stores the result. If there is no file the
    // entry stays empty, and the next call looks again.
    Handle<Collection>& collection = collectionMap_[key];
    if (collection) return collection;

    // With the identifier "ab" and the postfix "_hd" this loads "tmResources/tmab_hd".
    auto link = tmResourceCollectionLink::Load(
        fmt::format("{}{}{}", tmSettings::ResourceFolder, tmSettings::ResourceLinkPrefix, key));
    if (!link) return nullptr;
    link->collection.collectionGuid = guid;
    // The child's name is the key, and render objects build their material keys from it, so it
    // must stay unique to identifier and platform.
    collection = object().AddChild(key).Add<Collection>(std::move(link->collection));
    return collection;
}

tmManager::Collection* tmManager::GetPlatformCollectionWithFallback(const std::string& guid,
                                                                    const tmPlatform& platform) {
    Collection* collection = GetPlatformCollection(guid, platform);
    for (const tmPlatform& other : tmSettings::Instance()->texturePlatforms) {
        // The first platform in the settings' order that has a file wins; later ones are then not
        // looked up.
        if (!collection) collection = GetPlatformCollection(guid, other);
    }
    return collection;
}

void tmManager::PreloadAtlases(std::span<const std::string> guids) {
    if (!tmSettings::Instance()->isAtlasesPreloadEnabled) return;
    for (const std::string& guid : guids) {
        if (Collection* collection = GetMainTexPlatformCollection(guid)) collection->LoadTexture();
    }
}

bool tmManager::GetSharedMaterial(const std::shared_ptr<Material>& source,
                                  Collection* mainCollection, Collection* lightmapCollection,
                                  const std::string& hashKey, std::shared_ptr<Material>& material) {
    if (const auto known = materialMap_.find(hashKey); known != materialMap_.end()) {
        material = known->second.instance;
        return false;
    }
    material = std::make_shared<Material>(*source);
    materialMap_[hashKey] = {source, material};
    if (mainCollection) {
        mainTextureMap_.emplace(mainCollection, material);
        // The atlas may have been loaded long before this material existed, so it is shown now and
        // not only at the next load. Until it is loaded, this sets the transparent texture.
        TextureLoadedForCollection(*mainCollection);
    }
    if (lightmapCollection) {
        lightmapMap_.emplace(lightmapCollection, material);
        TextureLoadedForCollection(*lightmapCollection);
    }
    return true;
}

void tmManager::TextureLoadedForCollection(const Collection& collection) {
    ShowAtlas(collection, collection.atlas().get());
}

void tmManager::ShowAtlas(const Collection& collection, const Texture* atlas) {
    for (auto [entry, end] = mainTextureMap_.equal_range(&collection); entry != end; ++entry) {
        entry->second->setMainTexture(atlas ? atlas : &transparent_);
    }
    for (auto [entry, end] = lightmapMap_.equal_range(&collection); entry != end; ++entry) {
        // Lightmaps get no placeholder: null simply removes the texture.
        MaterialExtension::SetLightmapTexture(*entry->second, atlas);
    }
}

std::shared_ptr<Mesh> tmManager::MeshInstance(const std::shared_ptr<Mesh>& source,
                                              const tmTextureDefenition& mainTexture,
                                              const tmTextureDefenition* lightmap) {
    if (!source->isReadable) return source;
    // Keyed by area and not by picture name, so two pictures with equal areas share a copy.
    auto& known = meshMap_[fmt::format("{} {} {}", fmt::ptr(source.get()), KeyOf(mainTexture.uv),
                                       lightmap ? KeyOf(lightmap->uv) : "")];
    if (!known.instance) {
        known = {source, std::make_shared<Mesh>(*source)};
        RemapUV(known.instance->uv, mainTexture.uv);
        if (lightmap) RemapUV(known.instance->uv2, lightmap->uv);
    }
    return known.instance;
}

void tmManager::RemapUV(std::span<Vec2> uvs, const Rect& area) {
    // In the area 0.5,0,0.5,1 the point (0.5, 0.5) becomes (0.75, 0.5). It works in place, so a
    // second pass would shrink the coordinates again; callers give it a fresh copy.
    for (Vec2& uv : uvs) uv = area.min() + uv * area.size();
}

void tmManager::Flush() {
    // The list is taken out first. A rebuild that registers something adds to the new list, which
    // waits for the next flush and does not disturb this loop.
    for (const Handle<Component>& entry : std::exchange(modifiedRenders_, {})) {
        if (auto* render = dynamic_cast<tmIRebuildable*>(entry.get()))
            Guarded([&] { render->Rebuild(); });
    }
}

void tmManager::Clear() {
    // Has to precede the destruction below, because the material lists are keyed by bare
    // collection pointers.
    ClearMaterials();
    meshMap_.clear();
    std::erase_if(collectionMap_, [](const auto& entry) {
        Collection* collection = entry.second;
        if (collection && collection->retainCount() > 0) return false;
        if (collection) collection->object().Destroy();
        return true;
    });
}

// The three go together: a material still found by its key but no longer listed under its
// collection would never be given an atlas again.
void tmManager::ClearMaterials() {
    materialMap_.clear();
    mainTextureMap_.clear();
    lightmapMap_.clear();
}

int tmManager::hookOrder() const {
    return kHookOrder;
}

}  // namespace vorl
