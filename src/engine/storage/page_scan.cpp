#include "engine/storage/page_scan.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <set>
#include <string>

namespace vorl {
namespace {

/// What a file whose first page is gone is taken to be made with, as the game makes them.
constexpr std::size_t kGamePageSize = 1024;
constexpr std::size_t kFileHeader = 100;
constexpr unsigned char kTableLeaf = 0x0D;
constexpr std::size_t kLeafHeader = 8;
constexpr std::uint32_t kJournalMagic = 0x377f0682;
constexpr std::size_t kJournalHeader = 32;
constexpr std::size_t kFrameHeader = 24;
/// An overflow chain longer than this is a loop.
constexpr int kMostOverflowPages = 1 << 20;

std::uint32_t BigEndian(const unsigned char* bytes, int count) {
    std::uint32_t value = 0;
    for (int n = 0; n < count; ++n) value = (value << 8) | bytes[n];
    return value;
}

std::size_t PageSize(const FileImage& image) {
    if (image.size() < kFileHeader || std::memcmp(image.data(), "SQLite format 3", 16) != 0) {
        return kGamePageSize;
    }
    const std::uint32_t size = BigEndian(&image[16], 2);
    const std::size_t pageSize = size == 1 ? 65536 : size;
    return std::has_single_bit(pageSize) && pageSize >= 512 ? pageSize : kGamePageSize;
}

/// Reads within one buffer, and stops for good at its end.
struct Reader {
    const unsigned char* at;
    const unsigned char* end;

    std::optional<std::int64_t> Varint() {
        std::uint64_t value = 0;
        for (int n = 0; n < 9; ++n) {
            if (at >= end) return std::nullopt;
            const unsigned char byte = *at++;
            if (n == 8) return static_cast<std::int64_t>((value << 8) | byte);
            value = (value << 7) | (byte & 0x7f);
            if ((byte & 0x80) == 0) return static_cast<std::int64_t>(value);
        }
        return std::nullopt;
    }
};

/// The payload of one cell, with what its overflow pages hold.
std::optional<std::string> Payload(const FileImage& image, std::size_t pageSize, Reader cell) {
    const auto size = cell.Varint();
    if (!cell.Varint() || !size || *size < 0 || *size > static_cast<std::int64_t>(image.size())) {
        return std::nullopt;
    }
    const auto total = static_cast<std::size_t>(*size);
    const std::size_t usable = pageSize;
    const std::size_t most = usable - 35;
    const std::size_t least = ((usable - 12) * 32 / 255) - 23;
    std::size_t local = total;
    if (total > most) {
        const std::size_t k = least + ((total - least) % (usable - 4));
        local = k <= most ? k : least;
    }
    const auto available = static_cast<std::size_t>(cell.end - cell.at);
    if (local > available || (local < total && available < local + 4)) return std::nullopt;
    std::string payload(cell.at, cell.at + local);
    std::uint32_t next = local < total ? BigEndian(cell.at + local, 4) : 0;
    for (int pages = 0; payload.size() < total; ++pages) {
        const std::size_t start = (static_cast<std::size_t>(next) - 1) * pageSize;
        if (next == 0 || pages > kMostOverflowPages || start + pageSize > image.size()) {
            return std::nullopt;
        }
        const unsigned char* page = &image[start];
        const std::size_t part = std::min(total - payload.size(), usable - 4);
        payload.append(page + 4, page + 4 + part);
        next = BigEndian(page, 4);
    }
    return payload;
}

/// A record of two columns, the first a text: a key and its value.
std::optional<std::pair<std::string, PreferenceValue>> KeyAndValue(const std::string& record) {
    const auto* begin = reinterpret_cast<const unsigned char*>(record.data());
    Reader header{begin, begin + record.size()};
    const auto length = header.Varint();
    if (!length || *length < 1 || *length > static_cast<std::int64_t>(record.size())) {
        return std::nullopt;
    }
    header.end = begin + *length;
    const auto keyType = header.Varint();
    const auto valueType = header.Varint();
    if (!keyType || !valueType || header.at != header.end) return std::nullopt;
    if (*keyType < 13 || *keyType % 2 == 0) return std::nullopt;

    const unsigned char* body = header.end;
    const unsigned char* const end = begin + record.size();
    const auto keySize = static_cast<std::size_t>((*keyType - 13) / 2);
    if (static_cast<std::size_t>(end - body) < keySize) return std::nullopt;
    std::string key(body, body + keySize);
    body += keySize;

    const std::int64_t type = *valueType;
    constexpr std::array<std::size_t, 8> kIntegerSizes{0, 1, 2, 3, 4, 6, 8, 8};
    const auto left = static_cast<std::size_t>(end - body);
    if (type >= 1 && type <= 6) {
        const std::size_t size = kIntegerSizes[type];
        if (left != size) return std::nullopt;
        std::uint64_t bits = (body[0] & 0x80) ? ~std::uint64_t{0} : 0;
        for (std::size_t n = 0; n < size; ++n) bits = (bits << 8) | body[n];
        return std::pair{std::move(key), PreferenceValue{static_cast<std::int64_t>(bits)}};
    }
    if (type == 7) {
        if (left != 8) return std::nullopt;
        std::uint64_t bits = 0;
        for (std::size_t n = 0; n < 8; ++n) bits = (bits << 8) | body[n];
        return std::pair{std::move(key),
                         PreferenceValue{static_cast<float>(std::bit_cast<double>(bits))}};
    }
    if (type == 8 || type == 9) {
        if (left != 0) return std::nullopt;
        return std::pair{std::move(key), PreferenceValue{std::int64_t{type - 8}}};
    }
    if (type == 0 || type >= 12) {
        const auto size = type == 0 ? 0 : static_cast<std::size_t>((type - 12) / 2);
        if (left != size) return std::nullopt;
        return std::pair{std::move(key), PreferenceValue{std::string(body, body + size)}};
    }
    return std::nullopt;
}

std::uint32_t Word(const unsigned char* bytes, bool bigEndian) {
    std::uint32_t value = 0;
    for (int n = 0; n < 4; ++n)
        value |= std::uint32_t{bytes[n]} << (bigEndian ? 24 - 8 * n : 8 * n);
    return value;
}

/// The journal's running checksum over `size` bytes, a multiple of eight.
void Checksum(const unsigned char* bytes, std::size_t size, bool bigEndian,
              std::array<std::uint32_t, 2>& sum) {
    for (std::size_t n = 0; n + 8 <= size; n += 8) {
        sum[0] += Word(bytes + n, bigEndian) + sum[1];
        sum[1] += Word(bytes + n + 4, bigEndian) + sum[0];
    }
}

}  // namespace

void ApplyJournal(FileImage& image, const FileImage& journal) {
    if (journal.size() < kJournalHeader) return;
    const std::uint32_t magic = BigEndian(journal.data(), 4);
    if ((magic & ~1u) != kJournalMagic) return;
    const bool bigEndian = (magic & 1) != 0;
    const std::size_t pageSize = BigEndian(&journal[8], 4);
    if (pageSize < 512 || pageSize > 65536 || !std::has_single_bit(pageSize)) return;
    std::array<std::uint32_t, 2> sum{};
    Checksum(journal.data(), 24, bigEndian, sum);
    if (sum[0] != BigEndian(&journal[24], 4) || sum[1] != BigEndian(&journal[28], 4)) return;

    FileImage pending = image;
    for (std::size_t at = kJournalHeader; at + kFrameHeader + pageSize <= journal.size();
         at += kFrameHeader + pageSize) {
        const unsigned char* frame = &journal[at];
        if (std::memcmp(frame + 8, &journal[16], 8) != 0) break;
        Checksum(frame, 8, bigEndian, sum);
        Checksum(frame + kFrameHeader, pageSize, bigEndian, sum);
        if (sum[0] != BigEndian(frame + 16, 4) || sum[1] != BigEndian(frame + 20, 4)) break;
        const std::uint32_t page = BigEndian(frame, 4);
        if (page == 0) break;
        const std::size_t start = (static_cast<std::size_t>(page) - 1) * pageSize;
        if (pending.size() < start + pageSize) pending.resize(start + pageSize);
        std::memcpy(&pending[start], frame + kFrameHeader, pageSize);
        // A commit's last frame holds the file's length in pages.
        if (const std::uint32_t pages = BigEndian(frame + 4, 4); pages != 0) {
            pending.resize(std::size_t{pages} * pageSize);
            image = pending;
        }
    }
}

PreferenceValues ScanLeafPages(const FileImage& image) {
    const std::size_t pageSize = PageSize(image);
    PreferenceValues values;
    std::set<std::string> disputed;
    for (std::size_t start = 0; start + pageSize <= image.size(); start += pageSize) {
        const std::size_t header = start == 0 ? kFileHeader : 0;
        const unsigned char* page = &image[start];
        if (page[header] != kTableLeaf) continue;
        const std::uint32_t cells = BigEndian(page + header + 3, 2);
        for (std::uint32_t cell = 0; cell < cells; ++cell) {
            const std::size_t pointer = header + kLeafHeader + 2 * std::size_t{cell};
            if (pointer + 2 > pageSize) break;
            const std::size_t offset = BigEndian(page + pointer, 2);
            if (offset < pointer + 2 || offset >= pageSize) continue;
            const auto payload = Payload(image, pageSize, {page + offset, page + pageSize});
            const auto row = payload ? KeyAndValue(*payload) : std::nullopt;
            if (!row) continue;
            const auto [found, added] = values.emplace(row->first, row->second);
            if (!added && found->second != row->second) disputed.insert(row->first);
        }
    }
    for (const std::string& key : disputed) values.erase(key);
    return values;
}

}  // namespace vorl
