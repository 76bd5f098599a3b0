#include "engine/resources/checksum.h"

#include <cstring>
#include <stdexcept>

namespace vorl {
namespace {

using Sum = std::uint64_t;

// 64-bit FNV-1a. Each byte passes through a multiplication that loses nothing, so no change of one
// byte, or of a few bits anywhere, can leave the sum as it was but by a 2^-64 chance.
constexpr Sum kOffsetBasis = 14695981039346656037ULL;
constexpr Sum kPrime = 1099511628211ULL;

Sum SumOf(std::span<const std::uint8_t> bytes) {
    Sum sum = kOffsetBasis;
    for (const std::uint8_t byte : bytes) sum = (sum ^ byte) * kPrime;
    return sum;
}

}  // namespace

Bytes Sealed(Bytes bytes) {
    const Sum sum = SumOf(bytes);
    ByteWriter writer{std::move(bytes)};
    writer.Write(sum);
    return std::move(writer.bytes);
}

std::span<const std::uint8_t> Unsealed(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < sizeof(Sum)) throw std::runtime_error("it is too short to hold a checksum");
    const auto content = bytes.first(bytes.size() - sizeof(Sum));
    Sum written = 0;
    std::memcpy(&written, bytes.data() + content.size(), sizeof written);
    if (written != SumOf(content)) throw std::runtime_error("its checksum does not match it");
    return content;
}

}  // namespace vorl
