#pragma once

#include <memory>
#include <vector>

#include "engine/resources/glyph_outline.h"

namespace vorl {

/// A bold outline face for Chinese, Japanese and Korean, made for the screen, for the sizes on
/// screen that outgrow the pixel fonts.
class OutlineFont {
public:
    /// Throws when the face cannot be read.
    OutlineFont();
    ~OutlineFont();
    OutlineFont(const OutlineFont&) = delete;
    OutlineFont& operator=(const OutlineFont&) = delete;

    /// In ems from the pen on the baseline, its middle where the pixel fonts have theirs: the
    /// face's own, then bolder ones. None for a character that the face lacks.
    std::vector<GlyphOutline> Draw(char32_t code) const;

private:
    struct Faces;
    std::unique_ptr<Faces> faces_;
};

}  // namespace vorl
