/*
 * Hands out textures that can be used at once and fills in their pixels when a load succeeds.
 * Loads go through a registered `ITextureLoader`, or through `AssetStreaming` when there is none.
 * A background load returns a black placeholder and leaves a record of it; completion finds that
 * record, copies the picture into the same texture, and so reaches everyone who holds it.
 * Unloading takes the record away, which also calls off the filling. The loader is initialized by
 * the first load after it is registered.
 */
#include "framework/assets/texture_manager.h"

#include <algorithm>
#include <mutex>

#include "engine/core/per_game.h"
#include "engine/resources/files.h"
#include "framework/assets/asset_link.h"
#include "framework/core/custom_debug.h"

namespace vorl {
namespace {

constexpr int kFallbackSize = 4;
constexpr Pixel kOpaqueBlack{0, 0, 0, 255};

/// A texture that waits for its pixels, or stands for a loader's picture.
struct Record {
    // Weak, so that the list does not keep a texture alive that nobody uses any more.
    std::weak_ptr<Texture> texture;
    /// Null for the built-in load.
    NativeTexture handle = nullptr;
    // True until the background load ends; a loader's completion is matched against such records
    // alone.
    bool loading = false;
};

// The lock is recursive because `FinishLoad` holds it while it calls `TakeRecord` and `AddRecord`,
// which lock it again.
struct ManagerState {
    std::shared_ptr<ITextureLoader> loader;
    bool initialized = false;
    std::vector<Record> records;
    /// Guards `records`.
    std::recursive_mutex lock;
};

struct NativeCallbacks {
    ITextureLoader::Callback callbackTextureLoad;
    ITextureLoader::Callback callbackTextureFail;
};

ManagerState& State() {
    return PerGame<ManagerState>();
}

std::shared_ptr<Texture> BlackTexture(int width = kFallbackSize, int height = kFallbackSize) {
    // Sizes below one are raised, so a preload size of 0 by 0 gives a texture of one pixel.
    auto texture = std::make_shared<Texture>(std::max(width, 1), std::max(height, 1));
    std::ranges::fill(texture->EditPixels(), kOpaqueBlack);
    texture->wrap = Texture::Wrap::Clamp;
    return texture;
}

void AddRecord(Record record) {
    const std::lock_guard guard(State().lock);
    // Nothing tells the list when a texture is freed, so records of freed ones are cleared out
    // whenever a new one is added.
    std::erase_if(State().records, [](const Record& old) { return old.texture.expired(); });
    State().records.push_back(std::move(record));
}

// Finds and removes under one lock, so two callers cannot both get the same record. `matches` runs
// with the lock held.
std::optional<Record> TakeRecord(const std::function<bool(const Record&)>& matches) {
    const std::lock_guard guard(State().lock);
    auto& records = State().records;
    const auto found = std::ranges::find_if(records, matches);
    if (found == records.end()) return std::nullopt;
    Record taken = *found;
    records.erase(found);
    return taken;
}

// `texture` must not be null, since the record of a freed texture would then match. Both callers
// check this first.
std::optional<Record> TakeRecordOf(const std::shared_ptr<Texture>& texture) {
    return TakeRecord([&](const Record& record) { return record.texture.lock() == texture; });
}

/// Ends the loader's background load `id`. Without a picture the placeholder stays.
void FinishLoad(NativeTexture id, NativeTexture loaded) {
    // Held throughout, so that no other thread finds the record missing between its removal and
    // its return to the list.
    const std::lock_guard guard(State().lock);
    const auto record = TakeRecord([id](const Record& r) { return r.loading && r.handle == id; });
    const auto texture = record ? record->texture.lock() : nullptr;
    // Reached when the texture was unloaded or freed in the meantime, or when `id` has already
    // been finished.
    if (!texture) return;
    if (loaded) texture->CopyPicture(*loaded);
    // The record comes back with `loading` false, so a repeated completion finds nothing. It keeps
    // the handle that `UnloadTexture` will release: the picture's after a success, the load's own
    // after a failure.
    AddRecord({texture, loaded ? loaded : id});
}

// Without a file or a picture in it, the texture keeps the pixels it has.
void DecodeInto(Texture& texture, const std::shared_ptr<WebRequest>& file) {
    if (const auto picture = file ? file->DecodeTexture() : nullptr) texture.CopyPicture(*picture);
}

std::shared_ptr<Texture> LoadThroughLoader(const std::string& path, bool mipMaps, bool background) {
    ITextureLoader& loader = *State().loader;
    const TextureInfo info = loader.GetInfo(path);
    if (!info.exist) return BlackTexture();

    // Taken before the load starts: a completion on another thread has to wait until the record is
    // in the list, or it would find nothing to fill.
    const std::lock_guard guard(State().lock);
    const NativeTexture handle =
        background ? loader.LoadTextureAsync(path, mipMaps) : loader.LoadTexture(path, mipMaps);
    if (!handle) return BlackTexture();

    // Has the size that the loader reports, so a background load's placeholder already measures
    // the same as the announced picture.
    auto texture = BlackTexture(info.width, info.height);
    if (!background) texture->CopyPicture(*handle);
    // `background` becomes `loading`: a picture that was loaded at once is recorded just for the
    // release of its handle.
    AddRecord({texture, handle, background});
    return texture;
}

}  // namespace

void TextureManager::RegisterLoader(std::shared_ptr<ITextureLoader> newLoader) {
    if (!newLoader) return;
    ManagerState& state = State();
    // `Deinit` goes to a loader that has had its `Init`, not to one that was replaced before its
    // first load.
    if (state.loader && state.initialized) state.loader->Deinit();
    state.loader = std::move(newLoader);
    // Makes the next load call `Init` on the new loader, even if loads without a loader had
    // already set the flag.
    state.initialized = false;

    // The new loader must not be handed the old one's pictures.
    const std::lock_guard guard(state.lock);
    // Records of built-in loads have no handle and stay, so those loads still get their pixels.
    std::erase_if(state.records, [](const Record& record) { return record.handle != nullptr; });
}

void TextureManager::Initialize() {
    if (std::exchange(State().initialized, true)) return;
    if (State().loader) State().loader->Init(OnTextureLoad, OnTextureFail);
}

std::shared_ptr<Texture> TextureManager::LoadTexture(const std::string& imagePath, bool doMipMaps) {
    Initialize();
    if (State().loader) return LoadThroughLoader(imagePath, doMipMaps, false);

    auto texture = BlackTexture();
    // A failed load shows as the small black texture, not as null.
    DecodeInto(*texture, AssetStreaming(imagePath).GetWWW());
    return texture;
}

std::shared_ptr<Texture> TextureManager::LoadTextureAsync(const std::string& imagePath,
                                                          bool doMipMaps, int preloadWidth,
                                                          int preloadHeight) {
    Initialize();
    if (State().loader) return LoadThroughLoader(imagePath, doMipMaps, true);

    auto placeholder = BlackTexture(preloadWidth, preloadHeight);
    // Has to come before the request, whose callback may run at once and looks for this record.
    AddRecord({.texture = placeholder, .loading = true});
    // The callback keeps the file's link alive until it is called.
    const auto link = std::make_shared<AssetStreaming>(imagePath);
    // Holds the placeholder weakly, so a texture that everyone has dropped is freed and its file
    // is not decoded.
    link->GetWWWAsync([link, waiting = std::weak_ptr(placeholder)](const auto& file) {
        const auto texture = waiting.lock();
        // The record is gone after `UnloadTexture`, and the texture then stays black even though
        // the file has arrived.
        if (texture && TakeRecordOf(texture)) DecodeInto(*texture, file);
    });
    return placeholder;
}

void TextureManager::UnloadTexture(const std::shared_ptr<Texture>& texture) {
    const auto record = texture ? TakeRecordOf(texture) : std::nullopt;
    // A record with a handle means that a loader is registered and that the handle is its own,
    // because `RegisterLoader` drops the records of the previous one. A built-in load has no
    // handle to release.
    if (record && record->handle) State().loader->ReleaseTexture(record->handle);
}

void TextureManager::OnTextureLoad(NativeTexture id, NativeTexture loaded) {
    if (id && loaded) FinishLoad(id, loaded);
}

void TextureManager::OnTextureFail(NativeTexture id, NativeTexture /*loaded*/) {
    // The null picture marks the failure: the placeholder keeps its black pixels and `id` stays
    // recorded for release.
    if (id) FinishLoad(id, nullptr);
}

// Unlike `LoadTexture`, goes past the loader and the records, and gives null on failure.
std::shared_ptr<Texture> TextureManager::LoadTextureEditor(const std::string& imagePath,
                                                           bool /*doMipMaps*/) {
    const auto bytes = ReadBytes(imagePath);
    if (!bytes) {
        // With an error code `exists` reports a failure as false instead of throwing.
        std::error_code ignored;
        CustomDebug::LogError(std::filesystem::exists(imagePath, ignored)
                                  ? "Image bytes is null"
                                  : "File <" + imagePath + "> does not exist");
        return nullptr;
    }
    auto texture = Texture::Decode(*bytes);
    if (!texture) CustomDebug::Log("Can't load image");
    return texture;
}

void NativeTextureManager::NativeTextureLoader::Init(Callback onLoad, Callback onFail) {
    // Replaces both callbacks together. They are kept per game, not in the loader object, and the
    // two functions below read them from there.
    PerGame<NativeCallbacks>() = {std::move(onLoad), std::move(onFail)};
}

void NativeTextureManager::NativeTextureLoader::OnTextureLoad(NativeTexture id,
                                                              NativeTexture loaded) {
    // Does nothing while no callback is set, as before `Init`.
    if (const Callback& call = PerGame<NativeCallbacks>().callbackTextureLoad) call(id, loaded);
}

void NativeTextureManager::NativeTextureLoader::OnTextureFail(NativeTexture id,
                                                              NativeTexture loaded) {
    if (const Callback& call = PerGame<NativeCallbacks>().callbackTextureFail) call(id, loaded);
}

}  // namespace vorl
