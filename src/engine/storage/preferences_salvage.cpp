#include "engine/storage/preferences_salvage.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <set>
#include <vector>

#include "engine/storage/database.h"
#include "engine/storage/page_scan.h"

namespace vorl {
namespace {

using Rowid = std::int64_t;

constexpr Rowid kFirst = std::numeric_limits<Rowid>::min();
constexpr Rowid kLast = std::numeric_limits<Rowid>::max();
/// What every game's file is made with; the first page is rebuilt only for such a file.
constexpr std::size_t kPageSize = 1024;
/// Where the first page holds the file's length in pages, big-endian.
constexpr std::size_t kPageCountAt = 28;
constexpr const char* kSetUp = "PRAGMA locking_mode = EXCLUSIVE; PRAGMA mmap_size = 0";

/// Seeks past damage, each a few page reads, before the rest is given up: enough for a bad page
/// in every few rows of the largest save.
constexpr int kMostTries = 100'000;

enum class Seek { Row, End, Damaged };

/// Walks the table by rowid, and steps over what cannot be read.
class RowReader {
public:
    explicit RowReader(sqlite3* database)
        : rows_(database,
                "SELECT rowid, key, value FROM preferences WHERE rowid >= ?1 "
                "ORDER BY rowid") {}

    void ReadAll(PreferenceValues& values) {
        std::optional<Rowid> from = kFirst;
        while (from) from = ReadFrom(*from, values);
    }

private:
    /// Returns where to go on after a bad stretch, or nothing at the end.
    std::optional<Rowid> ReadFrom(Rowid from, PreferenceValues& values) {
        rows_.Bind(1, from);
        try {
            while (rows_.Step()) {
                // A damaged tree may lead back to rows already read.
                if (rows_.Integer(0) < from) {
                    rows_.Reset();
                    return Past(from);
                }
                if (rows_.IsText(1)) values.emplace(rows_.Text(1), rows_.Value(2));
                from = rows_.Integer(0);
                if (from == kLast) return std::nullopt;
                ++from;
            }
            return std::nullopt;
        } catch (const DatabaseError&) {
            // Past the row that failed, below.
        }
        return Past(from);
    }

    Seek Try(Rowid from) {
        if (++tries_ > kMostTries) return Seek::End;
        rows_.Bind(1, from);
        try {
            const bool row = rows_.Step();
            const bool onward = row && rows_.Integer(0) >= from;
            rows_.Reset();
            return !row ? Seek::End : onward ? Seek::Row : Seek::Damaged;
        } catch (const DatabaseError&) {
            return Seek::Damaged;
        }
    }

    /// The first rowid after `damaged` from which the table reads again: leaps of growing length
    /// find a readable one, and halving finds the first.
    std::optional<Rowid> Past(Rowid damaged) {
        Rowid readable = damaged;
        for (Rowid leap = 1;; leap *= 2) {
            readable = damaged > kLast - leap ? kLast : damaged + leap;
            if (Try(readable) != Seek::Damaged) break;
            if (readable == kLast) return std::nullopt;
            damaged = readable;
            if (leap > kLast / 2) leap = kLast / 2;
        }
        while (readable - damaged > 1) {
            const Rowid middle = damaged + (readable - damaged) / 2;
            (Try(middle) == Seek::Damaged ? damaged : readable) = middle;
        }
        return readable;
    }

    Statement rows_;
    int tries_ = 0;
};

/// The keys that the index of keys still holds, read from either end up to its damage.
std::set<std::string> IndexedKeys(sqlite3* database) {
    std::set<std::string> keys;
    for (const char* order : {"SELECT key FROM preferences ORDER BY key",
                              "SELECT key FROM preferences ORDER BY key DESC"}) {
        try {
            for (Statement rows(database, order); rows.Step();) {
                if (rows.IsText(0)) keys.insert(rows.Text(0));
            }
        } catch (const DatabaseError&) {
            continue;
        }
    }
    return keys;
}

/// The rows that the tree leads to, and the keys that its index names.
struct TreeRows {
    PreferenceValues values;
    std::set<std::string> indexed;
};

TreeRows Read(sqlite3* database) {
    TreeRows rows;
    RowReader(database).ReadAll(rows.values);
    rows.indexed = IndexedKeys(database);
    return rows;
}

FileImage ReadImage(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

Database OpenFile(const std::filesystem::path& file) {
    sqlite3* opened = nullptr;
    sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    Database database(opened, sqlite3_close);
    // What is read is left as it is found, journal and all, for the copy that is set aside.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Execute(opened, kSetUp);
    return database;
}

/// The first page of a new file: the header, and the schema of the one table.
FileImage NewFirstPage() {
    sqlite3* opened = nullptr;
    sqlite3_open(":memory:", &opened);
    const Database database(opened, sqlite3_close);
    Execute(opened,
            "PRAGMA page_size = 1024; CREATE TABLE preferences(key TEXT PRIMARY KEY, value)");
    sqlite3_int64 size = 0;
    unsigned char* image = sqlite3_serialize(opened, "main", &size, 0);
    FileImage page(image, image + std::min<sqlite3_int64>(size, kPageSize));
    sqlite3_free(image);
    return page;
}

/// Reads a file whose first page is gone with the first page that the game would have made it
/// with.
TreeRows ReadWithNewFirstPage(FileImage image) {
    const FileImage first = NewFirstPage();
    if (image.size() < 2 * kPageSize || image.size() % kPageSize != 0 ||
        first.size() != kPageSize) {
        return {};
    }
    std::copy(first.begin(), first.end(), image.begin());
    const auto pages = static_cast<std::uint32_t>(image.size() / kPageSize);
    for (int byte = 0; byte < 4; ++byte) {
        image[kPageCountAt + byte] = static_cast<unsigned char>(pages >> (8 * (3 - byte)));
    }

    sqlite3* opened = nullptr;
    sqlite3_open(":memory:", &opened);
    const Database database(opened, sqlite3_close);
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(image.size()));
    if (copy == nullptr) return {};
    std::memcpy(copy, image.data(), image.size());
    const auto size = static_cast<sqlite3_int64>(image.size());
    if (sqlite3_deserialize(opened, "main", copy, size, size,
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) !=
        SQLITE_OK) {
        return {};
    }
    return Read(opened);
}

bool SchemaReads(sqlite3* database) {
    try {
        Statement schema(database, "SELECT count(*) FROM sqlite_master");
        return schema.Step();
    } catch (const DatabaseError&) {
        return false;
    }
}

}  // namespace

SalvagedRows SalvageRows(const std::filesystem::path& file) {
    TreeRows tree;
    bool schemaReads = false;
    try {
        const Database database = OpenFile(file);
        // A file whose schema reads is not made over in the shape of the game's own: without the
        // table it may be another program's.
        schemaReads = SchemaReads(database.get());
        if (schemaReads) tree = Read(database.get());
    } catch (const DatabaseError&) {
        return {};
    }
    FileImage image;
    if (!schemaReads || tree.values.empty() || tree.indexed.size() > tree.values.size()) {
        image = ReadImage(file);
        ApplyJournal(image, ReadImage(file.string() + "-wal"));
    }
    try {
        if (!schemaReads) tree = ReadWithNewFirstPage(image);
    } catch (const DatabaseError&) {
        tree = {};
    }
    // Rows under a damaged branch, or under a damaged root, are still on their leaves. The tree's
    // own come first.
    if (!image.empty() && (tree.values.empty() || tree.indexed.size() > tree.values.size())) {
        tree.values.merge(ScanLeafPages(image));
    }
    SalvagedRows salvaged{.values = std::move(tree.values)};
    for (const std::string& key : tree.indexed) {
        salvaged.lost += salvaged.values.contains(key) ? 0 : 1;
    }
    return salvaged;
}

}  // namespace vorl
