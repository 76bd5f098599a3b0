#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "framework/core/scriptable_singleton.h"

namespace vorl {

class Texture;
class vexaSpriteFromTexture;

struct SplashInfo {
    std::string splashName;
    int width = 0;
    int height = 0;

    int longSide() const { return std::max(width, height); }
    int shortSide() const { return std::min(width, height); }
    /// 1 or more, whichever way up the picture is.
    float AspectRatio() const {
        return static_cast<float>(longSide()) / static_cast<float>(std::max(shortSide(), 1));
    }

    static constexpr auto Fields() {
        return std::tuple{Field("splashName", &SplashInfo::splashName),
                          Field("width", &SplashInfo::width), Field("height", &SplashInfo::height)};
    }
};

struct NativeSplashSettings : ScriptableSingleton<NativeSplashSettings> {
    std::vector<std::string> splashNames;
    bool additionalScreens = false;
    std::vector<SplashInfo> splashInfos;

    static constexpr auto Fields() {
        using S = NativeSplashSettings;
        return std::tuple{Field("splashNames", &S::splashNames),
                          Field("additionalScreens", &S::additionalScreens),
                          Field("splashInfos", &S::splashInfos)};
    }
};

/// Chooses among loader pictures. From an empty list there is nothing to choose.
class NativeSplashManager {
public:
    struct SplashData {
        std::shared_ptr<Texture> texture;
        bool needRotate = false;
        float pixelsPerMeter = 1;
        Vec2 newResolution{0};
    };

    /// The settings' best picture for the screen, scaled to cover it; nothing when it cannot be
    /// loaded.
    static std::optional<SplashData> GetSplashData(bool isUseLandscapeOrientation);

    /// The nearest in size of those with the screen's aspect, else the nearest in aspect. It sorts
    /// the list by aspect.
    static std::optional<SplashInfo> GetBestFitSplashScreen(int screenWidth, int screenHeight,
                                                            std::span<SplashInfo> infos);
    /// The smallest or the largest, where only a picture that is so on both sides counts.
    static std::optional<SplashInfo> GetBoundaryInfo(bool isGetMin,
                                                     std::span<const SplashInfo> infos);
    static float CompareAspectRatio(float screenAspectRation, const SplashInfo& info);

    /// Frees the picture that the sprite shows. The sprite may be null.
    static void UnloadTexture(vexaSpriteFromTexture* sprite);
};

}  // namespace vorl
