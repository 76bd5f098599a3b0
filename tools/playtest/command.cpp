/*
 * Gathers the commands of all topics and reads their arguments. A command's usage text doubles as
 * its rule for how many words it takes, and the readers of `Arguments` turn single words into
 * checked numbers or throw a `PlaytestError` that quotes the word.
 */
#include "playtest/command.h"

#include <algorithm>
#include <cmath>
#include <span>

#include <fmt/format.h>

#include "framework/core/string_ext.h"

namespace vorl {
namespace {

/// Eleven days: more would overflow a count of frames.
constexpr double kLongestWait = 1e6;

}  // namespace

Commands AllCommands() {
    Commands all;
    for (const auto topic : {
             DataCommands,
             TimeCommands,
             InputCommands,
             LevelCommands,
             PlayerCommands,
             MonkeyCommands,
             ReportCommands,
         }) {
        std::ranges::copy(topic(), std::back_inserter(all));
    }
    return all;
}

bool Command::Takes(std::size_t argumentCount) const {
    // Counts the blanks in the usage: "until NAME [S]" has two and one bracket, so it takes 1 or 2
    // words. "set KEY VALUE..." takes 2 or more.
    const std::size_t most = std::ranges::count(usage, ' ');
    const std::size_t least = most - std::ranges::count(usage, '[');
    return argumentCount >= least && (argumentCount <= most || usage.ends_with("..."));
}

double Arguments::Number(std::size_t index) const {
    const auto number = ParseNumber<double>(words_.at(index));
    // Infinity and NaN are refused even if they parse.
    if (number && std::isfinite(*number)) return *number;
    throw PlaytestError(fmt::format("'{}' is not a number", words_[index]));
}

int Arguments::Count(std::size_t index) const {
    const auto count = ParseNumber<int>(words_.at(index));
    if (count && *count >= 0) return *count;
    throw PlaytestError(fmt::format("'{}' is not a whole number from 0 up", words_[index]));
}

double Arguments::Seconds(std::size_t index) const {
    const double seconds = Number(index);
    if (seconds >= 0 && seconds <= kLongestWait) return seconds;
    throw PlaytestError(fmt::format("cannot wait {} seconds", words_[index]));
}

std::string Arguments::Rest(std::size_t index) const {
    // `index` may equal the number of words, which gives an empty text, but must not exceed it.
    return fmt::format("{}", fmt::join(std::span(words_).subspan(index), " "));
}

}  // namespace vorl
