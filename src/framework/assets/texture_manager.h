#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/resources/texture.h"

namespace vorl {

/// A picture that a loader owns until it is told to release it. Null is no picture.
using NativeTexture = const Texture*;

struct TextureInfo {
    bool exist = false;
    int width = 0;
    int height = 0;
};

/// A platform's own way of loading images.
class ITextureLoader {
public:
    /// Takes the handle that `LoadTextureAsync` gave, and that of the finished picture. It may be
    /// called from another thread, but not while a frame is being painted.
    using Callback = std::function<void(NativeTexture id, NativeTexture loaded)>;

    virtual ~ITextureLoader() = default;

    virtual void Init(Callback onLoad, Callback onFail) = 0;
    virtual TextureInfo GetInfo(const std::string& imagePath) = 0;
    virtual NativeTexture LoadTexture(const std::string& imagePath, bool doMipMaps) = 0;
    virtual NativeTexture LoadTextureAsync(const std::string& imagePath, bool doMipMaps) = 0;
    virtual void ReleaseTexture(NativeTexture handle) = 0;
    virtual void Deinit() = 0;
};

/// Loads atlas images: through the registered loader, else as `AssetStreaming` files.
class TextureManager {
public:
    /// Null is ignored.
    static void RegisterLoader(std::shared_ptr<ITextureLoader> newLoader);
    static void Initialize();

    /// Never null: what cannot be loaded is a black texture of 4 by 4 pixels.
    static std::shared_ptr<Texture> LoadTexture(const std::string& imagePath, bool doMipMaps);
    /// Never null: a black placeholder, which becomes the picture once that has been read.
    static std::shared_ptr<Texture> LoadTextureAsync(const std::string& imagePath, bool doMipMaps,
                                                     int preloadWidth, int preloadHeight);
    /// Calls off its background load and releases the loader's picture; the texture itself stays.
    static void UnloadTexture(const std::shared_ptr<Texture>& texture);

    static void OnTextureLoad(NativeTexture id, NativeTexture loaded);
    static void OnTextureFail(NativeTexture id, NativeTexture loaded);

    /// For tools: any file of this machine, or null.
    static std::shared_ptr<Texture> LoadTextureEditor(const std::string& imagePath, bool doMipMaps);
};

/// This platform has no loader of its own.
class NativeTextureManager {
public:
    /// Finds no image.
    class NativeTextureLoader : public ITextureLoader {
    public:
        void Init(Callback onLoad, Callback onFail) override;
        TextureInfo GetInfo(const std::string&) override { return {}; }
        NativeTexture LoadTexture(const std::string&, bool) override { return nullptr; }
        NativeTexture LoadTextureAsync(const std::string&, bool) override { return nullptr; }
        void ReleaseTexture(NativeTexture) override {}
        void Deinit() override { Init({}, {}); }

        // For the platform to call; they pass on to what `Init` was given.
        static void OnTextureLoad(NativeTexture id, NativeTexture loaded);
        static void OnTextureFail(NativeTexture id, NativeTexture loaded);
    };

    /// Where a platform that has a loader registers it.
    static void RuntimeInitialize() {}
};

}  // namespace vorl
