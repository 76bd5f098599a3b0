#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace vorl {

class BoxCollider;
class Camera;
class ColorQuad;
class GradientQuad;
class ParticleSystem;
class vexaBaseSprite;
class vexaSlicedSprite;
class vexaSpriteFromTexture;
class vexaTextMesh;
class vexaUIMask;

/// Which factors scale a value. `TwoFactor` gives each axis its own, `MirrorTwoFactor` the other's.
enum class SizeFactor {
    One,
    MaxFactor,
    MinFactor,
    TwoFactor,
    HeightFactor,
    WidthFactor,
    MirrorTwoFactor,
    OnlyWidhtFactor,
    OnlyHeightFactor,
};

/// Which sides take the screen's length.
enum class Fit { DontFit, Height, Width, Full };

/// The value is the number of decimals kept.
enum class RoundFloatEnum {
    DontRoundFloat = -1,
    RoundToInteger,
    RoundTo1DiginAfterPoint,
    RoundTo2DiginAfterPoint,
    RoundTo3DiginAfterPoint,
    RoundTo4DiginAfterPoint,
};

/// The screen in normalised pixels, in which its longer side is the same on every device.
class ScreenDimensions {
public:
    static constexpr Vec2 ANDROID_REFERENCE_SCREEN{2208, 1242};
    /// From this aspect on a screen is tall, and gets more normalised pixels.
    static constexpr float ANDROID_DOWNSCALE_RATIO = 1.9f;
    static constexpr float ANDROID_DOWNSCALE_MULTIPLIER = 1.1f;

    static constexpr int IPHONE_6_HEIGHT = 1334;
    static constexpr int IPHONE_6_PLUS_HEIGHT = 1920;
    static constexpr int IPHONE_X_HEIGHT = 2436;
    static constexpr int IPAD_PRO_HEIGHT = 2732;

    static bool IsAndroidDeviceTall();
    /// Normalised pixels to one of the screen's, on a retina platform.
    static float AndroidScreenMultiplier();

    static int Width();
    static int Height();
    static Vec2 Extent() { return {Width(), Height()}; }
};

/// The spacing of a grid's cells.
class Grid : public Component {
public:
    float cellWidth = 0;
    float cellHeight = 0;
};

/// Adapts what was designed for the resolution in `SizeHelperSettings` to this screen.
class SizeHelper {
public:
    // The normalised screen over the design resolution. Each is fixed at its first use.
    static float HeightFactor();
    static float WidthFactor();
    static float MaxFactor();
    static float MinFactor();
    /// The height's over the width's.
    static float Factor();
    static Vec2 Factors() { return {WidthFactor(), HeightFactor()}; }

    // Halves go away from zero.
    static float RoundFloat(float value, RoundFloatEnum roundPreference);
    static Vec2 RoundVector2(Vec2 vector, RoundFloatEnum roundPreference);
    static Vec3 RoundVector3(Vec3 vector, RoundFloatEnum roundPreference);

    // Neither factors nor fitting change z.
    static Vec3 RecalculateByFactor(Vec3 baseValue, SizeFactor type);
    static Vec3 RecalculateByFit(Vec3 baseValue, Fit type, bool half);
    static Vec3 RecalculatePosition(Vec3 position, SizeFactor type, RoundFloatEnum round);
    /// A rule that treats the axes differently leaves the value as it is.
    static float RecalculateValue(float value, SizeFactor type);

    // These adapt their target in place, and do nothing without one.
    static void RecalculatePosition(SceneObject* transform, SizeFactor type, RoundFloatEnum round);
    static void RecalculateScale(SceneObject* transform, SizeFactor type, RoundFloatEnum round);
    static void RecalculateFOV(Camera* camera, SizeFactor type, RoundFloatEnum round);
    static void RecalculateMask(vexaUIMask* mask, SizeFactor type, RoundFloatEnum round);
    static void RecalculateGrid(Grid* grid, SizeFactor type, RoundFloatEnum round);
    static void RecalculateCollider(BoxCollider* collider, SizeFactor type, Fit fit,
                                    RoundFloatEnum round);
    static void RecalculateSizeParticleSystem(ParticleSystem* system, SizeFactor type,
                                              RoundFloatEnum round);
    static void RecalculateSizeColorQuad(ColorQuad* quad, SizeFactor type, RoundFloatEnum round);
    static void RecalculateSizeGradientQuad(GradientQuad* quad, SizeFactor type,
                                            RoundFloatEnum round);
    /// Fitting sets the scale to half the screen, which a sprite two units across then fills.
    static void RecalculateSizeSprite(vexaBaseSprite* sprite, SizeFactor type, Fit fit,
                                      RoundFloatEnum round);
    static void RecalculateSizeSlicedSprite(vexaSlicedSprite* sprite, SizeFactor type,
                                            RoundFloatEnum round);
    static void RecalculateSizeSpriteFromTexture(vexaSpriteFromTexture* source, SizeFactor type,
                                                 Fit fit, RoundFloatEnum round);
    static void RecalculateSizeText(vexaTextMesh* label, SizeFactor type, RoundFloatEnum round);
};

}  // namespace vorl
