#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

/// The layout of the database's files, as the public description of the database file format
/// (sqlite.org/fileformat2.html) gives it, and how the game makes its own preferences file. Offsets
/// are in bytes; every number on disk is big-endian.
namespace vorl::file_format {

inline constexpr std::uint32_t BigEndian(const unsigned char* bytes, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t n = 0; n < count; ++n) value = (value << 8) | bytes[n];
    return value;
}

// The file header, at the start of the first page.
inline constexpr std::string_view kMagic{"SQLite format 3\0", 16};
inline constexpr std::size_t kHeaderSize = 100;
/// Two bytes; 1 stands for 65,536.
inline constexpr std::size_t kPageSizeAt = 16;
/// Two bytes, 1 for a rollback journal and 2 for a write-ahead one.
inline constexpr std::size_t kFileFormatAt = 18;
inline constexpr unsigned char kRollbackFormat = 1;
inline constexpr std::size_t kPageCountAt = 28;
inline constexpr std::size_t kFirstFreelistTrunkAt = 32;
/// Four bytes: 1 for UTF-8, 2 for UTF-16 little-endian, 3 for big-endian.
inline constexpr std::size_t kTextEncodingAt = 56;
inline constexpr std::size_t kSmallestPage = 512;
inline constexpr std::size_t kLargestPage = 65536;

// A b-tree page, after the file header on the first page.
inline constexpr unsigned char kIndexInterior = 0x02;
inline constexpr unsigned char kTableInterior = 0x05;
inline constexpr unsigned char kIndexLeaf = 0x0A;
inline constexpr unsigned char kTableLeaf = 0x0D;
inline constexpr std::size_t kCellCountAt = 3;
/// Where the cells' content starts; 0 stands for 65,536.
inline constexpr std::size_t kCellContentAt = 5;
inline constexpr std::size_t kRightChildAt = 8;
inline constexpr std::size_t kLeafHeaderSize = 8;
inline constexpr std::size_t kInteriorHeaderSize = 12;
/// Each cell of an interior page, and each overflow and freelist trunk page, starts with the
/// number of the page that it leads to.
inline constexpr std::size_t kPageNumberSize = 4;
/// A freelist trunk page: the next trunk, the count of its leaves, and their numbers.
inline constexpr std::size_t kTrunkCountAt = 4;
inline constexpr std::size_t kTrunkLeavesAt = 8;

/// How much of a cell's payload stays on its page, by the page's usable size: at most `usable -
/// 35` on a table leaf and `(usable - 12) * 64 / 255 - 23` on an index page, at least `(usable -
/// 12) * 32 / 255 - 23`.
inline constexpr std::size_t MostLocalOnTableLeaf(std::size_t usable) {
    return usable - 35;
}
inline constexpr std::size_t MostLocalOnIndexPage(std::size_t usable) {
    return ((usable - 12) * 64 / 255) - 23;
}
inline constexpr std::size_t LeastLocal(std::size_t usable) {
    return ((usable - 12) * 32 / 255) - 23;
}

// The serial types of a record's columns.
inline constexpr std::int64_t kNullType = 0;
/// Types 1 to 6 are integers of these sizes.
inline constexpr std::int64_t kLargestIntegerType = 6;
inline constexpr std::size_t kIntegerSizes[] = {0, 1, 2, 3, 4, 6, 8};
inline constexpr std::int64_t kFloatType = 7;
inline constexpr std::size_t kFloatSize = 8;
inline constexpr std::int64_t kZeroType = 8;
inline constexpr std::int64_t kOneType = 9;
/// From 12 on, even types are blobs and odd ones texts of `(type - 12) / 2` bytes.
inline constexpr std::int64_t kFirstBlobType = 12;
inline constexpr std::int64_t kFirstTextType = 13;

// The write-ahead journal: a header, then frames of a header and a page.
inline constexpr std::uint32_t kWalMagic = 0x377f0682;
inline constexpr std::size_t kWalHeaderSize = 32;
inline constexpr std::size_t kWalPageSizeAt = 8;
inline constexpr std::size_t kWalSaltAt = 16;
inline constexpr std::size_t kSaltSize = 8;
inline constexpr std::size_t kWalChecksumAt = 24;
inline constexpr std::size_t kFrameHeaderSize = 24;
/// In a frame's header: its page, the file's length in pages for a commit's last frame (else 0),
/// the salt that it shares with the header, and the running checksum of the frame's first eight
/// bytes and its page.
inline constexpr std::size_t kFrameCommitAt = 4;
inline constexpr std::size_t kFrameSaltAt = 8;
inline constexpr std::size_t kFrameChecksumAt = 16;

// The rollback journal: a header of one sector, then records of a page number, the page as it
// was and a checksum: the seed plus every 200th byte of the page, from the end.
inline constexpr std::string_view kJournalMagic{"\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8};
inline constexpr std::size_t kJournalHeaderSize = 28;
inline constexpr std::size_t kJournalRecordsAt = 8;
inline constexpr std::size_t kJournalSeedAt = 12;
inline constexpr std::size_t kJournalSectorAt = 20;
inline constexpr std::size_t kJournalPageSizeAt = 24;
inline constexpr std::size_t kJournalSmallestSector = 32;
inline constexpr std::size_t kJournalChecksumStride = 200;
inline constexpr std::size_t kJournalChecksumSize = 4;

// What the game makes.
inline constexpr std::size_t kGamePageSize = 1024;
/// In a new file, the table comes first and the index of its keys after it.
inline constexpr std::uint32_t kGameTableRoot = 2;
inline constexpr std::uint32_t kGameIndexRoot = 3;
inline constexpr const char* kSchema = "CREATE TABLE preferences(key TEXT PRIMARY KEY, value)";
// The folder is locked, so the database needs no index in shared memory: an exclusive lock keeps
// it on the heap, and no -shm file is made or mapped.
inline constexpr const char* kPrivate = "PRAGMA locking_mode = EXCLUSIVE; PRAGMA mmap_size = 0;";
inline constexpr const char* kPageSize = "PRAGMA page_size = 1024;";
// A commit appends to the journal without waiting for the disk. The automatic checkpoint, which
// does wait, is put off to a size that only hours of play without a quiet moment would reach.
inline constexpr const char* kJournaled =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 100000;";
/// No save that the game writes comes near this; a file larger than it is set aside unread.
inline constexpr std::uintmax_t kLargestFile = std::uintmax_t{64} << 20;

}  // namespace vorl::file_format
