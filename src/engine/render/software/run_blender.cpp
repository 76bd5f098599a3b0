#include "engine/render/software/run_blender.h"

#include <cstring>

namespace vorl {
namespace {

/// A colour not yet learned is blended as a whole from runs this long: shorter ones are quicker one
/// pixel at a time.
constexpr std::size_t kLongRun = 4;
/// Learning costs about as much as blending a few hundred pixels, so a colour is learned once it
/// has covered this many.
constexpr std::size_t kLearnedRun = 256;
/// A batch's runs take turns with a few colours at most, so the last few are kept.
constexpr std::size_t kLearnedKnown = 16;

Pixel Look(const ChannelTables& tables, Pixel pixel) {
    return {tables[0][pixel.r], tables[1][pixel.g], tables[2][pixel.b], 255};
}

}  // namespace

void RunBlender::Flood(std::span<Pixel> run, Lanes color, BlendMode rule) {
    if constexpr (SpanBlend::kFourAtATime) {
        Blend(run, color, rule);
    } else {
        if (!flat_ || flatRule_ != rule || !AllOf(flatColor_ == color)) {
            flat_ = SpanBlend(color, rule).Tables();
            flatColor_ = color;
            flatRule_ = rule;
        }
        for (Pixel& pixel : run) pixel = Look(*flat_, pixel);
    }
}

const SpanBlend* RunBlender::Learned(Lanes color, BlendMode rule, std::size_t length,
                                     std::size_t times) {
    Blending& blending = BlendingOf(color, rule);
    if (!blending.learned && (blending.pixels += length * times) >= kLearnedRun) {
        blending.blend.Learn();
        blending.learned = true;
    }
    return length >= (blending.learned ? kShortestLearnedRun : kLongRun) ? &blending.blend
                                                                         : nullptr;
}

RunBlender::Blending& RunBlender::BlendingOf(Lanes color, BlendMode rule) {
    // The same bits blend alike.
    const auto same = [&](const Blending& blending) {
        const Lanes known = blending.blend.color();
        return blending.rule == rule && std::memcmp(&known, &color, sizeof(Lanes)) == 0;
    };
    if (recent_ < blendings_.size() && same(blendings_[recent_])) return blendings_[recent_];
    for (recent_ = 0; recent_ < blendings_.size(); ++recent_) {
        if (same(blendings_[recent_])) return blendings_[recent_];
    }
    if (blendings_.size() < kLearnedKnown) {
        recent_ = blendings_.size();
        return blendings_.emplace_back(Blending{SpanBlend(color, rule), rule});
    }
    recent_ = replaced_++ % kLearnedKnown;
    return blendings_[recent_] = Blending{SpanBlend(color, rule), rule};
}

}  // namespace vorl
