/*
 * Reads a write-ahead journal in a single forward pass, and separately tests whether a rollback
 * journal can be applied. ReadHeader must succeed first, since it yields the page size, the byte
 * order and the starting checksum that JournalWalk carries from frame to frame. The walk only
 * notes where committed pages lie; ApplyJournal then seeks back and copies them into the image.
 * Pages that follow a damaged frame are kept in memory and handed back as dropped content.
 */
#include "engine/storage/journals.h"

#include <array>
#include <bit>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>

#include "engine/storage/file_format.h"

namespace vorl {
namespace {

namespace ff = file_format;

using ff::BigEndian;

// Bytes 01 02 03 04 give 0x01020304 when big-endian and 0x04030201 otherwise.
std::uint32_t Word(const unsigned char* bytes, bool bigEndian) {
    std::uint32_t value = 0;
    for (int n = 0; n < 4; ++n)
        value |= std::uint32_t{bytes[n]} << (bigEndian ? 24 - 8 * n : 8 * n);
    return value;
}

using Sum = std::array<std::uint32_t, 2>;

/// The journal's running checksum over `size` bytes, a multiple of eight.
void Checksum(const unsigned char* bytes, std::size_t size, bool bigEndian, Sum& sum) {
    for (std::size_t n = 0; n + 8 <= size; n += 8) {
        // Each half feeds the other, so the sum depends on the order of the words as well as their
        // values.
        sum[0] += Word(bytes + n, bigEndian) + sum[1];
        sum[1] += Word(bytes + n + 4, bigEndian) + sum[0];
    }
}

// The stored sums are big-endian whichever byte order the summed words had.
bool Holds(const Sum& sum, const unsigned char* stored) {
    return sum[0] == BigEndian(stored, 4) && sum[1] == BigEndian(stored + 4, 4);
}

/// A write-ahead journal's header, once its checksum holds.
struct WalHeader {
    std::array<unsigned char, ff::kWalHeaderSize> bytes{};
    bool bigEndian = false;
    std::size_t pageSize = 0;
    /// Where the checksum of the frames starts.
    Sum sum{};
};

// Leaves the stream just past the header, which is where Walk expects the first frame.
std::optional<WalHeader> ReadHeader(std::ifstream& in) {
    WalHeader header;
    if (!in.read(reinterpret_cast<char*>(header.bytes.data()), header.bytes.size())) {
        return std::nullopt;
    }
    const std::uint32_t magic = BigEndian(header.bytes.data(), 4);
    // The lowest bit of the magic number is masked off here because it selects the byte order of
    // the checksum.
    if ((magic & ~1u) != ff::kWalMagic) return std::nullopt;
    header.bigEndian = (magic & 1) != 0;
    header.pageSize = BigEndian(&header.bytes[ff::kWalPageSizeAt], 4);
    // Checked before use, as the frame buffer and every page offset are sized from this number.
    if (header.pageSize < ff::kSmallestPage || header.pageSize > ff::kLargestPage ||
        !std::has_single_bit(header.pageSize)) {
        return std::nullopt;
    }
    Checksum(header.bytes.data(), ff::kWalChecksumAt, header.bigEndian, header.sum);
    if (!Holds(header.sum, &header.bytes[ff::kWalChecksumAt])) return std::nullopt;
    return header;
}

/// The frames of a journal: where the last whole commit leaves each page, and what the commits
/// after a damaged frame would have written.
class JournalWalk {
public:
    explicit JournalWalk(const WalHeader& header) : header_(header), sum_(header.sum) {}

    // Stops at the first frame that is cut short or has another salt. Pages still pending then
    // belong to no commit and never reach `committed`.
    void Walk(std::ifstream& in) {
        FileImage frame(ff::kFrameHeaderSize + header_.pageSize);
        for (std::streamoff at = ff::kWalHeaderSize; in.read(
                 reinterpret_cast<char*>(frame.data()), static_cast<std::streamsize>(frame.size()));
             at += static_cast<std::streamoff>(frame.size())) {
            // Frames of an older round of the journal have another salt.
            if (std::memcmp(&frame[ff::kFrameSaltAt], &header_.bytes[ff::kWalSaltAt],
                            ff::kSaltSize) != 0) {
                break;
            }
            Take(frame, at + static_cast<std::streamoff>(ff::kFrameHeaderSize));
        }
        // Without a commit among them, the pages after the damage were never part of the database
        // and are not reported.
        if (dropped.droppedCommits > 0) {
            for (const auto& [page, bytes] : later_) {
                dropped.dropped.insert(dropped.dropped.end(), bytes.begin(), bytes.end());
            }
        }
    }

    std::map<std::uint32_t, std::streamoff> committed;
    std::uint32_t pages = 0;
    Journaled dropped;

private:
    /// One frame, whose page lies at `at` in the journal.
    void Take(const FileImage& frame, std::streamoff at) {
        const std::uint32_t page = BigEndian(frame.data(), 4);
        const std::uint32_t commit = BigEndian(&frame[ff::kFrameCommitAt], 4);
        if (!broken_) {
            // The sum covers the start of the frame header and the page, but neither the salt nor
            // the stored checksum. It runs on from the previous frame, so once one fails no later
            // frame can be verified, and `broken_` stays set.
            Checksum(frame.data(), ff::kFrameSaltAt, header_.bigEndian, sum_);
            Checksum(&frame[ff::kFrameHeaderSize], header_.pageSize, header_.bigEndian, sum_);
            broken_ = page == 0 || !Holds(sum_, &frame[ff::kFrameChecksumAt]);
        }
        if (broken_) {
            if (page != 0) later_[page].assign(frame.begin() + ff::kFrameHeaderSize, frame.end());
            if (commit != 0) ++dropped.droppedCommits;
            return;
        }
        pending_[page] = at;
        // A commit's last frame holds the file's length in pages.
        if (commit != 0) {
            // Later frames win: if pages 2, 3 and 2 again are written and the last frame's commit
            // field is 5, page 2 is taken from the third frame and the file is 5 pages long.
            for (const auto& [number, offset] : pending_) committed[number] = offset;
            pending_.clear();
            pages = commit;
        }
    }

    // A reference, so the header must outlive the walk.
    const WalHeader& header_;
    Sum sum_;
    bool broken_ = false;
    std::map<std::uint32_t, std::streamoff> pending_;
    std::map<std::uint32_t, FileImage> later_;
};

}  // namespace

Journaled ApplyJournal(FileImage& image, const std::filesystem::path& journal) {
    std::ifstream in(journal, std::ios::binary);
    const std::optional<WalHeader> header = ReadHeader(in);
    if (!header) return {};
    JournalWalk walk(*header);
    walk.Walk(in);
    // No whole commit was found, so the image stays as it was.
    if (walk.pages == 0) return walk.dropped;
    // The walk may have ended on a failed read, and seeking or reading would fail until that state
    // is cleared.
    in.clear();
    const std::size_t pageSize = header->pageSize;
    // The last commit may shorten the file as well as lengthen it.
    image.resize(std::size_t{walk.pages} * pageSize);
    for (const auto& [page, offset] : walk.committed) {
        // An earlier commit may have written a page that a later, shorter one cut off; copying it
        // would write past the image.
        if (page > walk.pages) continue;
        in.seekg(offset);
        in.read(reinterpret_cast<char*>(&image[(std::size_t{page} - 1) * pageSize]),
                static_cast<std::streamsize>(pageSize));
    }
    return walk.dropped;
}

Journaled DroppedCommits(const std::filesystem::path& journal) {
    std::ifstream in(journal, std::ios::binary);
    const std::optional<WalHeader> header = ReadHeader(in);
    if (!header) return {};
    JournalWalk walk(*header);
    walk.Walk(in);
    return walk.dropped;
}

std::size_t JournalPageSize(const std::filesystem::path& journal) {
    std::ifstream in(journal, std::ios::binary);
    const std::optional<WalHeader> header = ReadHeader(in);
    return header ? header->pageSize : 0;
}

bool RollbackJournalApplies(const std::filesystem::path& journal) {
    std::ifstream in(journal, std::ios::binary);
    std::array<unsigned char, ff::kJournalHeaderSize> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size()) ||
        std::memcmp(header.data(), ff::kJournalMagic.data(), ff::kJournalMagic.size()) != 0) {
        return false;
    }
    const std::uint32_t records = BigEndian(&header[ff::kJournalRecordsAt], 4);
    const std::uint32_t seed = BigEndian(&header[ff::kJournalSeedAt], 4);
    const std::size_t sector = BigEndian(&header[ff::kJournalSectorAt], 4);
    const std::size_t pageSize = BigEndian(&header[ff::kJournalPageSizeAt], 4);
    const auto power = [](std::size_t size, std::size_t least) {
        return std::has_single_bit(size) && size >= least && size <= ff::kLargestPage;
    };
    if (records == 0 || !power(sector, ff::kJournalSmallestSector) ||
        !power(pageSize, ff::kSmallestPage)) {
        return false;
    }
    // The first record: its page number, the page as it was, and their checksum.
    FileImage record(ff::kPageNumberSize + pageSize + ff::kJournalChecksumSize);
    // The header takes up a whole sector, so the first record starts at the second.
    in.seekg(static_cast<std::streamoff>(sector));
    if (!in.read(reinterpret_cast<char*>(record.data()),
                 static_cast<std::streamsize>(record.size()))) {
        return false;
    }
    std::uint32_t sum = seed;
    const unsigned char* page = &record[ff::kPageNumberSize];
    // Adds one byte per stride, counting back from the page's end and leaving out byte 0. For a
    // page of 1024 bytes and a stride of 200, those would be bytes 824, 624, 424, 224 and 24.
    for (std::size_t at = pageSize - ff::kJournalChecksumStride; at > 0;
         at -= std::min(at, ff::kJournalChecksumStride)) {
        sum += page[at];
    }
    return BigEndian(page + pageSize, 4) == sum;
}

}  // namespace vorl
