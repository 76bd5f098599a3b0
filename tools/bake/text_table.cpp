/*
 * Parses a flat JSON object in one pass, without building a tree. rest_ is the unread tail of the
 * source's text: the reading methods cut what they have used off its front, and Fail works out the
 * line from how far it has got. The first error throws, so no half-read table gets out.
 */
#include "bake/text_table.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "engine/core/utf8.h"

namespace vorl {
namespace {

// Pairs with kEscaped by position: 'n' is fourth here and the line break is fourth there, so both
// must change together.
constexpr std::string_view kEscapes = "\"\\/nt";
constexpr std::string_view kEscaped = "\"\\/\n\t";
constexpr std::size_t kCodeDigits = 4;
constexpr std::uint32_t kFirstSurrogate = 0xd800;
constexpr std::uint32_t kLastSurrogate = 0xdfff;

class TableReader {
public:
    explicit TableReader(const Source& source) : source_(source), rest_(source.text) {}

    TextTable Read() {
        TextTable table;
        Expect('{');
        while (!Accept('}')) {
            // A comma is wanted before all entries but the first, and a string must follow it, so
            // '{,' and ',}' both fail.
            if (!table.empty()) Expect(',');
            const std::string key = ReadString();
            Expect(':');
            if (!table.emplace(key, ReadString()).second) Fail(key + " is defined twice");
        }
        SkipBlanks();
        if (!rest_.empty()) Fail("text after the closing brace");
        return table;
    }

private:
    [[noreturn]] void Fail(std::string_view message) const {
        const auto breaks = std::count(source_.text.data(), rest_.data(), '\n');
        SourceLine{fmt::format("{}:{}", source_.path.string(), breaks + 1)}.Fail(message);
    }

    void SkipBlanks() {
        rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t\r\n"), rest_.size()));
    }

    bool Accept(char sign) {
        SkipBlanks();
        if (!rest_.starts_with(sign)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    void Expect(char sign) {
        if (!Accept(sign)) Fail(fmt::format("expected '{}'", sign));
    }

    char TakeLetter() {
        // Stopping at a raw line break reports a missing quote on its own line and not at some
        // later quote.
        if (rest_.empty() || rest_[0] == '\n') Fail("the string is not closed");
        const char letter = rest_[0];
        rest_.remove_prefix(1);
        return letter;
    }

    std::string ReadString() {
        Expect('"');
        std::string text;
        for (char letter = TakeLetter(); letter != '"'; letter = TakeLetter()) {
            text += letter == '\\' ? ReadEscape() : std::string(1, letter);
        }
        return text;
    }

    std::string ReadEscape() {
        const char kind = TakeLetter();
        if (const auto known = kEscapes.find(kind); known != kEscapes.npos)
            return {kEscaped[known]};
        if (kind != 'u') Fail(fmt::format("unknown escape \\{}", kind));

        const std::string_view digits = rest_.substr(0, kCodeDigits);
        std::uint32_t code = 0;
        const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), code, 16);
        // from_chars stops at the first other sign, and substr gives fewer than four at the end of
        // the text; both show as a short count.
        if (read.ptr - digits.data() != kCodeDigits) Fail("\\u takes four hexadecimal digits");
        if (code >= kFirstSurrogate && code <= kLastSurrogate)
            Fail("write this character as it is");
        rest_.remove_prefix(kCodeDigits);
        return EncodeUtf8(std::u32string(1, code));
    }

    const Source& source_;
    std::string_view rest_;
};

}  // namespace

TextTable ReadTextTable(const Source& source) {
    return TableReader(source).Read();
}

}  // namespace vorl
