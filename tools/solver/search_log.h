#pragma once

#include <array>
#include <limits>
#include <span>
#include <string_view>

#include "solver/search.h"

namespace vorl {

/// What the forks of one search tell each other. It holds no pointers, since it lies in shared
/// memory, and needs no lock, since only one fork runs at a time.
class SearchLog {
public:
    /// Counts a fork.
    void Spend() { ++spentInVain_; }
    int spentInVain() const { return spentInVain_; }

    bool Marked(std::size_t key) const { return marks_[key % marks_.size()] == key; }
    void Mark(std::size_t key) { marks_[key % marks_.size()] = key; }

    /// Keeps the swipes if they have got further than any before.
    void Reach(float progress, std::span<const TimedSwipe> swipes);
    void Arrive(std::span<const TimedSwipe> swipes);
    bool IsFurthest(float progress) const { return progress >= progress_; }
    /// Adds a line on the furthest point, unless it is there already.
    void AddSetback(std::string_view line);

    SearchResult result() const;

private:
    bool arrived_ = false;
    int spentInVain_ = 0;
    float progress_ = std::numeric_limits<float>::lowest();
    std::size_t swipeCount_ = 0;
    std::array<TimedSwipe, 1024> swipes_{};
    std::array<char, 600> setbacks_{};
    /// A mark may push another out, which only costs a repeated try.
    std::array<std::size_t, 8191> marks_{};
};

}  // namespace vorl
