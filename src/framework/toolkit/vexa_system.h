#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorl {

struct vexaAssetPlatform {
    std::string name;
    float scale = 1;
};

struct vexaResourceTocEntry {
    std::string resourceGUID;
    std::string assetName;
    std::string assetGUID;
};

/// A small file, named after an identifier, that points at an asset.
struct vexaResource {
    /// The asset's resource path.
    std::string objectReference;

    static std::optional<vexaResource> Load(const std::string& path);
};

/// The toolkit's settings, and its choice among the variants of an asset.
struct vexaSystem {
    static constexpr std::string_view guidPrefix = "vexa/vexa_";
    static constexpr std::string_view assetName = "vexa/vexaSystem";
    static constexpr std::string_view assetFileName = "vexaSystem.asset";
    static constexpr std::string_view platform1X = "1x";
    static constexpr std::string_view platform2X = "2x";
    static constexpr std::string_view platform4X = "4x";
    /// A screen with a side of more pixels than this gets the finest assets.
    static constexpr int retinaTreshold = 1900;

    /// Empty leaves the choice to the screen's size.
    std::string usePlatform;
    bool autoDetectPlatform = false;
    std::vector<vexaAssetPlatform> assetPlatforms;
    std::vector<vexaResourceTocEntry> allResourceEntries;

    /// Never null: without a usable file it holds the defaults.
    static vexaSystem* inst();
    static vexaSystem* inst_NoCreate();

    /// Decided at the first call, for the whole game.
    static const std::string& currentPlatform();
    static bool isRetina() { return currentPlatform() == platform4X; }
    /// What a length that was authored for "2x" is multiplied by.
    static float retinaFactor() { return isRetina() ? 2 : 1; }
    static bool overrideBuildMaterial() { return false; }
    static const vexaAssetPlatform* GetAssetPlatform(std::string_view name);

    /// What `T::Load` gives for the asset: null when it is missing or of another type.
    template <class T>
    static auto LoadResourceByGUID(std::string_view guid) {
        return T::Load(PathOfResource(guid));
    }
    template <class T>
    static auto LoadResourceByName(std::string_view name) {
        return LoadResourceByGUID<T>(GuidOfResource(name));
    }

    /// The current platform's variant, or else the first; null when neither loads.
    template <class T>
    static auto LoadVariant(const std::vector<std::string>& platforms,
                            const std::vector<std::string>& guids) {
        auto variant = LoadResourceByGUID<T>(GuidOfVariant(platforms, guids));
        return variant || guids.empty() ? variant : LoadResourceByGUID<T>(guids.front());
    }

private:
    static std::optional<vexaSystem> Load();

    // Empty when there is none.
    static std::string PathOfResource(std::string_view guid);
    static std::string GuidOfResource(std::string_view name);
    static std::string GuidOfVariant(const std::vector<std::string>& platforms,
                                     const std::vector<std::string>& guids);
};

}  // namespace vorl
