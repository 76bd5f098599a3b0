/*
 * Chooses the loader picture that suits the screen, loads it, and computes how far to scale it.
 * GetSplashData hands the settings' own list to GetBestFitSplashScreen, which reorders it in
 * place, and then builds the file's path from the size it gets back. UnloadTexture is the
 * counterpart for when the sprite is done with its picture.
 */
#include "services/native/native_splash_manager.h"

#include <cmath>
#include <limits>

#include "engine/device/device.h"
#include "framework/assets/texture_helper.h"
#include "framework/core/custom_debug.h"
#include "framework/core/path_utils.h"
#include "framework/toolkit/sprite.h"

namespace vorl {

std::optional<NativeSplashManager::SplashData> NativeSplashManager::GetSplashData(
    bool /*isUseLandscapeOrientation*/) {
    const Vec2 screen = Device::current().screenSize;
    const auto info = GetBestFitSplashScreen(static_cast<int>(screen.x), static_cast<int>(screen.y),
                                             NativeSplashSettings::Instance()->splashInfos);
    if (!info) return std::nullopt;

    // The file is found by its size alone, such as loader_1080x1920. The splash's name serves only
    // the log.
    const std::string file = PathUtils::GetStreamingAssetsPNG(
        fmt::format("Textures/Loader/loader_{}x{}", info->width, info->height));
    auto texture = TextureHelper::Instance()->LoadImageToTexture(
        PathUtils::AppendWWWFilePrefix(file), false, TextureFormat::RGB24);
    if (!texture) return std::nullopt;

    const Vec2 size{texture->width(), texture->height()};
    // The smaller ratio makes the picture cover the screen. For 1080x1920 on 540x1200 the ratios
    // are 2 and 1.6, so the new size is 675x1200. Dividing by 2 would give 540x960 and leave a
    // gap.
    const float scale = std::min(size.x / screen.x, size.y / screen.y);
    return SplashData{
        .texture = std::move(texture), .pixelsPerMeter = scale, .newResolution = size / scale};
}

std::optional<SplashInfo> NativeSplashManager::GetBestFitSplashScreen(int screenWidth,
                                                                      int screenHeight,
                                                                      std::span<SplashInfo> infos) {
    if (infos.empty()) return std::nullopt;
    // Treating the screen as a picture applies the same long and short sides to both, so 1920x1080
    // and 1080x1920 fit equally well.
    const SplashInfo screen{"", screenWidth, screenHeight};
    const float aspect = screen.AspectRatio();
    std::ranges::sort(
        infos, {}, [aspect](const SplashInfo& info) { return CompareAspectRatio(aspect, info); });

    // When no aspect matches, each entry scores the maximum and min_element returns the first,
    // which the sort has made the nearest in aspect. Without the sort that fallback would be
    // arbitrary.
    const SplashInfo& best = *std::ranges::min_element(infos, {}, [&](const SplashInfo& info) {
        if (!Approximately(aspect, info.AspectRatio())) return std::numeric_limits<int>::max();
        // For a 1080x1920 screen, 1242x2208 scores 288 + 162 = 450 and 720x1280 scores 640 + 360 =
        // 1000, so the first wins.
        return std::abs(screen.longSide() - info.longSide()) +
               std::abs(screen.shortSide() - info.shortSide());
    });
    CustomDebug::LogFormat("Loaded splash: {} : {}x{}", best.splashName, screenWidth, screenHeight);
    return best;
}

std::optional<SplashInfo> NativeSplashManager::GetBoundaryInfo(bool isGetMin,
                                                               std::span<const SplashInfo> infos) {
    const auto smaller = [](const SplashInfo& a, const SplashInfo& b) {
        return a.width < b.width && a.height < b.height;
    };
    std::optional<SplashInfo> choice;
    for (const SplashInfo& info : infos) {
        // Between 200x200 and 100x300 neither is smaller on both sides, so whichever comes first
        // in the list stays.
        if (!choice || (isGetMin ? smaller(info, *choice) : smaller(*choice, info))) choice = info;
    }
    return choice;
}

float NativeSplashManager::CompareAspectRatio(float screenAspectRation, const SplashInfo& info) {
    return std::abs(screenAspectRation - info.AspectRatio());
}

void NativeSplashManager::UnloadTexture(vexaSpriteFromTexture* sprite) {
    if (!sprite) return;
    sprite->Clear();
    // Must come before the reset below, after which get() would give null. Without a helper the
    // sprite still lets go of its texture.
    if (auto* helper = TextureHelper::InstanceIfExist())
        helper->UnloadTexture(sprite->texture.get());
    sprite->texture = nullptr;
}

}  // namespace vorl
