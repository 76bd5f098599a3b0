/*
 * Turns changes to a render object's mesh, material or atlas picture into one rebuild per flush.
 * The setters store the new value and raise flags, the first flag registers the object with the
 * manager, and the manager's flush calls `Rebuild`, which fetches the shared material, then the
 * remapped mesh, and clears the flags. Collections are resolved from their identifiers on demand
 * and are retained and released as a pair. The subclasses differ in when they retain and in what
 * they add: batching, counted mesh data, or a sprite for particles.
 */
#include "framework/toolkit/atlas/texture_render.h"

#include "engine/render/particle_system.h"
#include "framework/core/value_extensions.h"
#include "framework/toolkit/asset_files.h"
#include "framework/toolkit/atlas/batching.h"
#include "framework/toolkit/atlas/texture_collection.h"

namespace vorl {
namespace {

using Render = tmTextureRenderBase;

// These add up to 13. A new picture raises 2 and 4, and 6 & 13 is 4, so the mesh is remapped; a
// change of material alone raises 2, and 2 & 13 is 0, so the mesh is kept.
constexpr int kMeshFlags = Render::ModifiedMesh | Render::ModifiedUV1 | Render::ModifiedUV2;
/// Right after the manager has rebuilt the material.
constexpr int kParticleHookOrder = 201;

// The paths hold weak pointers, so this table keeps no mesh alive; the counts are keyed by address
// and must be erased before that address can belong to another mesh.
struct BatchMeshes {
    std::map<std::string, std::weak_ptr<Mesh>> byPath;
    std::map<const Mesh*, int> retainCounts;

    /// Only such a mesh can be had again once its data is dropped.
    bool IsFromFile(const std::shared_ptr<Mesh>& mesh) const {
        // The name has to be the path it was loaded from. Comparing the pointers as well rules out
        // another mesh that merely bears the same name.
        const auto found = byPath.find(mesh->name);
        return found != byPath.end() && found->second.lock() == mesh;
    }
};

}  // namespace

void tmTextureRenderBase::SetMesh(std::shared_ptr<Mesh> source) {
    if (source == mesh) return;
    mesh = std::move(source);
    SetModifiedFlag(ModifiedMesh);
}

void tmTextureRenderBase::SetMaterial(std::shared_ptr<Material> source) {
    if (source == material) return;
    material = std::move(source);
    SetModifiedFlag(ModifiedMaterial);
}

// The picture matters to the material too, since particles write its area into theirs.
void tmTextureRenderBase::SetMainTextureID(const std::string& id) {
    if (id == mainTextureID) return;
    mainTextureID = id;
    SetModifiedFlag(ModifiedMaterial | ModifiedUV1);
}

void tmTextureRenderBase::SetLightmapTextureID(const std::string& id) {
    if (id == lightmapTextureID) return;
    lightmapTextureID = id;
    SetModifiedFlag(ModifiedMaterial | ModifiedUV2);
}

Render::Collection* tmTextureRenderBase::mainTexCollection() {
    return Resolve(mainTexCollection_, mainTexCollectionGUID,
                   &tmManager::GetMainTexPlatformCollection);
}

Render::Collection* tmTextureRenderBase::lightmapCollection() {
    return Resolve(lightmapCollection_, lightmapCollectionGUID,
                   &tmManager::GetLightmapPlatformCollection);
}

// A handle that is already set wins over the identifier. A failed lookup is not remembered, so the
// next call tries again.
Render::Collection* tmTextureRenderBase::Resolve(Handle<Collection>& collection,
                                                 const std::string& guid, Lookup lookup) {
    if (collection || guid.empty() || !tmManager::Instance()) return collection;
    collection = (tmManager::Instance()->*lookup)(guid);
    if (collection) SetModifiedFlag(ModifiedMaterial);
    return collection;
}

void tmTextureRenderBase::setMainTexCollection(Collection* collection) {
    Switch(mainTexCollection_, mainTexCollectionGUID, collection, ModifiedMaterial | ModifiedUV1);
}

void tmTextureRenderBase::setLightmapCollection(Collection* collection) {
    Switch(lightmapCollection_, lightmapCollectionGUID, collection, ModifiedMaterial | ModifiedUV2);
}

void tmTextureRenderBase::Switch(Handle<Collection>& collection, std::string& guid,
                                 Collection* next, int flags) {
    // Null goes on even when no collection is held, because an identifier that was not yet
    // resolved must still be cleared.
    if (next && next == collection) return;
    // Read first, as `ReleaseAtlases` resets it. Both atlases are released and retained again, and
    // the release has to come while the handles still name the old collections.
    const bool retained = retaining_;
    ReleaseAtlases();
    collection = next;
    guid = next ? next->collectionGuid : "";
    if (retained) RetainAtlases();
    SetModifiedFlag(flags);
}

const tmTextureDefenition* tmTextureRenderBase::mainTextureDefenition() {
    const Collection* collection = mainTexCollection();
    return collection ? collection->GetTextureDefenition(mainTextureID) : nullptr;
}

std::shared_ptr<Mesh> tmTextureRenderBase::renderSharedMesh() const {
    if (const auto* filter = object().Find<MeshFilter>()) return filter->sharedMesh;
    const auto* skinned = object().Find<SkinnedMeshRenderer>();
    return skinned ? skinned->sharedMesh : nullptr;
}

void tmTextureRenderBase::setRenderSharedMesh(std::shared_ptr<Mesh> shown) {
    if (auto* filter = object().Find<MeshFilter>()) {
        filter->sharedMesh = std::move(shown);
    } else if (auto* skinned = object().Find<SkinnedMeshRenderer>()) {
        skinned->sharedMesh = std::move(shown);
    }
}

void tmTextureRenderBase::SetModifiedFlag(int flags) {
    // Registers only on the step from no flags to some, so several changes before a flush queue
    // the object once.
    if (modifiedFlag_ == 0 && flags != 0 && tmManager::Instance())
        tmManager::Instance()->RegisterModifiedRender(*this);
    modifiedFlag_ |= flags;
}

void tmTextureRenderBase::Rebuild() {
    UpdateMaterial();
    BuildMesh();
    // Also those that could not be acted on: with any left, no later change would register.
    modifiedFlag_ = 0;
}

void tmTextureRenderBase::OnWake() {
    // The public fields may have been filled without the setters, so everything is flagged for the
    // first rebuild.
    SetModifiedFlag(kMeshFlags | ModifiedMaterial);
}

void tmTextureRenderBase::BuildMesh() {
    const tmTextureDefenition* texture = mainTextureDefenition();
    if (!mesh || !texture || (modifiedFlag_ & kMeshFlags) == 0 || !tmManager::Instance()) return;
    const Collection* lightmaps = lightmapCollection();
    // Without a lightmap picture the second texture coordinates stay as they are in the source.
    setRenderSharedMesh(tmManager::Instance()->MeshInstance(
        mesh, *texture, lightmaps ? lightmaps->GetTextureDefenition(lightmapTextureID) : nullptr));
}

void tmTextureRenderBase::UpdateMaterial() {
    if (!material) return;
    // This clears the source itself, so that a copy made from it starts without textures and gets
    // them from its collections alone.
    material->setMainTexture(nullptr);
    MaterialExtension::SetLightmapTexture(*material, nullptr);
    sharedMaterial_ = MaterialInstance(material, mainTexCollection(), lightmapCollection());
    if (auto* renderer = object().Find<MeshRenderer>())
        renderer->setSharedMaterial(sharedMaterial_);
}

std::shared_ptr<Material> tmTextureRenderBase::MaterialInstance(
    const std::shared_ptr<Material>& original, Collection* mainCollection,
    Collection* lightmapCollection) {
    std::shared_ptr<Material> shared;
    ShareMaterial(original, mainCollection, lightmapCollection, "", shared);
    return shared;
}

bool tmTextureRenderBase::ShareMaterial(const std::shared_ptr<Material>& original,
                                        Collection* mainCollection, Collection* lightmapCollection,
                                        const std::string& variant,
                                        std::shared_ptr<Material>& shared) {
    // A collection's object is named after its identifier and its platform.
    const auto nameOf = [](const Collection* c) { return c ? c->object().name() : ""; };
    // Whatever makes two materials differ must be part of the key. Equal keys share one instance,
    // and a change to it shows on all its users.
    const std::string key =
        fmt::format("mat{} {} {} {}", fmt::ptr(original.get()), nameOf(mainCollection),
                    nameOf(lightmapCollection), variant);
    tmManager* manager = tmManager::Instance();
    // False has two meanings: without a manager `shared` is left untouched, otherwise it holds a
    // material that was already set up.
    if (!manager ||
        !manager->GetSharedMaterial(original, mainCollection, lightmapCollection, key, shared))
        return false;
    shared->name = original->name + "_" + nameOf(mainCollection) + nameOf(lightmapCollection);
    return true;
}

void tmTextureRenderBase::RetainAtlases() {
    retaining_ = true;
    mainTexCollection_ = mainTexCollection() + *this;
    lightmapCollection_ = lightmapCollection() + *this;
    SetModifiedFlag(ModifiedMaterial);
}

void tmTextureRenderBase::ReleaseAtlases() {
    retaining_ = false;
    // Uses the handle and not the getter, which could look up and create a collection just to
    // release it.
    mainTexCollection_ = mainTexCollection_.get() - *this;
    lightmapCollection_ = lightmapCollection_.get() - *this;
}

tmBatchObject& tmTextureRender::batchObject() {
    return object().GetOrAdd<tmBatchObject>();
}

void tmTextureRender::Rebuild() {
    tmTextureRenderBase::Rebuild();
    // The base comes first, so the batch link is rebuilt after the new mesh and material are in
    // place.
    if (live()) batchObject().Rebuild();
}

void tmTextureRender::OnEnable() {
    RetainAtlases();
}

void tmTextureRender::OnDisable() {
    // Only looks for the link, where `batchObject()` would add one.
    if (auto* link = object().Find<tmBatchObject>()) link->Unbatch();
    ReleaseAtlases();
}

std::shared_ptr<Mesh> tmBatchRender::LoadMesh(const std::string& path) {
    auto& known = PerGame<BatchMeshes>().byPath[path];
    auto mesh = known.lock();
    if (mesh) return mesh;
    // A failed read leaves the weak pointer empty, so null is returned now and the file is tried
    // again on the next call.
    if (auto read = ReadMeshFile(path)) known = mesh = std::make_shared<Mesh>(*std::move(read));
    return mesh;
}

int tmBatchRender::meshRetainCount(const Mesh& mesh) {
    const auto& counts = PerGame<BatchMeshes>().retainCounts;
    return counts.contains(&mesh) ? counts.at(&mesh) : 0;
}

void tmBatchRender::OnEnable() {
    RetainAtlases();
    const auto shown = renderSharedMesh();
    if (!shown || shown->isReadable) return;

    auto& meshes = PerGame<BatchMeshes>();
    // Remembers which mesh was counted, since the renderer may show another one by the time this
    // is disabled.
    retainedMesh_ = shown;
    ++meshes.retainCounts[shown.get()];
    // Refills the same object, so everyone who holds the pointer sees the data again. If the read
    // fails, the mesh stays empty.
    if (shown->vertices.empty() && meshes.IsFromFile(shown))
        *shown = ReadMeshFile(shown->name).value_or(*shown);
}

void tmBatchRender::OnDisable() {
    ReleaseAtlases();
    auto& meshes = PerGame<BatchMeshes>();
    // Emptying the field keeps a second call from counting down twice. With two users the count
    // goes from 2 to 1 and returns here; the last one takes it to 0 and goes on.
    const auto released = std::exchange(retainedMesh_, nullptr);
    if (!released || --meshes.retainCounts[released.get()] > 0) return;
    meshes.retainCounts.erase(released.get());
    // A mesh from elsewhere keeps its data, as it could not be read back.
    if (meshes.IsFromFile(released)) released->Clear();
}

void tmParticleSystemRender::OnWake() {
    RetainAtlases();
    tmTextureRenderBase::OnWake();
}

void tmParticleSystemRender::OnDestroy() {
    auto* particles = object().Find<ParticleSystem>();
    // The particle system holds a bare pointer to a member of this component, which must not
    // outlive it. A sprite set by someone else is left alone.
    if (particles && particles->sprite == &sprite_) particles->sprite = nullptr;
    tmTextureRenderBase::OnDestroy();
}

int tmParticleSystemRender::hookOrder() const {
    return kParticleHookOrder;
}

std::shared_ptr<Material> tmParticleSystemRender::MaterialInstance(
    const std::shared_ptr<Material>& original, Collection* mainCollection,
    Collection* lightmapCollection) {
    Rect area{0, 0, 1, 1};
    if (const tmTextureDefenition* texture = mainTextureDefenition()) {
        // With a corner of (0.5, 0), a size of (0.25, 0.25), and an offset whose centre is (0.01,
        // 0) and size (0.02, 0), the area starts at (0.51, 0) and measures (0.27, 0.25).
        const Vec2 corner = texture->uv.min() + texture->offset.center();
        const Vec2 size = texture->uv.size() + texture->offset.size();
        area = {corner.x, corner.y, size.x, size.y};
    }
    const int queue = useRenderQueue ? renderQueue : original->renderQueue;

    std::shared_ptr<Material> shared;
    // Queue and area are written into the shared material, so they belong in its key; otherwise
    // systems with different pictures would get the same one. A material that was already known
    // has these values.
    if (ShareMaterial(original, mainCollection, lightmapCollection,
                      fmt::format("{} {}", queue, KeyOf(area)), shared)) {
        shared->SetTextureOffset(Material::kMainTexture, area.min());
        shared->SetTextureScale(Material::kMainTexture, area.size());
        shared->renderQueue = queue;
    }
    return shared;
}

void tmParticleSystemRender::OnLateFrame() {
    auto* particles = object().Find<ParticleSystem>();
    if (!particles || !sharedMaterial()) return;
    // Keeps the texture alive for as long as the sprite's bare pointer refers to it.
    atlas_ = mainTexCollection() ? mainTexCollection()->atlas() : nullptr;

    const Vec2 corner = sharedMaterial()->GetTextureOffset(Material::kMainTexture);
    const Vec2 size = sharedMaterial()->GetTextureScale(Material::kMainTexture);
    // The size is in pixels: a quarter by a half of a 1024 by 512 atlas gives 256 by 256. With no
    // atlas loaded, the texture is null and the size zero.
    sprite_ = {.texture = atlas_.get(),
               .uv = {corner.x, corner.y, size.x, size.y},
               .size = atlas_ ? size * Vec2(atlas_->width(), atlas_->height()) : Vec2(0)};
    particles->sprite = &sprite_;
}

}  // namespace vorl
