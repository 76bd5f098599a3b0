#include "engine/core/keyed_table.h"

namespace vorl {
namespace {

// Checked as the game's own tables are: when this file compiles, the check holds.

enum class Side { Left, Right, Count };

constexpr std::array<Keyed<Side, int>, 2> kInOrder{{{Side::Left, 1}, {Side::Right, 2}}};
constexpr std::array<Keyed<Side, int>, 2> kSwapped{{{Side::Right, 2}, {Side::Left, 1}}};
constexpr std::array<Keyed<Side, int>, 1> kShort{{{Side::Left, 1}}};
constexpr std::array<Keyed<Side, int>, 2> kTwice{{{Side::Left, 1}, {Side::Left, 2}}};

static_assert(InKeyOrder(kInOrder, Side::Count));
static_assert(InKeyOrder(kInOrder, 2));
static_assert(!InKeyOrder(kSwapped, Side::Count));
static_assert(!InKeyOrder(kShort, Side::Count));
static_assert(!InKeyOrder(kTwice, Side::Count));
static_assert(!InKeyOrder(kInOrder, 3));

}  // namespace
}  // namespace vorl
