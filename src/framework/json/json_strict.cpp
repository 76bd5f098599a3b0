/*
 * Checks a text against strict JSON in one forward pass, building no value and throwing at the
 * first fault. Read drives the loop: ReadValue takes a scalar or opens structures, and Read then
 * closes what ends and moves past commas. Both share a stack of open brackets, while the position,
 * line and column move together through Advance. The smaller readers each consume exactly what
 * they accept, so the next one starts where the last stopped.
 */
#include "framework/json/json_strict.h"

#include <cctype>
#include <vector>

#include <fmt/format.h>

#include "framework/json/json_parser.h"

namespace vorl {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\r";
constexpr std::string_view kEscapeLetters = "\"\\/bfnrtu";
constexpr std::string_view kHexDigits = "0123456789abcdefABCDEF";
constexpr int kCodeUnitDigits = 4;
constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7f;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// How many bytes a UTF-8 sequence that starts with `lead` takes, and the least second byte that
/// keeps it neither overlong nor a surrogate nor beyond U+10FFFF; 0 bytes for a byte that starts
/// none.
struct Sequence {
    // The second-byte bounds default to the full continuation range; only a few lead bytes narrow
    // them. Later bytes always use the full range.
    int size = 0;
    unsigned char leastSecond = 0x80;
    unsigned char mostSecond = 0xbf;
};

Sequence SequenceOf(unsigned char lead) {
    // 0xc0 and 0xc1 are left out because they could only start overlong forms of ASCII.
    if (lead >= 0xc2 && lead <= 0xdf) return {2};
    if (lead == 0xe0) return {3, 0xa0};
    // 0xed followed by 0xa0 or more would encode a surrogate, U+D800 to U+DFFF. This test and the
    // one for 0xe0 must come before the general three-byte range, which includes both.
    if (lead == 0xed) return {3, 0x80, 0x9f};
    if (lead >= 0xe1 && lead <= 0xef) return {3};
    if (lead == 0xf0) return {4, 0x90};
    if (lead >= 0xf1 && lead <= 0xf3) return {4};
    if (lead == 0xf4) return {4, 0x80, 0x8f};
    return {};
}

/// Walks the text once, keeping its place for the messages. Structures are kept on a stack of
/// their own, so that no nesting can overflow the call stack.
class StrictReader {
public:
    explicit StrictReader(std::string_view text) : text_(text) {}

    // For {"a":[1,2]} the first ReadValue pushes '{' and '[' and reads 1. The inner loop takes the
    // comma and leaves to read 2; on its next run it pops ']' and '}', finds the stack empty and
    // checks that nothing follows.
    void Read() {
        std::vector<char> open;
        for (;;) {
            ReadValue(open);
            // Close whatever ends here, and go on after a comma.
            for (;;) {
                SkipSpace();
                if (open.empty()) {
                    if (!AtEnd()) Fail("expected the end of the text but found " + Found());
                    return;
                }
                const char close = open.back() == '{' ? '}' : ']';
                if (Next(close)) {
                    open.pop_back();
                    continue;
                }
                if (!Next(','))
                    Fail(fmt::format("expected ',' or '{}' but found {}", close, Found()));
                // ReadValue reads only the first key of an object, so later ones are read here. A
                // trailing comma fails either way: ReadKey meets '}' where a quote must be, or
                // ReadValue meets ']' where a value must be.
                if (open.back() == '{') ReadKey();
                break;
            }
        }
    }

private:
    /// A scalar, or the opening of a structure with its first member. Only this recurses, once for
    /// each level that opens at one place, which the depth bounds.
    void ReadValue(std::vector<char>& open) {
        SkipSpace();
        if (AtEnd()) Fail("expected a value but found the end of the text");
        const char first = text_[at_];
        if (first == '{' || first == '[') {
            // Tested before the push, so 100 open structures pass and the 101st is refused.
            if (std::ssize(open) == JSONParser::kMaxDepth) {
                Fail(fmt::format("it nests deeper than {} levels", JSONParser::kMaxDepth));
            }
            Advance(1);
            open.push_back(first);
            SkipSpace();
            // An empty structure stays on the stack with its closing bracket unread; the inner
            // loop of Read takes it.
            if (first == '{' && !Peek('}')) {
                ReadKey();
                ReadValue(open);
            }
            if (first == '[' && !Peek(']')) ReadValue(open);
        } else if (first == '"') {
            ReadString();
        } else if (first == '-' || IsDigit(first)) {
            ReadNumber();
        } else if (!ReadWord("true") && !ReadWord("false") && !ReadWord("null")) {
            Fail("expected a value but found " + Found());
        }
    }

    void ReadKey() {
        SkipSpace();
        if (!Peek('"')) Fail("expected a key in double quotes but found " + Found());
        ReadString();
        SkipSpace();
        if (!Next(':')) Fail("expected ':' after the key but found " + Found());
    }

    void ReadString() {
        // Callers have already seen the opening quote, so it is skipped unchecked.
        Advance(1);
        for (;;) {
            if (AtEnd()) Fail("the text ends inside a string");
            const auto c = static_cast<unsigned char>(text_[at_]);
            if (c == '"') {
                Advance(1);
                return;
            }
            if (c == '\\') {
                ReadEscape();
            } else if (c < kFirstPrintable) {
                Fail(
                    fmt::format("a string holds the control character U+{:04X}, which must be "
                                "written as an escape",
                                c));
            } else if (c < kDelete + 1) {
                Advance(1);
            } else {
                ReadSequence();
            }
        }
    }

    void ReadEscape() {
        // substr stops at the end of the text, so a final backslash gives one character and fails
        // the size test. Passing that test also guarantees that at_ + 2 is a valid start for the
        // digits.
        const std::string_view escape = text_.substr(at_, 2);
        if (escape.size() < 2 || kEscapeLetters.find(escape[1]) == std::string_view::npos) {
            Fail(fmt::format("'{}' is not an escape", escape));
        }
        if (escape[1] != 'u') {
            Advance(2);
            return;
        }
        const std::string_view digits = text_.substr(at_ + 2, kCodeUnitDigits);
        if (digits.size() < kCodeUnitDigits ||
            digits.find_first_not_of(kHexDigits) != std::string_view::npos) {
            Fail("\\u needs four hexadecimal digits");
        }
        Advance(2 + kCodeUnitDigits);
    }

    void ReadSequence() {
        const Sequence sequence = SequenceOf(static_cast<unsigned char>(text_[at_]));
        // The length is compared before any further byte is read, so a sequence cut off by the end
        // of the text is refused without reading past it.
        bool whole = sequence.size > 0 && at_ + sequence.size <= text_.size();
        for (int i = 1; whole && i < sequence.size; ++i) {
            const auto next = static_cast<unsigned char>(text_[at_ + i]);
            const unsigned char least = i == 1 ? sequence.leastSecond : 0x80;
            const unsigned char most = i == 1 ? sequence.mostSecond : 0xbf;
            whole = next >= least && next <= most;
        }
        if (!whole) {
            // The message names the lead byte, even when a later byte of the sequence is the wrong
            // one.
            Fail(fmt::format("a string holds the byte 0x{:02X}, which is not UTF-8",
                             static_cast<unsigned char>(text_[at_])));
        }
        Advance(sequence.size);
    }

    void ReadNumber() {
        Next('-');
        // A leading zero must stand alone: "0.5" goes on to the fraction, "01" fails.
        if (Next('0')) {
            if (!AtEnd() && IsDigit(text_[at_]))
                Fail("a number does not start with 0 before digits");
        } else if (!ReadDigits()) {
            Fail("expected a digit but found " + Found());
        }
        // Next consumes the point only if there is one, and then at least one digit is required,
        // so "1." fails.
        if (Next('.') && !ReadDigits()) Fail("expected a digit after '.' but found " + Found());
        if (Next('e') || Next('E')) {
            // At most one sign is taken: in "1e+-5" the '-' is left over and fails as a missing
            // digit.
            if (!Next('+')) Next('-');
            if (!ReadDigits()) Fail("expected a digit in the exponent but found " + Found());
        }
        // "5x" is one bad word, not a number and then an "x".
        if (!AtEnd() && (std::isalnum(static_cast<unsigned char>(text_[at_])) != 0 ||
                         text_[at_] == '.' || text_[at_] == '+' || text_[at_] == '-')) {
            Fail("a number is followed by " + Found());
        }
    }

    bool ReadDigits() {
        const std::size_t start = at_;
        while (!AtEnd() && IsDigit(text_[at_])) Advance(1);
        return at_ > start;
    }

    bool ReadWord(std::string_view word) {
        if (!text_.substr(at_).starts_with(word)) return false;
        Advance(word.size());
        return true;
    }

    void SkipSpace() {
        while (!AtEnd() && kWhiteSpace.find(text_[at_]) != std::string_view::npos) Advance(1);
    }

    bool AtEnd() const { return at_ >= text_.size(); }
    bool Peek(char c) const { return !AtEnd() && text_[at_] == c; }
    bool Next(char c) {
        if (!Peek(c)) return false;
        Advance(1);
        return true;
    }

    /// A column is a character: the bytes that continue a UTF-8 sequence do not count.
    void Advance(std::size_t bytes) {
        for (const char c : text_.substr(at_, bytes)) {
            if (c == '\n') {
                ++line_;
                column_ = 1;
            } else if ((static_cast<unsigned char>(c) & 0xc0) != 0x80) {
                ++column_;
            }
        }
        at_ += bytes;
    }

    /// The next character, in words.
    std::string Found() const {
        if (AtEnd()) return "the end of the text";
        const auto c = static_cast<unsigned char>(text_[at_]);
        // Bytes outside printable ASCII are shown as hex, since one byte cut from a longer
        // sequence would make the message itself invalid UTF-8.
        if (c < kFirstPrintable || c >= kDelete) return fmt::format("the byte 0x{:02X}", c);
        return fmt::format("'{}'", text_[at_]);
    }

    // Callers rely on this not returning: after a failed check they go straight on to read
    // text_[at_].
    [[noreturn]] void Fail(std::string_view what) const {
        throw JsonError(fmt::format("line {}, column {}: {}", line_, column_, what));
    }

    std::string_view text_;
    std::size_t at_ = 0;
    int line_ = 1;
    int column_ = 1;
};

}  // namespace

void CheckStrictJson(std::string_view text) {
    StrictReader(text).Read();
}

}  // namespace vorl
