#pragma once

#include <string_view>
#include <vector>

#include "bake/glyphs.h"

namespace vorl {

/// Pictures with their places, on paper that grows to hold them.
class Collage {
public:
    /// A line of text along the top; what is appended afterwards goes below it.
    void AddCaption(std::string_view text, const GlyphSet& glyphs);
    /// Left to right, on a new row when this one is full.
    void Append(Picture picture, int gap);

    Picture Flatten() const;

private:
    struct Piece {
        Picture picture;
        int x = 0;
        int y = 0;
    };

    void Add(Picture picture, int x, int y);

    std::vector<Piece> pieces_;
    int width_ = 1;
    int height_ = 1;
    int penX_ = 0;
    int penY_ = 0;
};

/// The bytes of a PNG file.
std::vector<std::uint8_t> EncodePng(const Picture& picture);

}  // namespace vorl
