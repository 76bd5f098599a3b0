#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/assets/texture_provider.h"

namespace vorl {

enum class TextureDataSource { WWW = 1, Resources, StreamingAssets };

/// One provider for each path, for the whole game. An unloaded texture is freed once nobody else
/// points at it.
class TextureCache {
public:
    /// The source that a path is first asked from decides for good.
    static TextureProvider& GetProviderForPath(const std::string& path, TextureDataSource source);

    static std::shared_ptr<Texture> LoadTexture(const std::string& path, TextureDataSource source,
                                                TextureFormat format, bool mipmaps) {
        return GetProviderForPath(path, source).Load(path, format, mipmaps);
    }
    static void LoadTextureAsync(const std::string& path, TextureDataSource source,
                                 TextureFormat format, bool mipmaps, TextureCallback callback) {
        GetProviderForPath(path, source).LoadAsync(path, format, mipmaps, std::move(callback));
    }

    static void UnloadTexture(const std::string& path);
    static void UnloadTexture(const Texture* texture);

    static bool hasIncompleteDownloads();

    /// With every "2x" and "4x" replaced by the name of a sprite platform, such as "1x".
    static std::string PlatformPath(std::string_view path, std::string_view platform);
    /// The same for the toolkit's current platform.
    static std::string PlatformPath(std::string_view path);
};

}  // namespace vorl
