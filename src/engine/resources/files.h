#pragma once

#include <filesystem>
#include <optional>

#include "engine/resources/byte_stream.h"

namespace vorl {

/// Nothing when it is not a file that can be read.
std::optional<Bytes> ReadBytes(const std::filesystem::path& file);

/// Throws when it cannot.
void WriteBytes(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

}  // namespace vorl
