#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/resources/texture.h"
#include "framework/core/delegate.h"
#include "framework/core/singleton_behaviour.h"

namespace vorl {

/// What a loader is asked for. Every texture here has four bytes a pixel and, being pixel art, no
/// mipmaps, so the format only decides whether colours are premultiplied.
enum class TextureFormat { Alpha8, RGB24, RGBA32, ARGB32, RGB565 };

/// Gets null when the load has failed.
using TextureCallback = Delegate<std::shared_ptr<Texture>>;

/// Decodes image files, by any address that a `WebRequest` takes.
class TextureHelper : public SingletonBehaviour<TextureHelper> {
public:
    /// A native loader's pixel formats.
    enum class Format { Format_RGBA32 = 0, Format_RGB16 = 8, Format_A8 = 16 };

    struct AsyncRequest {
        TextureCallback callback;
        bool doMipMaps = false;
        TextureFormat textureFormat = TextureFormat::RGBA32;
        std::string path;
    };

    /// The one on the scene, else a new one there.
    static TextureHelper* Instance();
    static Format TextureFormatToInternal(TextureFormat format);

    /// What a native loader has yet to answer, by load key. The built-in load leaves it empty.
    std::map<std::string, AsyncRequest> requests;

    /// Null when the file cannot be read or is not a picture. RGBA32 and ARGB32 are premultiplied.
    std::shared_ptr<Texture> LoadImageToTexture(const std::string& imagePath, bool doMipMaps,
                                                TextureFormat curFormat);
    /// Calls back before it returns, so the load key that it returns is empty.
    std::string LoadImageToTextureAsync(const std::string& imagePath,
                                        const TextureCallback& callback, bool doMipMaps,
                                        TextureFormat curFormat);
    void CancelLoadAsync(const std::string& loadKey) { requests.erase(loadKey); }
    /// There is nothing to release: a texture goes with the last pointer to it.
    void UnloadTexture(const Texture* /*texture*/) {}

    /// A native loader's completion message. No texture can be made from its handle here, so the
    /// request's callback gets null.
    void Native_AsyncLoadCallback(std::string_view loadResultJson);
};

}  // namespace vorl
