/*
 * Turns a clip into a WAV file by writing one fixed header and then the raw samples, and reads it
 * back by building the header that those bytes ought to have and comparing it whole. Both ways
 * share `MakeHeader`, so a change there also changes which files can be read.
 */
#include "engine/resources/wav.h"

#include <array>
#include <bit>

namespace vorl {
namespace {

constexpr std::uint16_t kSampleBytes = sizeof(std::int16_t);

using Tag = std::array<char, 4>;

struct WavHeader {
    Tag riffTag{'R', 'I', 'F', 'F'};
    std::uint32_t riffSize = 0;
    Tag waveTag{'W', 'A', 'V', 'E'};
    Tag formatTag{'f', 'm', 't', ' '};
    std::uint32_t formatSize = 16;
    std::uint16_t pcmEncoding = 1;
    std::uint16_t channels = 1;
    std::uint32_t sampleRate = 0;
    std::uint32_t byteRate = 0;
    std::uint16_t frameBytes = kSampleBytes;
    std::uint16_t sampleBits = 16;
    Tag dataTag{'d', 'a', 't', 'a'};
    std::uint32_t dataSize = 0;

    bool operator==(const WavHeader&) const = default;
};
// The header is stored as it lies in memory, so padding or another byte order would break the
// format.
static_assert(sizeof(WavHeader) == 44 && std::endian::native == std::endian::little);

WavHeader MakeHeader(std::uint32_t sampleRate, std::size_t dataSize) {
    const auto size = static_cast<std::uint32_t>(dataSize);
    // Leaves out the first tag and the size field itself, 44 - 8 = 36 bytes: 100 samples give a
    // `dataSize` of 200 and a `riffSize` of 236.
    constexpr std::uint32_t kHeaderAfterSize = sizeof(WavHeader) - offsetof(WavHeader, waveTag);
    return {.riffSize = kHeaderAfterSize + size,
            .sampleRate = sampleRate,
            .byteRate = sampleRate * kSampleBytes,
            .dataSize = size};
}

}  // namespace

Bytes EncodeWav(const AudioClip& clip) {
    const std::size_t size = clip.samples.size() * kSampleBytes;
    ByteWriter writer;
    writer.Write(MakeHeader(clip.sampleRate, size));
    writer.Append(clip.samples.data(), size);
    return std::move(writer.bytes);
}

std::optional<AudioClip> DecodeWav(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < sizeof(WavHeader)) return std::nullopt;
    ByteReader reader(bytes);
    const auto header = reader.Read<WavHeader>();

    AudioClip clip;
    clip.sampleRate = static_cast<int>(header.sampleRate);
    const WavHeader expected = MakeHeader(header.sampleRate, bytes.size() - sizeof header);
    // A rate above 2147483647 has turned negative as an int. A file cut short fails the
    // comparison, as its length no longer matches `dataSize`.
    if (clip.sampleRate <= 0 || header != expected) return std::nullopt;
    clip.samples = reader.ReadItems<decltype(clip.samples)>(header.dataSize / kSampleBytes);
    return clip;
}

}  // namespace vorl
