#pragma once

#include <memory>
#include <string>

#include "framework/assets/async_operation.h"
#include "framework/assets/texture_helper.h"
#include "framework/core/callback_cache.h"

namespace vorl {

enum class TextureState { NotLoaded, Loading, Loaded };

/// Loads and holds the texture of one path. Unless a kind says otherwise, a failed load ends as
/// `Loaded` without a texture, and is not tried again until `UnloadTexture`.
class TextureProvider {
public:
    explicit TextureProvider(std::string url) : url_(std::move(url)) {}
    virtual ~TextureProvider() { AsyncOperationExtension::StopRoutine(loading_); }
    TextureProvider(const TextureProvider&) = delete;
    TextureProvider& operator=(const TextureProvider&) = delete;

    /// Takes the place of a background load, whose callback is then never called.
    virtual std::shared_ptr<Texture> Load(const std::string& path, TextureFormat format,
                                          bool mipmaps) = 0;
    /// Calls back at once when loaded. While a load is running the request is ignored: only the
    /// caller that began it is answered.
    void LoadAsync(const std::string& path, TextureFormat format, bool mipmaps,
                   TextureCallback callback);
    /// Also stops a background load, without calling back.
    virtual void UnloadTexture();

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    bool isLoaded() const { return state_ == TextureState::Loaded; }
    bool inProgress() const { return state_ == TextureState::Loading; }

protected:
    /// Returns the routine that will call `Finish`, unless it has called it itself.
    virtual AsyncRoutine StartLoading(const std::string& path, TextureFormat format,
                                      bool mipmaps) = 0;
    void StopLoading();
    /// Ends a load of either kind, and answers whoever waits.
    void Finish(std::shared_ptr<Texture> texture, TextureState state = TextureState::Loaded);

private:
    std::string url_;
    std::shared_ptr<Texture> texture_;
    TextureState state_ = TextureState::NotLoaded;
    CallbackCache<std::shared_ptr<Texture>> callbacks_;
    AsyncRoutine loading_;
};

/// For a resource's path, which has no extension.
class TextureProviderResources : public TextureProvider {
public:
    using TextureProvider::TextureProvider;

    std::shared_ptr<Texture> Load(const std::string& path, TextureFormat, bool) override;

private:
    AsyncRoutine StartLoading(const std::string& path, TextureFormat, bool) override;
};

/// For an image file, through `TextureHelper`. `Load` tries again after a failure.
class TextureProviderStream : public TextureProvider {
public:
    using TextureProvider::TextureProvider;

    std::shared_ptr<Texture> Load(const std::string& path, TextureFormat format,
                                  bool mipmaps) override;
    void UnloadTexture() override;

private:
    AsyncRoutine StartLoading(const std::string& path, TextureFormat format, bool mipmaps) override;
};

/// For a request's address. It loads in the background only, and a failure ends as `NotLoaded`.
class TextureProviderWWW : public TextureProvider {
public:
    using TextureProvider::TextureProvider;

    std::shared_ptr<Texture> Load(const std::string& path, TextureFormat, bool) override;

private:
    AsyncRoutine StartLoading(const std::string& path, TextureFormat, bool) override;
};

}  // namespace vorl
