#include "engine/render/software/tints.h"

namespace vorl {
namespace {

/// A batch's quads take turns with a few tints at most.
constexpr std::size_t kTintsKnown = 16;
/// Rounding within a pixel's blend moves its value by less than this share of a byte, so a value
/// that lies further from where the byte changes gives the same byte whatever lies under it.
constexpr float kRoundingMargin = 1.0f / 4096;

/// Such a pixel hides what lay under it, unless rounding lies too close to call.
OpaqueTables OpaqueTexels(Lanes tint) {
    OpaqueTables tables{};
    // The three channels at once, each by the steps of one.
    for (int texel = 0; texel < 256; ++texel) {
        const Lanes value = ByteValue(tint * (static_cast<float>(texel) * kByte));
        const IntLanes whole = Truncate(value);
        const Lanes fraction = value - __builtin_convertvector(whole, Lanes);
        const IntLanes close = fraction < kRoundingMargin || fraction > 1 - kRoundingMargin;
        const IntLanes entry = close ? -1 : whole;
        for (std::size_t channel = 0; channel < tables.size(); ++channel) {
            tables.at(channel)[texel] = static_cast<std::int16_t>(entry[channel]);
        }
    }
    return tables;
}

bool LeavesAlone(const OpaqueTables& tables) {
    for (const auto& table : tables) {
        for (int byte = 0; byte < 256; ++byte) {
            if (table.at(byte) != byte) return false;
        }
    }
    return true;
}

}  // namespace

KnownTints::KnownTints() {
    tints_.reserve(kTintsKnown);
}

const Tint& KnownTints::Of(Lanes color, BlendMode rule) {
    for (const Tint& known : tints_) {
        if (known.rule == rule && AllOf(known.color == color)) return known;
    }
    if (tints_.size() == kTintsKnown) tints_.clear();
    Tint& known = tints_.emplace_back(Tint{color, rule});
    if (rule == BlendMode::Alpha && color[3] == 1) known.opaque = OpaqueTexels(color);
    known.copies = known.opaque && LeavesAlone(*known.opaque);
    return known;
}

}  // namespace vorl
