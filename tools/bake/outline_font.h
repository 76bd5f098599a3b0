#pragma once

#include <memory>
#include <optional>

#include "engine/resources/glyph_outline.h"

namespace vorl {

/// The bold outline faces for Chinese, Japanese and Korean, made for the screen, for the sizes on
/// screen that outgrow the pixel fonts.
class OutlineFont {
public:
    /// Throws when the face cannot be read.
    OutlineFont();
    ~OutlineFont();
    OutlineFont(const OutlineFont&) = delete;
    OutlineFont& operator=(const OutlineFont&) = delete;

    /// In ems from the pen on the baseline, its middle where the pixel fonts have theirs; none for
    /// a character that the face lacks. With `japanese`, in the Japanese forms, as of punctuation.
    std::optional<GlyphOutline> Draw(char32_t code, bool japanese = false) const;

private:
    struct Faces;
    std::unique_ptr<Faces> faces_;
};

}  // namespace vorl
