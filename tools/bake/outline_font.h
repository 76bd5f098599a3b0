#pragma once

#include <memory>
#include <vector>

#include "engine/resources/glyph_outline.h"

struct FT_FaceRec_;

namespace vorl {

/// Outline faces for Chinese, Japanese and Korean, a bold one and a heavier one of the same design,
/// made for the screen, for the sizes on screen that outgrow the pixel fonts.
class OutlineFont {
public:
    /// Throws when the face cannot be read.
    OutlineFont();
    ~OutlineFont();
    OutlineFont(const OutlineFont&) = delete;
    OutlineFont& operator=(const OutlineFont&) = delete;

    /// In ems from the pen on the baseline, its middle where the pixel fonts have theirs: the bold
    /// face's own, bolder ones made from it, then the heavy face's own and bolder ones made from
    /// that. None for a character that the bold face lacks; only its weights where the heavy one
    /// lacks it. With `japanese`, in the Japanese forms, as of its punctuation.
    std::vector<GlyphOutline> Draw(char32_t code, bool japanese = false) const;

private:
    static std::vector<GlyphOutline> Draw(FT_FaceRec_* face, char32_t code);

    struct Faces;
    std::unique_ptr<Faces> faces_;
};

}  // namespace vorl
