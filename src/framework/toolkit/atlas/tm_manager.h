#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "framework/core/singleton_behaviour.h"

namespace vorl {

class tmTextureCollectionPlatform;
struct tmPlatform;
struct tmTextureDefenition;

class tmIRebuildable {
public:
    virtual ~tmIRebuildable() = default;
    virtual void Rebuild() = 0;
};

/// What the atlas render objects share: collections, materials and remapped meshes.
class tmManager : public SingletonBehaviour<tmManager> {
public:
    using Collection = tmTextureCollectionPlatform;

    static constexpr std::string_view stramingAssetsDirectory = "tmAtlases";

    // Collections: null when no file describes one. Those for the main texture and for the
    // lightmap are of the settings' platforms, or else of any.

    Collection* GetMainTexPlatformCollection(const std::string& guid);
    Collection* GetLightmapPlatformCollection(const std::string& guid);
    Collection* GetPlatformCollection(const std::string& guid, const tmPlatform& platform);
    Collection* GetPlatformCollectionWithFallback(const std::string& guid,
                                                  const tmPlatform& platform);
    /// If the settings allow it, loads these ahead of their first use.
    void PreloadAtlases(std::span<const std::string> guids);

    // Materials

    /// Gives the material kept under the key. True when that is a new copy of `source`, which from
    /// now on shows the collections' atlases whenever they are loaded, and otherwise nothing.
    bool GetSharedMaterial(const std::shared_ptr<Material>& source, Collection* mainCollection,
                           Collection* lightmapCollection, const std::string& hashKey,
                           std::shared_ptr<Material>& material);
    void TextureLoadedForCollection(const Collection& collection);
    void TextureWillUnloadForCollection(const Collection& collection) {
        ShowAtlas(collection, nullptr);
    }

    // Meshes

    /// The shared copy of `source` whose texture coordinates lie in the picture's part of the
    /// atlas, and its second ones in the lightmap's. A mesh that is not readable comes back itself.
    std::shared_ptr<Mesh> MeshInstance(const std::shared_ptr<Mesh>& source,
                                       const tmTextureDefenition& mainTexture,
                                       const tmTextureDefenition* lightmap);
    static void RemapUV(std::span<Vec2> uvs, const Rect& area);

    // Rebuilding

    /// Takes a component that is a `tmIRebuildable`.
    void RegisterModifiedRender(Component& render) { modifiedRenders_.emplace_back(render); }
    /// Rebuilds the registered render objects. It runs by itself before each frame is drawn.
    void Flush();

    /// Forgets the materials, the meshes, and the collections that nothing retains.
    void Clear();
    void ClearMaterials();

protected:
    int hookOrder() const override;

private:
    /// Keys hold the address of a source, which must therefore stay taken while the key is in use.
    template <class T>
    struct Derived {
        std::shared_ptr<T> source;
        std::shared_ptr<T> instance;
    };
    using MaterialsByCollection = std::multimap<const Collection*, std::shared_ptr<Material>>;

    void OnLateFrame() override { Flush(); }
    void ShowAtlas(const Collection& collection, const Texture* atlas);

    std::vector<Handle<Component>> modifiedRenders_;
    std::map<std::string, Derived<Material>> materialMap_;
    MaterialsByCollection mainTextureMap_;
    MaterialsByCollection lightmapMap_;
    std::map<std::string, Derived<Mesh>> meshMap_;
    std::map<std::string, Handle<Collection>> collectionMap_;
    /// Shown in place of an atlas that is not loaded: without any texture a mesh is flat colour.
    Texture transparent_{1, 1};
};

/// Such as "0,0,0.5,1", for the keys of shared things.
std::string KeyOf(const Rect& area);

}  // namespace vorl
