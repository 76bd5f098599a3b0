#pragma once

#include <memory>
#include <string>

#include "engine/resources/sprite.h"
#include "framework/assets/asset_link.h"
#include "framework/toolkit/atlas/tm_manager.h"

namespace vorl {

class tmBatchObject;

/// Has its object's renderer show one picture of an atlas, through a material and a mesh that it
/// shares with its like. A change takes effect before the frame is drawn.
class tmTextureRenderBase : public Component, public tmIRebuildable {
public:
    using Collection = tmTextureCollectionPlatform;

    enum ModifiedFlags { ModifiedMesh = 1, ModifiedMaterial = 2, ModifiedUV1 = 4, ModifiedUV2 = 8 };

    // For the template; later, use the setters.
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    std::string mainTexCollectionGUID;
    std::string mainTextureID;
    std::string lightmapCollectionGUID;
    std::string lightmapTextureID;

    virtual void SetMesh(std::shared_ptr<Mesh> source);
    virtual void SetMaterial(std::shared_ptr<Material> source);
    virtual void SetMainTextureID(const std::string& id);
    virtual void SetLightmapTextureID(const std::string& id);

    // Found by their identifiers on first use; null when there is none.
    Collection* mainTexCollection();
    Collection* lightmapCollection();
    void setMainTexCollection(Collection* collection);
    void setLightmapCollection(Collection* collection);
    const tmTextureDefenition* mainTextureDefenition();

    /// That of the mesh filter, else of the skinned renderer.
    std::shared_ptr<Mesh> renderSharedMesh() const;
    void setRenderSharedMesh(std::shared_ptr<Mesh> shown);
    const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }

    int modifiedFlag() const { return modifiedFlag_; }
    /// Adds to the flags that wait for the next rebuild.
    virtual void SetModifiedFlag(int flags);
    void Rebuild() override;

protected:
    void OnWake() override;
    void OnDestroy() override { ReleaseAtlases(); }

    virtual void BuildMesh();
    virtual void UpdateMaterial();
    virtual std::shared_ptr<Material> MaterialInstance(const std::shared_ptr<Material>& original,
                                                       Collection* mainCollection,
                                                       Collection* lightmapCollection);
    /// The shared material, where `variant` sets it apart from others of that source and those
    /// atlases. True when it is new.
    static bool ShareMaterial(const std::shared_ptr<Material>& original, Collection* mainCollection,
                              Collection* lightmapCollection, const std::string& variant,
                              std::shared_ptr<Material>& shared);

    void RetainAtlases();
    void ReleaseAtlases();

private:
    using Lookup = Collection* (tmManager::*)(const std::string&);

    Collection* Resolve(Handle<Collection>& collection, const std::string& guid, Lookup lookup);
    void Switch(Handle<Collection>& collection, std::string& guid, Collection* next, int flags);

    Handle<Collection> mainTexCollection_;
    Handle<Collection> lightmapCollection_;
    std::shared_ptr<Material> sharedMaterial_;
    int modifiedFlag_ = 0;
    bool retaining_ = false;
};

/// For a mesh that is remapped into the atlas and can be batched. It retains while it is live.
class tmTextureRender : public tmTextureRenderBase {
public:
    /// The object's link, which is added if need be.
    tmBatchObject& batchObject();
    void Rebuild() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// For geometry that was combined and remapped beforehand. It retains while it is live.
class tmBatchRender : public tmTextureRenderBase {
public:
    /// The mesh in that resource, shared while it is in use; null when there is none. If it is not
    /// readable, its data is dropped when its last user is disabled, and read again for the next.
    static std::shared_ptr<Mesh> LoadMesh(const std::string& path);
    static int meshRetainCount(const Mesh& mesh);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void BuildMesh() override {}

private:
    std::shared_ptr<Mesh> retainedMesh_;
};

/// Gives the object's particle system its picture. It retains from its wake to its end.
class tmParticleSystemRender : public tmTextureRenderBase {
public:
    bool useRenderQueue = false;
    int renderQueue = 0;

protected:
    void OnWake() override;
    void OnDestroy() override;
    int hookOrder() const override;
    std::shared_ptr<Material> MaterialInstance(const std::shared_ptr<Material>& original,
                                               Collection* mainCollection,
                                               Collection* lightmapCollection) override;

private:
    void OnLateFrame() override;

    /// The material in the form that particles are drawn with, and the atlas that it points at.
    Sprite sprite_;
    std::shared_ptr<Texture> atlas_;
};

/// Names the geometry that was built beforehand for its part of a scene.
class tmStaticBatchedSceneObject : public Component {
public:
    explicit tmStaticBatchedSceneObject(std::string path = {}) : staticLink_(std::move(path)) {}

    AssetLink& staticLink() { return staticLink_; }

private:
    AssetLink staticLink_;
};

}  // namespace vorl
