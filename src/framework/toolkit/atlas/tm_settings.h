/*
 * Describes the device platforms that have their own atlases, and the project-wide settings that
 * decide which variant is looked up and how it is loaded. The manager joins a collection's
 * identifier with a platform's postfix to find its file, trying the chosen platform first and then
 * the list. `Fields` pairs the members with their names.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/scriptable_singleton.h"

namespace vorl {

/// A class of devices that has atlases of its own. Only the identifier tells two apart.
struct tmPlatform {
    std::string name;
    /// Ends the file names of its collections.
    std::string postfix;
    float scale = 1;
    std::string guid;

    bool operator==(const tmPlatform& other) const { return guid == other.guid; }
    // Hashes only what `operator==` compares, so equal platforms have equal hashes.
    std::size_t GetHashCode() const { return std::hash<std::string>()(guid); }

    static constexpr auto Fields() {
        return std::tuple{Field("name", &tmPlatform::name), Field("postfix", &tmPlatform::postfix),
                          Field("scale", &tmPlatform::scale), Field("guid", &tmPlatform::guid)};
    }
};

struct tmSettings : ScriptableSingleton<tmSettings> {
    static constexpr std::string_view ResourceFolder = "tmResources/";
    // Ends in `ResourceFolder`; the two must be changed together.
    static constexpr std::string_view AssetsFolder = "Assets/Resources/tmResources/";
    static constexpr std::string_view ResourceLinkPrefix = "tm";

    // The order counts: when the wanted platform has no file, the first one here that has it is
    // used.
    std::vector<tmPlatform> texturePlatforms;
    // Read at lookup, so a change does not affect collections that render objects already hold.
    tmPlatform currentPlatform;
    tmPlatform lightmapPlatform;
    bool batching = true;
    /// Otherwise an atlas loads in the background, and its users show nothing meanwhile.
    bool isImmediateTextureLoadEnabled = true;
    // When off, `PreloadAtlases` returns before it looks up any collection.
    bool isAtlasesPreloadEnabled = false;
    bool isAtlasesUnloadEnabled = true;

    // For the tools that pack atlases.
    tmPlatform targetPlatform;
    tmPlatform defaultPlatform;
    bool autoRebuild = false;
    bool forceStaticGeometry = false;
    bool rebuildMesh = false;

    static constexpr auto Fields() {
        using S = tmSettings;
        return std::tuple{Field("texturePlatforms", &S::texturePlatforms),
                          Field("currentPlatform", &S::currentPlatform),
                          Field("lightmapPlatform", &S::lightmapPlatform),
                          Field("batching", &S::batching),
                          Field("isImmediateTextureLoadEnabled", &S::isImmediateTextureLoadEnabled),
                          Field("isAtlasesPreloadEnabled", &S::isAtlasesPreloadEnabled),
                          Field("isAtlasesUnloadEnabled", &S::isAtlasesUnloadEnabled),
                          Field("targetPlatform", &S::targetPlatform),
                          Field("defaultPlatform", &S::defaultPlatform),
                          Field("autoRebuild", &S::autoRebuild),
                          Field("forceStaticGeometry", &S::forceStaticGeometry),
                          Field("rebuildMesh", &S::rebuildMesh)};
    }
};

}  // namespace vorl
