/*
 * Keeps the furthest way found so far with the setbacks met there, in fixed buffers, and turns
 * them into a `SearchResult` at the end.
 */
#include "solver/search_log.h"

#include <algorithm>

#include <fmt/format.h>

namespace vorl {

void SearchLog::Reach(float progress, std::span<const TimedSwipe> swipes) {
    // Equal progress is turned away too, so the first way to a point stays.
    if (progress <= progress_) return;
    if (swipes.size() > swipes_.size()) throw PlaytestError("the way takes too many swipes");
    progress_ = progress;
    spentInVain_ = 0;
    swipeCount_ = swipes.size();
    std::ranges::copy(swipes, swipes_.begin());
    setbacks_ = {};
}

void SearchLog::Arrive(std::span<const TimedSwipe> swipes) {
    Reach(std::numeric_limits<float>::max(), swipes);
    arrived_ = true;
}

void SearchLog::AddSetback(std::string_view line) {
    const std::string_view known = setbacks_.data();
    // The line and its newline must leave a zero at the end, which `format_to` doesn't write.
    if (known.find(line) != known.npos || known.size() + line.size() + 1 >= setbacks_.size())
        return;
    fmt::format_to(&setbacks_[known.size()], "{}\n", line);
}

SearchResult SearchLog::result() const {
    return {arrived_, {swipes_.data(), swipes_.data() + swipeCount_}, setbacks_.data()};
}

}  // namespace vorl
