/*
 * Keeps a map from path to texture provider, one map per game, and passes unload and progress
 * questions on to the providers in it. A provider is made when its path is first asked for and
 * stays in the map after its texture is unloaded.
 */
#include "framework/assets/texture_cache.h"

#include <algorithm>
#include <map>

#include "engine/core/per_game.h"
#include "framework/core/string_ext.h"
#include "framework/toolkit/vexa_system.h"

namespace vorl {
namespace {

using Providers = std::map<std::string, std::unique_ptr<TextureProvider>>;

std::unique_ptr<TextureProvider> MakeProvider(const std::string& path, TextureDataSource source) {
    switch (source) {
        case TextureDataSource::WWW: return std::make_unique<TextureProviderWWW>(path);
        case TextureDataSource::Resources: return std::make_unique<TextureProviderResources>(path);
        default: return std::make_unique<TextureProviderStream>(path);
    }
}

}  // namespace

TextureProvider& TextureCache::GetProviderForPath(const std::string& path,
                                                  TextureDataSource source) {
    // A new path gets an empty slot here, which is filled at once. For a known path `source` is
    // not looked at.
    auto& provider = PerGame<Providers>()[path];
    if (!provider) provider = MakeProvider(path, source);
    return *provider;
}

void TextureCache::UnloadTexture(const std::string& path) {
    // Searched with `find`, so that unloading an unknown path does not add a slot without a
    // provider.
    const auto& providers = PerGame<Providers>();
    if (const auto found = providers.find(path); found != providers.end()) {
        found->second->UnloadTexture();
    }
}

void TextureCache::UnloadTexture(const Texture* texture) {
    if (!texture) return;
    // Goes through all providers, since the map is not ordered by texture and more than one may
    // hold this one.
    for (const auto& [path, provider] : PerGame<Providers>()) {
        if (provider->texture().get() == texture) provider->UnloadTexture();
    }
}

bool TextureCache::hasIncompleteDownloads() {
    return std::ranges::any_of(PerGame<Providers>(),
                               [](const auto& entry) { return entry.second->inProgress(); });
}

std::string TextureCache::PlatformPath(std::string_view path, std::string_view platform) {
    // The second pass works on the result of the first: with "1x", "ui/2x/a4x" becomes "ui/1x/a4x"
    // and then "ui/1x/a1x".
    return ReplaceAll(ReplaceAll(path, "2x", platform), "4x", platform);
}

std::string TextureCache::PlatformPath(std::string_view path) {
    return PlatformPath(path, vexaSystem::currentPlatform());
}

}  // namespace vorl
