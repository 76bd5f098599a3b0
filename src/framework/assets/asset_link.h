#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "framework/assets/async_operation.h"

namespace vorl {

/// Something that is loaded when it is first needed.
class Asset : public Tracked {
public:
    virtual ~Asset() = default;

    virtual void Dispose() { Unload(); }
    /// False while a background load is still running.
    virtual bool isLoaded() const = 0;
    virtual void Load() = 0;
    /// `callback` is always called: at once when there is nothing to load, else in a later frame,
    /// whether the load succeeded, failed or was called off.
    virtual void LoadAsync(std::function<void()> callback) = 0;
    /// Also calls off background loads.
    virtual void Unload() = 0;
    virtual Asset& Copy() { return *this; }
};

/// The loading that the three kinds of link share. Each kind says where its file is, and makes
/// public the getters that suit it. They load if need be, and give null when that fails.
class FileAsset : public Asset {
public:
    static constexpr std::string_view RESOURCE_FOLDER = "Resources/";
    static constexpr std::string_view STREAMING_ASSETS_FOLDER = "StreamingAssets/";

    using ResourceCallback = std::function<void(std::shared_ptr<Resource>)>;
    using RequestCallback = std::function<void(std::shared_ptr<WebRequest>)>;

    /// The file's name without its extension.
    std::string name;

    virtual std::string fullPath() const { return fullPath_; }

    bool isLoaded() const override { return loadedAsset_ || loadedWWW_; }
    void Load() override;
    void LoadAsync(std::function<void()> callback) override;
    void Unload() override;

protected:
    explicit FileAsset(std::string path);

    // Empty when the file is not of that kind. A resource comes first.
    virtual std::string resourcePath() const { return {}; }
    virtual std::string streamingAssetPath() const { return {}; }
    std::string cachedWWWStreamingAssetPath() const;

    std::shared_ptr<Resource> GetAsset();
    /// A copy of the asset.
    std::shared_ptr<Resource> GetInstance();
    std::shared_ptr<WebRequest> GetWWW();
    void GetAssetAsync(ResourceCallback callback);
    void GetInstanceAsync(ResourceCallback callback);
    void GetWWWAsync(RequestCallback callback);

private:
    template <class Request>
    void LoadInBackground(std::string path, std::function<void()> callback);
    void Keep(const std::shared_ptr<ResourceRequest>& request);
    void Keep(const std::shared_ptr<WebRequest>& request);

    std::string fullPath_;
    std::shared_ptr<Resource> loadedAsset_;
    std::shared_ptr<WebRequest> loadedWWW_;
    /// A background load that began before the last `Unload` is not kept.
    int unloadCount_ = 0;
};

/// A resource or a streaming asset, whichever folder its path names.
class AssetLink : public FileAsset {
public:
    explicit AssetLink(std::string path = {}) : FileAsset(std::move(path)) {}
    explicit AssetLink(const Resource& asset) : AssetLink() { SetAsset(asset); }

    /// Gives the path, through `GUIDMapper`, to a link that was made without one.
    std::string assetGUID;

    /// For an editor: in the game an asset does not know its identifier, so nothing changes.
    void SetAsset(const Resource& /*asset*/) {}

    std::string fullPath() const override;
    std::string resourcePath() const override;
    std::string streamingAssetPath() const override;
    using FileAsset::cachedWWWStreamingAssetPath;
    bool isResource() const { return !resourcePath().empty(); }
    bool isStreamingAsset() const { return !streamingAssetPath().empty(); }

    using FileAsset::GetAsset, FileAsset::GetAssetAsync;
    using FileAsset::GetInstance, FileAsset::GetInstanceAsync;
    using FileAsset::GetWWW, FileAsset::GetWWWAsync;
};

/// A resource. A path that does not name the resources folder is taken as it is.
class AssetResource : public FileAsset {
public:
    explicit AssetResource(std::string path) : FileAsset(std::move(path)) {}

    std::string resourcePath() const override;

    using FileAsset::GetAsset, FileAsset::GetAssetAsync;
    using FileAsset::GetInstance, FileAsset::GetInstanceAsync;
};

/// A file read by request. A path that does not name the streaming folder is taken as it is.
class AssetStreaming : public FileAsset {
public:
    explicit AssetStreaming(std::string path) : FileAsset(std::move(path)) {}

    std::string streamingAssetPath() const override;
    using FileAsset::cachedWWWStreamingAssetPath;

    using FileAsset::GetWWW, FileAsset::GetWWWAsync;
};

}  // namespace vorl
