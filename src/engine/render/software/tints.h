#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/software/pixel_rule.h"

namespace vorl {

/// What a tint makes of each byte of an opaque texel's red, green and blue, fully opaque itself; -1
/// for a byte that rounding leaves too close to call.
using OpaqueTables = std::array<std::array<std::int16_t, 256>, 3>;

/// What is known of a tint, which neighbouring quads often share.
struct Tint {
    Lanes color;
    BlendMode rule;
    /// Where the tint paints opaque texels opaque.
    std::optional<OpaqueTables> opaque;
    /// Opaque texels come out as they are.
    bool copies = false;

    /// Calls `paint` with what turns an opaque texel into the pixel that hides what lay under it,
    /// or into none where it must be blended: a function of its own for each kind of tint, so that
    /// each one's loop stays plain.
    template <class Paint>
    decltype(auto) WithOpaque(Paint paint) const {
        if (copies) return paint([](Pixel texel) { return std::optional(texel); });
        if (opaque) return paint([&tables = *opaque](Pixel texel) { return Look(tables, texel); });
        return paint([](Pixel /*texel*/) { return std::optional<Pixel>(); });
    }

    static std::optional<Pixel> Look(const OpaqueTables& tables, Pixel texel) {
        const std::array bytes{tables[0][texel.r], tables[1][texel.g], tables[2][texel.b]};
        if ((bytes[0] | bytes[1] | bytes[2]) < 0) return std::nullopt;
        return Pixel{static_cast<std::uint8_t>(bytes[0]), static_cast<std::uint8_t>(bytes[1]),
                     static_cast<std::uint8_t>(bytes[2]), 255};
    }
};

/// The tints met lately, with what is known of each.
class KnownTints {
public:
    KnownTints();

    /// Stays where it is until more tints than the few kept have been asked for.
    const Tint& Of(Lanes color, BlendMode rule);

private:
    /// Never more than it was given room for, so that a tint stays where it is.
    std::vector<Tint> tints_;
};

}  // namespace vorl
