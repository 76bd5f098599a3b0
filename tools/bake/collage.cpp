/*
 * Collects pictures with their places and paints them only at the end, when the size of the paper
 * is known. Add records a piece and stretches the paper; Append and AddCaption choose where it
 * goes.
 */
#include "bake/collage.h"

#include <algorithm>
#include <utility>

namespace vorl {
namespace {

constexpr int kRowWidth = 1400;
constexpr int kBaseline = 10;
constexpr int kCaptionHeight = 14;
constexpr Pixel kPaper{40, 44, 60, 255};

}  // namespace

void Collage::AddCaption(std::string_view text, const GlyphSet& glyphs) {
    int pen = 0;
    for (const char letter : text) {
        const auto found = glyphs.find(letter);
        if (found == glyphs.end()) continue;
        const GlyphArt& glyph = found->second;
        // A capital 7 high on the baseline starts at y = 3; a glyph too tall for that is held at
        // the top edge.
        Add(glyph.picture, pen, std::max(0, kBaseline - glyph.bottom - glyph.picture.height));
        pen += glyph.advance;
    }
    penY_ = kCaptionHeight;
}

void Collage::Append(Picture picture, int gap) {
    if (penX_ + picture.width > kRowWidth) {
        penX_ = 0;
        // Below everything so far, not just the last picture.
        penY_ = height_ + gap;
    }
    // The width is read here, before the picture is moved away.
    const int x = std::exchange(penX_, penX_ + picture.width + gap);
    Add(std::move(picture), x, penY_);
}

Picture Collage::Flatten() const {
    Picture paper = Picture::Filled(width_, height_, kPaper);
    for (const Piece& piece : pieces_) paper.Stamp(piece.picture, piece.x, piece.y);
    return paper;
}

void Collage::Add(Picture picture, int x, int y) {
    width_ = std::max(width_, x + picture.width);
    height_ = std::max(height_, y + picture.height);
    pieces_.push_back({std::move(picture), x, y});
}

std::vector<std::uint8_t> EncodePng(const Picture& picture) {
    return Texture(picture.width, picture.height, picture.pixels).EncodePng();
}

}  // namespace vorl
