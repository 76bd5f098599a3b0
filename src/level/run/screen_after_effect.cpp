#include "level/run/screen_after_effect.h"

#include "engine/core/random.h"
#include "engine/render/draw_list.h"
#include "engine/resources/resources.h"
#include "level/run/game_controller.h"

namespace vorl {
namespace {

constexpr std::string_view kLavaHeight = "_lavaHeight";
constexpr std::string_view kLavaColor = "_lavaColor";

// Lengths are sprite pixels, so that the lava is as coarse as the rest of the picture.

constexpr Color kMolten = Color::FromHex(0xff4a12);
constexpr Color kDeep = Color::FromHex(0xb0140a);
constexpr Color kWhiteHot = Color::FromHex(0xffe9a0);
constexpr Color kIce = Color::FromHex(0x93c0cc);
constexpr Color kDeepIce = Color::FromHex(0x536c73);
/// How much of the run's pulsing lava colour the crest and the melt take on.
constexpr float kCrestPulse = 0.35f;
constexpr float kMeltPulse = 0.08f;

constexpr float kColumnWidth = 2;
/// The waves stay within this of the lava line.
constexpr float kSwell = 3;

/// The layers under the waves, each cooler and clearer than the one above.
struct Band {
    float depth;
    float heat;
    float alpha;
};
constexpr Band kBands[] = {{1, 1, 1}, {2, 0.6f, 0.95f}, {3, 0.25f, 0.65f}, {5, 0.1f, 0.3f}};
constexpr float kMeltTop = 16;
constexpr float kMeltAlpha = 0.56f;
constexpr float kMeltStripe = 12;
constexpr float kCoolingDepth = 110;

constexpr float kGlowHeights[] = {4, 8, 12, 16};
constexpr float kGlowAlpha = 0.045f;

constexpr int kBubbles = 26;
/// A bubble rises from this deep, and flies on as a spark to this height.
constexpr float kBubbleDepth = 70;
constexpr float kSparkHeight = 16;

/// Paints one frame of lava, in a space whose y is 0 on the lava line.
class LavaPainter {
public:
    /// `pixel` is a sprite pixel's size on the screen.
    LavaPainter(DrawList& list, const Material& material, Vec2 screenSize, float pixel, bool frozen)
        : list_(list), width_(screenSize.x / pixel) {
        const float lineY = std::round(material.GetFloat(kLavaHeight) * screenSize.y);
        pose_ = {.position = {0, lineY}, .scale = Vec2(pixel)};
        depth_ = lineY / pixel;

        const Color pulse = material.GetColor(kLavaColor);
        melt_ = Lerp(frozen ? kIce : kMolten, pulse, kMeltPulse);
        deep_ = frozen ? kDeepIce : kDeep;
        crest_ = Lerp(frozen ? kWhite : kWhiteHot, pulse, kCrestPulse);
        time_ = frozen ? 0 : static_cast<float>(Time::now());
    }

    /// Added to the picture, so that what has gone under glows instead of fading.
    void PaintMelt() const {
        list_.setBlend(BlendMode::Additive);
        for (int stripe = 0; kMeltTop + static_cast<float>(stripe) * kMeltStripe < depth_;
             ++stripe) {
            const float top = kMeltTop + static_cast<float>(stripe) * kMeltStripe;
            const Color color = Lerp(melt_, deep_, Clamp01((top - kMeltTop) / kCoolingDepth));
            Fill({0, -top - kMeltStripe, width_, kMeltStripe}, color.WithAlpha(kMeltAlpha));
        }
        for (int column = 0; column < columns(); ++column) {
            const float x = static_cast<float>(column) * kColumnWidth;
            const float top = WaveAt(x);
            Fill({x, -kMeltTop, kColumnWidth, top + kMeltTop}, melt_.WithAlpha(kMeltAlpha));
            for (const float glow : kGlowHeights) {
                Fill({x, top, kColumnWidth, glow}, melt_.WithAlpha(kGlowAlpha));
            }
        }
        list_.setBlend(BlendMode::Alpha);
    }

    void PaintCrest() const {
        for (int column = 0; column < columns(); ++column) {
            const float x = static_cast<float>(column) * kColumnWidth;
            float top = WaveAt(x);
            for (const Band& band : kBands) {
                top -= band.depth;
                Fill({x, top, kColumnWidth, band.depth},
                     Lerp(melt_, crest_, band.heat).WithAlpha(band.alpha));
            }
        }
    }

    void PaintBubbles() const {
        for (int bubble = 0; bubble < kBubbles; ++bubble) {
            RandomStream traits(bubble);
            const float life = time_ / traits.Range(1.8f, 3.6f) + traits.Value();
            const float age = life - std::floor(life);
            // Each life starts in a new place.
            RandomStream place(bubble + kBubbles * static_cast<std::uint64_t>(life + 1));
            const float x = place.Value() * width_ + 2 * std::sin(life * 9);
            const float y = glm::mix(-kBubbleDepth, kSparkHeight, age);
            const float size = y < 0 && bubble % 3 == 0 ? 2 : 1;
            const float alpha = y < 0 ? 0.8f * age : 1 - y / kSparkHeight;
            Fill({std::round(x), std::round(y), size, size}, crest_.WithAlpha(alpha));
        }
    }

private:
    int columns() const { return static_cast<int>(std::ceil(width_ / kColumnWidth)); }

    /// Two waves that run against each other.
    float WaveAt(float x) const {
        const float roll = std::sin(x * 0.085f + time_ * 2.1f);
        const float ripple = std::sin(x * 0.21f - time_ * 3.3f);
        return std::round(kSwell * (0.6f * roll + 0.4f * ripple));
    }

    void Fill(const Rect& area, Color color) const {
        list_.AddQuad(white_.texture, pose_, area, white_.uv, color);
    }

    DrawList& list_;
    const Sprite& white_ = *Resources::white();
    Pose pose_;
    float width_;
    float depth_ = 0;
    float time_ = 0;
    Color melt_;
    Color deep_;
    Color crest_;
};

}  // namespace

std::optional<float> ScreenAfterEffect::LavaLine() const {
    const GameController* run = gc();
    if (!run || !run->lava->activeInHierarchy()) return std::nullopt;

    // Between steps, as the maze is drawn; `lavaHeight` would make the line shiver against it.
    const float height = run->lava->drawnPose().position.y - object().drawnPose().position.y;
    const float cameraSize = object().Get<Camera>().orthographicSize;
    const float line = (height + cameraSize) / (2 * cameraSize);
    if (line <= 0) return std::nullopt;
    return std::min(line, 1.0f);
}

void ScreenAfterEffect::Draw(DrawList& list, Vec2 screenSize) const {
    const std::optional<float> line = LavaLine();
    if (!line) return;
    const GameController& run = *gc();
    material->SetFloat(kLavaHeight, *line);
    material->SetColor(kLavaColor, run.lavaColor());

    const float pixel =
        screenSize.y / (2 * object().Get<Camera>().orthographicSize * kPixelsPerUnit);
    const LavaPainter painter(list, *material, screenSize, pixel,
                              run.IsPowerupActive(Powerup::Freeze));
    painter.PaintMelt();
    painter.PaintCrest();
    painter.PaintBubbles();
}

}  // namespace vorl
