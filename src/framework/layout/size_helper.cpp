/*
 * Maps the screen to normalised pixels, divides those by the design resolution to get one factor
 * for width and one for height, and applies the factors to values. ScreenDimensions supplies the
 * normalised sides, KnownFactors keeps both ratios per game, and SizeHelper picks among them by
 * rule. RecalculatePosition chains the steps: factors first, then rounding.
 */
#include "framework/layout/size_helper.h"

#include <optional>

#include "engine/device/device.h"
#include "framework/layout/size_helper_settings.h"
#include "framework/toolkit/vexa_system.h"

namespace vorl {
namespace {

/// From here on a float has no fraction to round.
constexpr float kFirstWholeOnly = 1 << 23;

// Each is filled on its own from the design resolution of that moment; swapping the base sides
// later does not change a filled one.
struct KnownFactors {
    std::optional<float> height;
    std::optional<float> width;
};

float LongerSide() {
    const Vec2 screen = Device::current().screenSize;
    return std::max(screen.x, screen.y);
}

/// The length of the longer side on a retina platform.
float NormalisedLength() {
    using Screen = ScreenDimensions;
    return Screen::ANDROID_REFERENCE_SCREEN.x *
           (Screen::IsAndroidDeviceTall() ? Screen::ANDROID_DOWNSCALE_MULTIPLIER : 1);
}

/// Divides last, so that no side that should come out whole is cut to the pixel below.
int Normalise(double side) {
    // On retina, a 1920 by 1080 screen gives 2208 by 1242; elsewhere it gives half, 1104 by 621.
    // The fraction is cut: the longer side of a 2400 by 1080 screen comes to 2428.8 and so to
    // 2428.
    return static_cast<int>(side * NormalisedLength() * (vexaSystem::isRetina() ? 1 : 0.5) /
                            LongerSide());
}

/// A design resolution without an extent scales nothing.
float Ratio(int normalised, int designed) {
    return designed > 0 ? static_cast<float>(normalised) / static_cast<float>(designed) : 1;
}

Vec2 AxisFactors(SizeFactor type) {
    switch (type) {
        case SizeFactor::TwoFactor: return SizeHelper::Factors();
        case SizeFactor::MirrorTwoFactor:
            return {SizeHelper::HeightFactor(), SizeHelper::WidthFactor()};
        case SizeFactor::OnlyWidhtFactor: return {SizeHelper::WidthFactor(), 1};
        case SizeFactor::OnlyHeightFactor: return {1, SizeHelper::HeightFactor()};
        // One and the single-factor rules give both axes the same number.
        default: return Vec2(SizeHelper::RecalculateValue(1, type));
    }
}

}  // namespace

bool ScreenDimensions::IsAndroidDeviceTall() {
    const Vec2 screen = Device::current().screenSize;
    // 1920 by 1080 is not tall, as 1080 times 1.9 is 2052; 2400 by 1080 is.
    return std::min(screen.x, screen.y) * ANDROID_DOWNSCALE_RATIO <= LongerSide();
}

float ScreenDimensions::AndroidScreenMultiplier() {
    return NormalisedLength() / LongerSide();
}

int ScreenDimensions::Width() {
    return Normalise(Device::current().screenSize.x);
}

int ScreenDimensions::Height() {
    return Normalise(Device::current().screenSize.y);
}

float SizeHelper::HeightFactor() {
    auto& known = PerGame<KnownFactors>().height;
    if (!known)
        known = Ratio(ScreenDimensions::Height(), SizeHelperSettings::Instance()->baseHeight);
    return *known;
}

float SizeHelper::WidthFactor() {
    auto& known = PerGame<KnownFactors>().width;
    if (!known) known = Ratio(ScreenDimensions::Width(), SizeHelperSettings::Instance()->baseWidth);
    return *known;
}

float SizeHelper::MaxFactor() {
    return std::max(HeightFactor(), WidthFactor());
}

float SizeHelper::MinFactor() {
    return std::min(HeightFactor(), WidthFactor());
}

float SizeHelper::Factor() {
    return HeightFactor() / WidthFactor();
}

float SizeHelper::RoundFloat(float value, RoundFloatEnum roundPreference) {
    // DontRoundFloat falls outside this range too, so its -1 never becomes an exponent.
    if (roundPreference < RoundFloatEnum::RoundToInteger ||
        roundPreference > RoundFloatEnum::RoundTo4DiginAfterPoint) {
        return value;
    }
    const float shift = std::pow(10.0f, static_cast<float>(roundPreference));
    const float shifted = value * shift;
    // Two decimals take 3.14159 through 314.159 and 314 to 3.14. 100000 would shift to 10000000,
    // past the limit, and comes back untouched, as does NaN, which fails the comparison.
    return std::abs(shifted) < kFirstWholeOnly ? std::round(shifted) / shift : value;
}

Vec2 SizeHelper::RoundVector2(Vec2 vector, RoundFloatEnum roundPreference) {
    return {RoundFloat(vector.x, roundPreference), RoundFloat(vector.y, roundPreference)};
}

Vec3 SizeHelper::RoundVector3(Vec3 vector, RoundFloatEnum roundPreference) {
    return {RoundVector2(vector, roundPreference), RoundFloat(vector.z, roundPreference)};
}

Vec3 SizeHelper::RecalculateByFactor(Vec3 baseValue, SizeFactor type) {
    return baseValue * Vec3(AxisFactors(type), 1);
}

Vec3 SizeHelper::RecalculateByFit(Vec3 baseValue, Fit type, bool half) {
    const Vec2 screen = ScreenDimensions::Extent() * (half ? 0.5f : 1);
    // A fitted side is replaced, not scaled, so a factor applied to it before is lost.
    if (type == Fit::Width || type == Fit::Full) baseValue.x = screen.x;
    if (type == Fit::Height || type == Fit::Full) baseValue.y = screen.y;
    return baseValue;
}

Vec3 SizeHelper::RecalculatePosition(Vec3 position, SizeFactor type, RoundFloatEnum round) {
    // z passes the factors unscaled but is still rounded.
    return RoundVector3(RecalculateByFactor(position, type), round);
}

float SizeHelper::RecalculateValue(float value, SizeFactor type) {
    switch (type) {
        case SizeFactor::MaxFactor: return value * MaxFactor();
        case SizeFactor::MinFactor: return value * MinFactor();
        case SizeFactor::HeightFactor: return value * HeightFactor();
        case SizeFactor::WidthFactor: return value * WidthFactor();
        default: return value;
    }
}

}  // namespace vorl
