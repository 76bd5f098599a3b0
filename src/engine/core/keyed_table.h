#pragma once

#include <array>
#include <cstddef>

namespace vorl {

/// A value that belongs to one value of an enumeration, as an entry of a table read by that value.
template <class Key, class Value>
struct Keyed {
    Key key;
    Value value;
};

/// Whether `table`, which is read at `static_cast<int>(key)`, holds one entry for each of the first
/// `count` keys, each at its key's place. For a `static_assert` beside the table, so that a
/// reordered or grown enumeration cannot swap or lose entries unseen.
template <class Entry, std::size_t N, class Count>
constexpr bool InKeyOrder(const std::array<Entry, N>& table, Count count) {
    if (N != static_cast<std::size_t>(count)) return false;
    for (std::size_t place = 0; place < N; ++place) {
        if (static_cast<std::size_t>(table[place].key) != place) return false;
    }
    return true;
}

}  // namespace vorl
