#pragma once

#include <optional>
#include <string>
#include <vector>

#include "playtest/player/swipes.h"

namespace vorl {

/// Knows the way, but not the time: it says where to go, and the search finds out when.
class Guide {
public:
    struct Option {
        bool operator==(const Option&) const = default;

        /// Zero for a wait.
        Cell direction{0};
        /// A dash that ends elsewhere has gone wrong. Any end will do when there is none.
        std::optional<Cell> landing;
        /// Nothing on its way depends on the time. Forks are dear, and it takes none.
        bool calm = false;
    };

    struct Advice {
        /// The same for two moments that differ only in time.
        std::size_t situation = 0;
        /// Grows along the way.
        float progress = 0;
        /// The best first.
        std::vector<Option> options;
    };

    virtual ~Guide() = default;

    /// Asked only while the hero rests.
    virtual Advice Look() = 0;
    virtual bool Arrived() const = 0;
    /// Names a cell in a message.
    virtual std::string Describe(Cell cell) const = 0;
};

struct SearchRules {
    /// Frames between two moments at which a swipe is tried.
    int tick = 3;
    /// Each dash must also come off a tick earlier and a tick later.
    bool slack = false;
    /// How often in a row the search may pass over the guide's best option without getting further.
    int detours = 0;
    /// It gives up after this many forks that got it no further.
    int patience = 1000;
};

struct SearchResult {
    bool arrived = false;
    /// The whole way, or else the way to the furthest point.
    std::vector<TimedSwipe> swipes;
    /// What went wrong at the furthest point, a line each.
    std::string setbacks;
};

/// Searches depth first for swipes that take the resting hero where the guide leads, alive. Every
/// try is played by the real game, in a fork; `game` itself does not move.
SearchResult Search(Playtest& game, Guide& guide, const SearchRules& rules);

}  // namespace vorl
