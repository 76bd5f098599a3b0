/*
 * Takes a texture through `NotLoaded`, `Loading` and `Loaded` for three sources: resources, image
 * files and web requests. `LoadAsync` queues the caller's callback and lets the subclass's
 * `StartLoading` begin the work. However a load ends, `Finish` stores the texture and the state,
 * then answers the queue.
 */
#include "framework/assets/texture_provider.h"

namespace vorl {
namespace {

std::shared_ptr<Texture> TextureOf(const std::shared_ptr<Resource>& resource) {
    return resource ? resource->texture : nullptr;
}

}  // namespace

void TextureProvider::LoadAsync(const std::string& path, TextureFormat format, bool mipmaps,
                                TextureCallback callback) {
    if (isLoaded()) {
        callback(texture_);
    } else if (!inProgress()) {
        state_ = TextureState::Loading;
        // Queued before the load starts, since `StartLoading` may call `Finish` before it returns,
        // which would then find nobody to answer.
        callbacks_.AddCallback(url_, std::move(callback));
        loading_ = StartLoading(path, format, mipmaps);
    }
}

void TextureProvider::UnloadTexture() {
    StopLoading();
    // The callbacks are gone by now, so this only clears the texture and the state.
    Finish(nullptr, TextureState::NotLoaded);
}

void TextureProvider::StopLoading() {
    // `state_` is left alone here, so a caller that stops a running load must go on to `Finish`,
    // or the provider would stay in `Loading`.
    AsyncOperationExtension::StopRoutine(std::exchange(loading_, {}));
    callbacks_.RemoveAll(url_);
}

void TextureProvider::Finish(std::shared_ptr<Texture> texture, TextureState state) {
    texture_ = std::move(texture);
    state_ = state;
    loading_ = {};
    // Comes last, so that a callback which asks this provider again finds the new texture and
    // state.
    callbacks_.Call(url_, texture_);
}

std::shared_ptr<Texture> TextureProviderResources::Load(const std::string& path, TextureFormat,
                                                        bool) {
    StopLoading();
    if (!isLoaded()) Finish(TextureOf(Resource::Load(path)));
    return texture();
}

AsyncRoutine TextureProviderResources::StartLoading(const std::string& path, TextureFormat, bool) {
    const auto request = std::make_shared<ResourceRequest>(path);
    return AsyncOperationExtension::StartRoutine(
        request, [this, request] { Finish(TextureOf(request->asset())); });
}

std::shared_ptr<Texture> TextureProviderStream::Load(const std::string& path, TextureFormat format,
                                                     bool mipmaps) {
    // Tests the texture and not the state, because a failed load also ends as `Loaded`.
    if (!texture()) Finish(TextureHelper::Instance()->LoadImageToTexture(path, mipmaps, format));
    return texture();
}

void TextureProviderStream::UnloadTexture() {
    // Must come before the base call, which drops the texture that the helper is given here.
    if (auto* helper = TextureHelper::InstanceIfExist()) helper->UnloadTexture(texture().get());
    TextureProvider::UnloadTexture();
}

/// The helper answers before it returns, so there is never a load key to cancel.
AsyncRoutine TextureProviderStream::StartLoading(const std::string& path, TextureFormat format,
                                                 bool mipmaps) {
    TextureHelper::Instance()->LoadImageToTextureAsync(
        path, [this](std::shared_ptr<Texture> loaded) { Finish(std::move(loaded)); }, mipmaps,
        format);
    return {};
}

std::shared_ptr<Texture> TextureProviderWWW::Load(const std::string& path, TextureFormat, bool) {
    // Neither starts a request nor stops a running one; the result is null until a background load
    // has succeeded.
    if (!isLoaded()) CustomDebug::LogError("Can't load at once from the web : " + path);
    return texture();
}

AsyncRoutine TextureProviderWWW::StartLoading(const std::string& path, TextureFormat, bool) {
    const auto request = std::make_shared<WebRequest>(path);
    return AsyncOperationExtension::StartRoutine(request, [this, request] {
        if (auto picture = request->DecodeTexture()) {
            Finish(std::move(picture));
            return;
        }
        CustomDebug::LogError("Can't download texture by url : " + request->url() + "\n" +
                              request->error());
        // `NotLoaded` lets the next `LoadAsync` send a new request; the waiting caller gets null.
        Finish(nullptr, TextureState::NotLoaded);
    });
}

}  // namespace vorl
