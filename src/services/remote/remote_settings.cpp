/*
 * Hands out revision numbers from one counter in PerGame; the first is 1.
 */
#include "services/remote/remote_settings.h"

#include "engine/core/per_game.h"

namespace vorl {
namespace {

struct Revisions {
    std::uint64_t last = 0;
};

}  // namespace

std::uint64_t RemoteSettings::NextRevision() {
    return ++PerGame<Revisions>().last;
}

}  // namespace vorl
