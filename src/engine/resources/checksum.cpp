#include "engine/resources/checksum.h"

#include <cstring>
#include <stdexcept>

namespace vorl {
namespace {

using Sum = std::uint64_t;

// 64-bit FNV-1a, taken a word of eight bytes at a time and then byte by byte; after each word the
// high half is folded into the low one, as a multiplication carries a change upwards only. Each
// step is an exclusive or, a multiplication by an odd number or a fold, which lose nothing, so no
// change of one word can leave the sum as it was, and no change of a few bits anywhere can but by
// a 2^-64 chance. A word at a time, a large asset is read at launch several times as fast.
constexpr Sum kOffsetBasis = 14695981039346656037ULL;
constexpr Sum kPrime = 1099511628211ULL;
constexpr int kFold = 32;

Sum SumOf(std::span<const std::uint8_t> bytes) {
    Sum sum = kOffsetBasis;
    std::size_t at = 0;
    for (; at + sizeof(Sum) <= bytes.size(); at += sizeof(Sum)) {
        Sum word = 0;
        std::memcpy(&word, bytes.data() + at, sizeof word);
        sum = (sum ^ word) * kPrime;
        sum ^= sum >> kFold;
    }
    for (; at < bytes.size(); ++at) sum = (sum ^ bytes[at]) * kPrime;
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
