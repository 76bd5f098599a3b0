#pragma once

#include <map>
#include <string>

#include "engine/resources/byte_stream.h"
#include "engine/resources/sprite.h"
#include "engine/resources/texture.h"

namespace vorl {

// What the baker writes and the engine reads. The decoders throw on a damaged file.

/// A rectangle of the atlas, in pixels from its top left corner.
struct AtlasRegion {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct BakedFrame {
    AtlasRegion region;
    Vec2 pivot{0.5f};
    Sprite::Border border;
};

/// Measures are in the glyph's own pixels, from the pen on the baseline.
struct BakedGlyph {
    char32_t code = 0;
    AtlasRegion region;
    int left = 0;
    int bottom = 0;
    int advance = 0;
    int pixelsPerEm = 1;
};

/// A point of a glyph's outline, in `BakedAtlas::kOutlineUnitsPerEm` from the pen on the baseline.
struct BakedPoint {
    std::int16_t x = 0;
    std::int16_t y = 0;
};

/// A glyph's outline takes the next `contours` counts of `BakedAtlas::outlineContours`, and each
/// count takes that many of `BakedAtlas::outlinePoints`. A character may have several, from the
/// thinnest up.
struct BakedOutline {
    char32_t code = 0;
    std::uint32_t contours = 0;
};

/// Every sprite and glyph of the game, on one picture.
struct BakedAtlas {
    static constexpr std::string_view kFile = "atlas.bin";
    /// The one sprite that the baker adds by itself.
    static constexpr std::string_view kWhiteSprite = "white";

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
    std::map<std::string, std::vector<BakedFrame>> sprites;
    /// A character may have several, each drawn for other sizes; its first lays out the text.
    std::vector<BakedGlyph> glyphs;
    static constexpr int kOutlineUnitsPerEm = 2048;
    std::vector<BakedOutline> outlines;
    std::vector<std::uint32_t> outlineContours;
    std::vector<BakedPoint> outlinePoints;

    Bytes Encode() const;
    static BakedAtlas Decode(std::span<const std::uint8_t> bytes);
};

/// One language's texts, by key.
using TextTable = std::map<std::string, std::string, std::less<>>;

Bytes EncodeTextTable(const TextTable& table);
TextTable DecodeTextTable(std::span<const std::uint8_t> bytes);

}  // namespace vorl
