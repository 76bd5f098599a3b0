#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorl {

/// One line of a source, as words. It knows where it came from, so that errors can say.
struct SourceLine {
    /// Throws, with a message that starts "file:line: ".
    [[noreturn]] void Fail(std::string_view message) const;

    /// These fail unless the whole word is a number within the limits.
    float ToNumber(std::string_view word, float least, float most) const;
    int ToInteger(std::string_view word, int least, int most) const;

    /// The name of a line that starts "@name": lower_snake, with slashes.
    std::string ToName() const;

    bool blank() const { return words.empty(); }
    bool startsBlock() const { return !blank() && words[0].starts_with('@'); }
    /// The words after the first.
    std::span<const std::string> arguments() const { return std::span(words).subspan(1); }

    std::string place;
    std::vector<std::string> words;
};

/// A text file that the baker reads.
struct Source {
    /// Throws when it cannot.
    static Source Read(const std::filesystem::path& path);

    /// A word that starts with "//" starts a comment. A line of nothing else is left out, and a
    /// blank line is added at the end.
    std::vector<SourceLine> Lines() const;

    std::filesystem::path path;
    std::string text;
};

/// A word such as "pivot=0.5,0". Without "=" it is all key.
struct Option {
    explicit Option(std::string_view word);

    std::string_view key;
    std::string_view value;
};

/// Empty pieces count.
std::vector<std::string_view> SplitViews(std::string_view text, char separator);

}  // namespace vorl
