#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "data/r_settings.h"
#include "framework/core/string_ext.h"

namespace vorl {
namespace {

using R = RSettings;
using Values = std::map<std::string, std::string, std::less<>>;

/// A lower bound and the upper one that it may not pass. A list holds one for each zone, and a
/// zone past its end takes its last entry.
struct Ordered {
    R::Key low;
    R::Key high;
};

constexpr Ordered kOrdered[] = {
    {R::RouletteMoneyBoxMin, R::RouletteMoneyBoxMax}, {R::LavaSpeedInit, R::LavaSpeedMax},
    {R::SnakesCountMin, R::SnakesCountMax},           {R::SnakeCyclesMin, R::SnakeCyclesMax},
    {R::SnakeOffsetMin, R::SnakeOffsetMax},           {R::MonkeysCountMin, R::MonkeysCountMax},
};

/// Lists whose entries go together by their place, so that each needs as many, unless it holds
/// one entry for them all. The local offers are counted by their time limits, and each takes its
/// coins and spins from the same place.
constexpr R::Key kAlike[][3] = {
    {R::LocalOfferTimeLimits, R::LocalOfferCoins, R::LocalOfferSpins},
};

std::string ValueOf(const Values& values, std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? R::DefaultText(key) : found->second;
}

std::string Quoted(std::string_view key) {
    return fmt::format("\"{}\"", key);
}

std::optional<R::Clash> Misordered(const Values& values, const Ordered& pair) {
    const auto lows = Split(ValueOf(values, pair.low), ' ');
    const auto highs = Split(ValueOf(values, pair.high), ' ');
    for (std::size_t i = 0; i < std::max(lows.size(), highs.size()); ++i) {
        const std::string& low = lows[std::min(i, lows.size() - 1)];
        const std::string& high = highs[std::min(i, highs.size() - 1)];
        if (ParseNumber<double>(low).value_or(0) <= ParseNumber<double>(high).value_or(0)) continue;
        const std::string where =
            std::max(lows.size(), highs.size()) > 1 ? fmt::format(" in zone {}", i + 1) : "";
        return R::Clash{{std::string(pair.low), std::string(pair.high)},
                        fmt::format("{} {} is above {} {}{}", Quoted(pair.low), low,
                                    Quoted(pair.high), high, where)};
    }
    return std::nullopt;
}

std::optional<R::Clash> Unalike(const Values& values, std::span<const R::Key> keys) {
    std::vector<std::string> names;
    std::vector<std::size_t> lengths;
    for (const R::Key key : keys) {
        names.push_back(Quoted(key));
        lengths.push_back(Split(ValueOf(values, key), ' ').size());
    }
    std::vector<std::size_t> several = lengths;
    std::erase(several, 1);
    if (std::ranges::adjacent_find(several, std::ranges::not_equal_to()) == several.end())
        return std::nullopt;
    return R::Clash{{keys.begin(), keys.end()},
                    fmt::format("{} have {} entries, but need as many each, or one for all",
                                fmt::join(names, ", "), fmt::join(lengths, ", "))};
}

}  // namespace

std::vector<R::Clash> RSettings::Clashes(const Values& values) {
    std::vector<Clash> clashes;
    for (const Ordered& pair : kOrdered) {
        if (auto clash = Misordered(values, pair)) clashes.push_back(std::move(*clash));
    }
    for (const auto& keys : kAlike) {
        if (auto clash = Unalike(values, keys)) clashes.push_back(std::move(*clash));
    }
    return clashes;
}

}  // namespace vorl
