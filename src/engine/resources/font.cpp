#include "engine/resources/font.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/utf8.h"
#include "engine/resources/stroke_widening.h"

namespace vorl {
namespace {

/// Below a half, so that a size halfway between two scales takes the smaller.
constexpr float kRoundingPoint = 0.45f;
/// How much nearer to the em, as a logarithm, a finer design must come to be chosen over a
/// coarser one, whose texels are larger and so whose strokes are as bold as the alphabets'.
constexpr float kWorthOfDetail = 0.05f;
/// A glyph drawn larger than its em comes this many times worse than one drawn as much smaller,
/// as it closes on its neighbours.
constexpr float kOvergrowth = 2;
/// The most that a glyph which fills its em may outgrow it by.
constexpr float kFullness = 1.02f;

}  // namespace

Glyph::Drawn Glyph::DrawnAt(float pixelsPerEm) const {
    if (!(pixelsPerEm > 0)) return {this};
    const auto draw = [&](const Glyph& design) {
        const int scale =
            std::max(1, static_cast<int>(pixelsPerEm / design.texelsPerEm + kRoundingPoint));
        return Drawn{&design, scale, static_cast<float>(scale) * design.texelsPerEm / pixelsPerEm};
    };
    // The design that comes nearest to `aim` times the em.
    const auto nearest = [&](float aim) {
        // Glyphs drawn at several sizes fill their em, so they keep to it while one of them fits.
        const bool keepToEm =
            !designs.empty() && (draw(*this).ratio <= kFullness * aim ||
                                 std::ranges::any_of(designs, [&](const Glyph& design) {
                                     return draw(design).ratio <= kFullness * aim;
                                 }));
        const auto miss = [&](const Drawn& drawn) {
            const float ratio = drawn.ratio / aim;
            if (keepToEm && ratio > kFullness) return std::numeric_limits<float>::infinity();
            const float log = std::log(ratio);
            return log > 0 ? kOvergrowth * log : -log;
        };
        // The designs come from the coarsest up; a finer one must come nearer by some way.
        Drawn best = draw(*this);
        float bestMiss = miss(best);
        for (const Glyph& design : designs) {
            const Drawn drawn = draw(design);
            if (const float next = miss(drawn); next < bestMiss - kWorthOfDetail) {
                best = drawn;
                bestMiss = next;
            }
        }
        return best;
    };
    const Drawn drawn = nearest(1);
    // Drawn one screen pixel to the texel, or from a design too small to have its level strokes
    // widened, its level strokes are one texel wide. Where the letters beside it outgrow the em,
    // theirs are wider, so it aims at the letters' em instead, to stand as high and as bold.
    const bool widened =
        drawn.scale > 1 && drawn.design->texelsPerEm >= kLeastForBoldLevelStrokesDrawnLarge;
    if (designs.empty() || widened) return drawn;
    const float lettersRatio = Glyph{}.DrawnAt(pixelsPerEm).ratio;
    return lettersRatio > 1 ? nearest(lettersRatio) : drawn;
}

const Glyph& Font::GetGlyph(char32_t code) const {
    if (const auto found = glyphs.find(code); found != glyphs.end()) return found->second;

    Console::Report(fmt::format("Missing glyph: U+{:04X} {}", static_cast<std::uint32_t>(code),
                                EncodeUtf8({&code, 1})));
    static const Glyph kNothing;
    const auto substitute = glyphs.find(U'?');
    return substitute != glyphs.end() ? substitute->second : kNothing;
}

}  // namespace vorl
