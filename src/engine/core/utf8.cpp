/*
 * Converts text between UTF-8 and code points, and puts it in capitals by way of code points.
 */
#include "engine/core/utf8.h"

#include <array>

#include <utf8proc.h>

namespace vorl {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr char32_t kSharpS = 0xdf;

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    while (!text.empty()) {
        utf8proc_int32_t code = 0;
        const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                             std::ssize(text), &code);
        result.push_back(length > 0 ? static_cast<char32_t>(code) : kReplacement);
        // An error gives a negative length. Skipping a single byte then keeps the loop moving and
        // lets decoding pick up at the next valid character.
        text.remove_prefix(length > 0 ? length : 1);
    }
    return result;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t code : text) {
        std::array<utf8proc_uint8_t, 4> bytes{};
        const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(code), bytes.data());
        // The length is 0 for a number that is no code point, which therefore adds nothing.
        result.append(bytes.begin(), bytes.begin() + length);
    }
    return result;
}

std::string ToUpper(std::string_view text) {
    std::u32string upper;
    for (const char32_t code : DecodeUtf8(text)) {
        // The library maps one code point to one, but this letter becomes two: "straße" gives
        // "STRASSE".
        if (code == kSharpS) {
            upper += U"SS";
        } else {
            upper += static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(code)));
        }
    }
    return EncodeUtf8(upper);
}

}  // namespace vorl
