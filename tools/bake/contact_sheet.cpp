#include "bake/contact_sheet.h"

#include <algorithm>
#include <utility>

namespace vorl {
namespace {

constexpr int kZoom = 4;
constexpr int kRowWidth = 1400;
constexpr int kGap = 8;
constexpr int kBaseline = 10;
constexpr int kCaptionHeight = 14;
constexpr Pixel kPaper{40, 44, 60, 255};
constexpr Pixel kBehindFrame{14, 14, 20, 255};

Picture Enlarge(const Picture& frame) {
    Picture large = Picture::Filled(frame.width * kZoom, frame.height * kZoom);
    for (int y = 0; y < large.height; ++y) {
        for (int x = 0; x < large.width; ++x) {
            const Pixel pixel = frame.at(x / kZoom, y / kZoom);
            const auto blend = [&](int over, int under) {
                return static_cast<std::uint8_t>(under + (over - under) * pixel.a / 255);
            };
            large.at(x, y) = {blend(pixel.r, kBehindFrame.r), blend(pixel.g, kBehindFrame.g),
                              blend(pixel.b, kBehindFrame.b), 255};
        }
    }
    return large;
}

/// Pictures with their places, on paper that grows to hold them.
struct Collage {
    struct Piece {
        Picture picture;
        int x = 0;
        int y = 0;
    };

    void Add(Picture picture, int x, int y) {
        width = std::max(width, x + picture.width);
        height = std::max(height, y + picture.height);
        pieces.push_back({std::move(picture), x, y});
    }

    /// Left to right, on a new row when this one is full.
    void Append(Picture picture, int gap) {
        if (penX + picture.width > kRowWidth) {
            penX = 0;
            penY = height + gap;
        }
        const int x = std::exchange(penX, penX + picture.width + gap);
        Add(std::move(picture), x, penY);
    }

    Picture Flatten() const {
        Picture paper = Picture::Filled(width, height, kPaper);
        for (const Piece& piece : pieces) paper.Stamp(piece.picture, piece.x, piece.y);
        return paper;
    }

    std::vector<Piece> pieces;
    int width = 1;
    int height = 1;
    int penX = 0;
    int penY = 0;
};

Picture DrawCard(const SpriteArt& sprite, const GlyphSet& glyphs) {
    Collage card{.penY = kCaptionHeight};
    int pen = 0;
    for (const char letter : sprite.name) {
        const auto found = glyphs.find(letter);
        if (found == glyphs.end()) continue;
        const GlyphArt& glyph = found->second;
        card.Add(glyph.picture, pen, std::max(0, kBaseline - glyph.bottom - glyph.picture.height));
        pen += glyph.advance;
    }
    for (const Picture& frame : sprite.frames) card.Append(Enlarge(frame), kGap / 2);
    return card.Flatten();
}

}  // namespace

Picture DrawContactSheet(std::span<const SpriteArt> sprites, const GlyphSet& glyphs) {
    Collage sheet;
    for (const SpriteArt& sprite : sprites) sheet.Append(DrawCard(sprite, glyphs), 2 * kGap);
    return sheet.Flatten();
}

}  // namespace vorl
