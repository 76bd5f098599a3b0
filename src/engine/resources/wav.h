#pragma once

#include <optional>

#include "engine/resources/audio_clip.h"
#include "engine/resources/byte_stream.h"

namespace vorl {

/// The bytes of a 16-bit mono WAV file.
Bytes EncodeWav(const AudioClip& clip);

/// Reads what `EncodeWav` wrote; nothing for any other bytes.
std::optional<AudioClip> DecodeWav(std::span<const std::uint8_t> bytes);

}  // namespace vorl
