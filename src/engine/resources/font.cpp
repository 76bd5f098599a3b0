#include "engine/resources/font.h"

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/utf8.h"

namespace vorl {

const Glyph& Font::GetGlyph(char32_t code) const {
    if (const auto found = glyphs.find(code); found != glyphs.end()) return found->second;

    Console::Report(fmt::format("Missing glyph: U+{:04X} {}", static_cast<std::uint32_t>(code),
                                EncodeUtf8({&code, 1})));
    static const Glyph kNothing;
    const auto substitute = glyphs.find(U'?');
    return substitute != glyphs.end() ? substitute->second : kNothing;
}

}  // namespace vorl
