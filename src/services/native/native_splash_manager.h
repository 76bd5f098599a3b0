#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string>

namespace vorl {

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
};

/// Chooses among loader pictures. From an empty list there is nothing to choose.
class NativeSplashManager {
public:
    /// The nearest in size of those with the screen's aspect, else the nearest in aspect. It sorts
    /// the list by aspect.
    static std::optional<SplashInfo> GetBestFitSplashScreen(int screenWidth, int screenHeight,
                                                            std::span<SplashInfo> infos);
    /// The smallest or the largest, where only a picture that is so on both sides counts.
    static std::optional<SplashInfo> GetBoundaryInfo(bool isGetMin,
                                                     std::span<const SplashInfo> infos);
    static float CompareAspectRatio(float screenAspectRation, const SplashInfo& info);
};

}  // namespace vorl
