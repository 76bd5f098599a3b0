#pragma once

#include <span>

#include "engine/resources/byte_stream.h"

namespace vorl {

// The bake ends each file that the game reads with a checksum of the rest, so that a damaged asset
// is found when it is read, not when what it held goes wrong.

/// The bytes followed by their checksum.
Bytes Sealed(Bytes bytes);

/// The bytes before the checksum. Throws std::runtime_error, naming what is wrong, unless the
/// checksum is there and matches them.
std::span<const std::uint8_t> Unsealed(std::span<const std::uint8_t> bytes);

}  // namespace vorl
