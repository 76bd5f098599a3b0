/*
 * Cuts the baker's text files into words and turns those words into checked values. Read loads a
 * whole file, Lines splits it into rows of words that remember their place, and the conversions
 * report a bad word through Fail, which puts file and row into the message. The views from Option
 * and SplitViews point into the caller's text, which must outlive them.
 */
#include "bake/source.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include <fmt/format.h>

#include "engine/resources/files.h"

namespace vorl {
namespace {

constexpr std::string_view kNameLetters = "abcdefghijklmnopqrstuvwxyz0123456789_/";

template <class Number>
Number Parse(const SourceLine& line, std::string_view word, Number least, Number most) {
    Number value{};
    const char* end = word.data() + word.size();
    // from_chars stops at the first character it cannot use, so '12px' is caught by the end check,
    // and NaN fails both comparisons.
    const auto result = std::from_chars(word.data(), end, value);
    const bool inRange = value >= least && value <= most;
    if (result.ec != std::errc() || result.ptr != end || !inRange) {
        line.Fail(fmt::format("'{}' is not a {}number from {} to {}", word,
                              std::is_integral_v<Number> ? "whole " : "", least, most));
    }
    return value;
}

}  // namespace

void SourceLine::Fail(std::string_view message) const {
    throw std::runtime_error(fmt::format("{}: {}", place, message));
}

float SourceLine::ToNumber(std::string_view word, float least, float most) const {
    return Parse(*this, word, least, most);
}

int SourceLine::ToInteger(std::string_view word, int least, int most) const {
    return Parse(*this, word, least, most);
}

std::string SourceLine::ToName() const {
    std::string name = words[0].substr(1);
    // A slash is barred at the front alone: '@ui/coin' gives 'ui/coin', while '@/coin' and '@Coin'
    // fail.
    if (name.empty() || name[0] == '/' || name.find_first_not_of(kNameLetters) != name.npos) {
        Fail(fmt::format("'{}' is not a lower_snake name", name));
    }
    return name;
}

Source Source::Read(const std::filesystem::path& path) {
    const auto bytes = ReadBytes(path);
    if (!bytes) throw std::runtime_error("cannot read " + path.string());
    return {path, {bytes->begin(), bytes->end()}};
}

std::vector<SourceLine> Source::Lines() const {
    std::vector<SourceLine> lines;
    int number = 0;
    for (const std::string_view row : SplitViews(text, '\n')) {
        SourceLine line{fmt::format("{}:{}", path.string(), ++number)};
        std::istringstream stream{std::string(row)};
        std::string word;
        while (stream >> word && !word.starts_with("//")) line.words.push_back(word);
        // A blank row never fills word, but a comment leaves its '//' there, so of the rows
        // without words just the blank ones are kept.
        if (!line.blank() || word.empty()) lines.push_back(std::move(line));
    }
    lines.push_back({fmt::format("{}:{}", path.string(), number)});
    return lines;
}

Option::Option(std::string_view word) : key(word.substr(0, word.find('='))) {
    if (key.size() < word.size()) value = word.substr(key.size() + 1);
}

std::vector<std::string_view> SplitViews(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // The limit includes text.size(), so 'a,' gives 'a' and an empty piece, and empty text gives
    // one empty piece.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

}  // namespace vorl
