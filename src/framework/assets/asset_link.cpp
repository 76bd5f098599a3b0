/*
 * Loads an asset from the resource folder or, failing that, from the streaming assets, and keeps
 * the result until Unload. Load blocks, while LoadAsync starts a request and calls back when it
 * ends; the getters build on these two and pass null when nothing of their kind was loaded. The
 * link classes at the end derive both paths from fullPath().
 */
#include "framework/assets/asset_link.h"

#include <filesystem>
#include <optional>

#include "framework/assets/guid_mapper.h"
#include "framework/core/custom_debug.h"
#include "framework/core/path_utils.h"

namespace vorl {
namespace {

// Cuts at the first occurrence: folder "a/" in "b/a/c" gives "c". No match gives nullopt, which
// callers must tell apart from an empty rest.
std::optional<std::string> After(std::string_view folder, const std::string& path) {
    const std::size_t at = path.find(folder);
    if (at == std::string::npos) return std::nullopt;
    return path.substr(at + folder.size());
}

std::optional<std::string> AsResource(const std::string& path) {
    const auto inside = After(FileAsset::RESOURCE_FOLDER, path);
    return inside ? PathUtils::RemovePathExtention(*inside) : inside;
}

std::optional<std::string> AsStreamingAsset(const std::string& path) {
    const auto inside = After(FileAsset::STREAMING_ASSETS_FOLDER, path);
    return inside ? PathUtils::GetStreamingAssetsFile(*inside, "") : inside;
}

std::shared_ptr<Resource> CloneOf(const std::shared_ptr<Resource>& asset) {
    return asset ? asset->Clone() : nullptr;
}

}  // namespace

// Members are initialised in the order of their declaration, so name has to be declared before
// fullPath_, which moves the path away.
FileAsset::FileAsset(std::string path)
    : name(std::filesystem::path(path).stem().string()), fullPath_(std::move(path)) {}

void FileAsset::Load() {
    if (isLoaded()) return;
    if (!resourcePath().empty()) {
        loadedAsset_ = Resource::Load(resourcePath());
    } else if (!streamingAssetPath().empty()) {
        Keep(WebRequest::Fetch(cachedWWWStreamingAssetPath()));
    }
}

template <class Request>
void FileAsset::LoadInBackground(std::string path, std::function<void()> callback) {
    const auto request = std::make_shared<Request>(std::move(path));
    AsyncOperationExtension::StartRoutine(request, [self = Handle(this), unloads = unloadCount_,
                                                    request, callback = std::move(callback)] {
        // The result is kept only if the asset still exists, was not unloaded since the request
        // began and has not been loaded by another request meanwhile. The callback runs in each
        // case.
        if (self && self->unloadCount_ == unloads && !self->isLoaded()) self->Keep(request);
        if (callback) callback();
    });
}

void FileAsset::LoadAsync(std::function<void()> callback) {
    if (isLoaded() || (resourcePath().empty() && streamingAssetPath().empty())) {
        // Called before LoadAsync returns, so callers must be ready for that.
        if (callback) callback();
    } else if (!resourcePath().empty()) {
        LoadInBackground<ResourceRequest>(resourcePath(), std::move(callback));
    } else {
        LoadInBackground<WebRequest>(cachedWWWStreamingAssetPath(), std::move(callback));
    }
}

void FileAsset::Unload() {
    // Makes requests under way stale: one started at count 0 finds 1 and drops its result.
    ++unloadCount_;
    loadedAsset_.reset();
    loadedWWW_.reset();
}

std::string FileAsset::cachedWWWStreamingAssetPath() const {
    const std::string path = streamingAssetPath();
    // An empty path stays empty, since a prefix would make it look like a real one.
    return path.empty() ? path
                        : PathUtils::AppendWWWJARPrefix(PathUtils::AppendWWWFilePrefix(path));
}

std::shared_ptr<Resource> FileAsset::GetAsset() {
    Load();
    return loadedAsset_;
}

std::shared_ptr<Resource> FileAsset::GetInstance() {
    return CloneOf(GetAsset());
}

std::shared_ptr<WebRequest> FileAsset::GetWWW() {
    Load();
    return loadedWWW_;
}

void FileAsset::GetAssetAsync(ResourceCallback callback) {
    LoadAsync([self = Handle(this), callback = std::move(callback)] {
        callback(self ? self->loadedAsset_ : nullptr);
    });
}

void FileAsset::GetInstanceAsync(ResourceCallback callback) {
    GetAssetAsync(
        [callback = std::move(callback)](const auto& asset) { callback(CloneOf(asset)); });
}

void FileAsset::GetWWWAsync(RequestCallback callback) {
    LoadAsync([self = Handle(this), callback = std::move(callback)] {
        callback(self ? self->loadedWWW_ : nullptr);
    });
}

void FileAsset::Keep(const std::shared_ptr<ResourceRequest>& request) {
    loadedAsset_ = request->asset();
}

void FileAsset::Keep(const std::shared_ptr<WebRequest>& request) {
    if (request->error().empty()) {
        loadedWWW_ = request;
    } else {
        // A failed request is only logged, and GetWWW then has no new result to return.
        CustomDebug::Log("AssetLink Error WWW :: " + request->error());
    }
}

std::string AssetLink::fullPath() const {
    const std::string given = FileAsset::fullPath();
    return given.empty() ? GUIDMapper::GUIDToAssetPath(assetGUID) : given;
}

std::string AssetLink::resourcePath() const {
    // Empty outside the resource folder, which lets Load try the streaming path.
    return AsResource(fullPath()).value_or("");
}

std::string AssetLink::streamingAssetPath() const {
    return AsStreamingAsset(fullPath()).value_or("");
}

std::string AssetResource::resourcePath() const {
    // Outside the folder the path is taken as already relative, and keeps its extension.
    return AsResource(fullPath()).value_or(fullPath());
}

std::string AssetStreaming::streamingAssetPath() const {
    return AsStreamingAsset(fullPath()).value_or(fullPath());
}

}  // namespace vorl
