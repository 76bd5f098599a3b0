#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/software/pixel_rule.h"
#include "engine/render/software/span_blend.h"

namespace vorl {

/// Blends colours over runs of pixels, each run the quickest way that gives the rule's bytes. What
/// it learns of a colour serves every later run of it, in any batch.
class RunBlender {
public:
    /// Blends the colour over the run by the rule: as a whole once the run is long enough.
    void Blend(std::span<Pixel> run, Lanes color, BlendMode rule) {
        if (const SpanBlend* blend = BlendFor(color, rule, run.size())) {
            blend->Paint(run);
            return;
        }
        for (Pixel& pixel : run) pixel = Mix(pixel, color, rule);
    }

    /// The same for a row of a shape without a texture, which is mostly long: without a vector
    /// unit, through a table of what the colour makes of each byte.
    void Flood(std::span<Pixel> run, Lanes color, BlendMode rule);

    /// The blend that paints a run of `length` pixels of the colour, which will be painted `times`
    /// over; none where one pixel at a time is quicker. A colour is learned once it has been
    /// blended over enough pixels, in however many runs, and is blended as a whole in shorter runs
    /// after that.
    const SpanBlend* BlendFor(Lanes color, BlendMode rule, std::size_t length,
                              std::size_t times = 1) {
        if (!SpanBlend::kFourAtATime || length < kShortestLearnedRun) return nullptr;
        return Learned(color, rule, length, times);
    }

private:
    /// A learned colour's whole numbers pay from runs this long; a shorter run neither uses nor
    /// counts towards them.
    static constexpr std::size_t kShortestLearnedRun = 2;

    struct Blending {
        SpanBlend blend;
        BlendMode rule;
        std::size_t pixels = 0;
        bool learned = false;
    };

    const SpanBlend* Learned(Lanes color, BlendMode rule, std::size_t length, std::size_t times);
    Blending& BlendingOf(Lanes color, BlendMode rule);

    /// The last few colours blended over runs, learned once they have covered enough pixels.
    std::vector<Blending> blendings_;
    std::size_t recent_ = 0;
    std::size_t replaced_ = 0;
    /// The tables of the last colour flooded, where there is no vector unit.
    std::optional<ChannelTables> flat_;
    Lanes flatColor_ = Lanes{} - 1;
    BlendMode flatRule_ = BlendMode::Alpha;
};

}  // namespace vorl
