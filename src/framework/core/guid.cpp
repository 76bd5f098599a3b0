/*
 * Makes and reads identifiers by overwriting the digits of the all-zero default text, whose dashes
 * mark the grouping.
 */
#include "framework/core/guid.h"

#include <cctype>

#include "engine/core/random.h"

namespace vorl {
namespace {

constexpr std::string_view kDigits = "0123456789abcdef";
constexpr std::size_t kBareLength = 32;

}  // namespace

Guid Guid::NewGuid() {
    Guid guid;
    for (char& digit : guid.text_) {
        if (digit != '-') digit = kDigits[Random::cosmetic().Range(0, 16)];
    }
    return guid;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    Guid guid;
    const bool grouped = text.size() == guid.text_.size();
    if (!grouped && text.size() != kBareLength) return std::nullopt;

    std::size_t next = 0;
    for (char& place : guid.text_) {
        // Bare text has no dash to read, so `next` stays put and the 32 digits fill the other
        // places.
        if (place == '-' && !grouped) continue;
        const auto read = static_cast<unsigned char>(text[next++]);
        if (place == '-' ? read != '-' : !std::isxdigit(read)) return std::nullopt;
        // Lower case throughout, so that equality does not depend on how the text was typed.
        place = static_cast<char>(std::tolower(read));
    }
    return guid;
}

}  // namespace vorl
