#include "engine/storage/preferences_salvage.h"

#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <optional>

#include "engine/storage/database.h"
#include "engine/storage/file_format.h"
#include "engine/storage/journals.h"

namespace vorl {
namespace {

namespace ff = file_format;

using Rowid = std::int64_t;

constexpr Rowid kFirst = std::numeric_limits<Rowid>::min();
constexpr Rowid kLast = std::numeric_limits<Rowid>::max();

/// Seeks past damage, each a few page reads, before the rest is given up: enough for a bad page
/// in every few rows of the largest save.
constexpr int kMostTries = 100'000;

enum class Seek { Row, End, Damaged };

/// Walks the table by rowid, and steps over what cannot be read.
class RowReader {
public:
    RowReader(sqlite3* database, const std::string& table)
        : rows_(database,
                ("SELECT rowid, key, value FROM \"" + table + "\" WHERE rowid >= ?1 ORDER BY rowid")
                    .c_str()) {}

    void ReadAll(std::map<Rowid, StoredRow>& rows) {
        std::optional<Rowid> from = kFirst;
        while (from) from = ReadFrom(*from, rows);
    }

private:
    /// Returns where to go on after a bad stretch, or nothing at the end.
    std::optional<Rowid> ReadFrom(Rowid from, std::map<Rowid, StoredRow>& rows) {
        rows_.Bind(1, from);
        try {
            while (rows_.Step()) {
                // A damaged tree may lead back to rows already read.
                if (rows_.Integer(0) < from) {
                    rows_.Reset();
                    return Past(from);
                }
                from = rows_.Integer(0);
                if (!rows_.IsNull(1) && !rows_.IsNumber(1)) {
                    const bool text = rows_.IsText(1);
                    rows.emplace(from, StoredRow{.key = rows_.Text(1),
                                                 .textKey = text,
                                                 .value = rows_.ValueOrNull(2),
                                                 .order = from});
                }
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
void IndexedKeys(sqlite3* database, const std::string& table, std::set<std::string>& keys) {
    for (const char* order : {"ASC", "DESC"}) {
        try {
            const std::string sql = "SELECT key FROM \"" + table +
                                    "\" INDEXED BY sqlite_autoindex_" + table + "_1 ORDER BY key " +
                                    order;
            for (Statement rows(database, sql.c_str()); rows.Step();) {
                if (!rows.IsNull(0)) keys.insert(rows.Text(0));
            }
        } catch (const DatabaseError&) {
            continue;
        }
    }
}

std::optional<std::uint32_t> RootOf(sqlite3* database, const char* sql, const std::string& name) {
    try {
        Statement root(database, sql);
        root.Bind(1, name);
        if (root.Step()) return static_cast<std::uint32_t>(root.Integer(0));
    } catch (const DatabaseError&) {
        return std::nullopt;
    }
    return 0;
}

/// The file, as long as a save can be, in whole pages.
FileImage ReadImage(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    std::ifstream in(file, std::ios::binary);
    FileImage image(error ? 0 : std::min(size, ff::kLargestFile));
    in.read(reinterpret_cast<char*>(image.data()), static_cast<std::streamsize>(image.size()));
    image.resize(static_cast<std::size_t>(in.gcount()));
    return image;
}

void SetPageCount(FileImage& image, std::size_t pageSize) {
    const auto pages = static_cast<std::uint32_t>(image.size() / pageSize);
    for (std::size_t byte = 0; byte < 4; ++byte) {
        image[ff::kPageCountAt + byte] = static_cast<unsigned char>(pages >> (8 * (3 - byte)));
    }
}

/// The first page of a new file: the header, and the schema of the one table.
FileImage NewFirstPage() {
    sqlite3* opened = nullptr;
    sqlite3_open(":memory:", &opened);
    const Database database(opened, sqlite3_close);
    Execute(opened, ff::kPageSize);
    Execute(opened, ff::kSchema);
    sqlite3_int64 size = 0;
    unsigned char* image = sqlite3_serialize(opened, "main", &size, 0);
    FileImage page(image, image + std::min<sqlite3_int64>(size, ff::kGamePageSize));
    sqlite3_free(image);
    return page;
}

/// The image as a database of its own in memory, which is only read.
Database InMemory(const FileImage& image) {
    sqlite3* opened = nullptr;
    sqlite3_open(":memory:", &opened);
    Database database(opened, sqlite3_close);
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(image.size()));
    if (copy == nullptr) throw DatabaseError(opened);
    std::memcpy(copy, image.data(), image.size());
    const auto size = static_cast<sqlite3_int64>(image.size());
    if (sqlite3_deserialize(opened, "main", copy, size, size,
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) !=
        SQLITE_OK) {
        throw DatabaseError(opened);
    }
    return database;
}

bool SchemaReads(sqlite3* database) {
    try {
        Statement schema(database, "SELECT count(*) FROM sqlite_master");
        return schema.Step();
    } catch (const DatabaseError&) {
        return false;
    }
}

/// The rows that the table's tree leads to, and the keys that its index names.
struct TreeRows {
    std::map<Rowid, StoredRow> rows;
    std::set<std::string> indexed;
    std::uint32_t tableRoot = ff::kGameTableRoot;
    std::uint32_t indexRoot = ff::kGameIndexRoot;
    /// False for a file whose schema is not the game's, so that roots are not guessed.
    bool known = true;
};

TreeRows ReadTree(sqlite3* database) {
    TreeRows tree;
    const std::string table = RowsTable(database);
    const auto tableRoot = RootOf(
        database, "SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = ?1", table);
    const auto indexRoot = RootOf(
        database,
        "SELECT rootpage FROM sqlite_master WHERE type = 'index' AND tbl_name = ?1 AND sql IS NULL",
        table);
    if (!tableRoot || *tableRoot == 0) {
        tree.known = false;
        return tree;
    }
    tree.tableRoot = *tableRoot;
    tree.indexRoot = indexRoot.value_or(0);
    try {
        RowReader(database, table).ReadAll(tree.rows);
    } catch (const DatabaseError&) {
        // What was read is kept.
    }
    IndexedKeys(database, table, tree.indexed);
    return tree;
}

}  // namespace

FoundRows SalvageRows(const std::filesystem::path& file) {
    FileImage image = ReadImage(file);
    ApplyJournal(image, file.string() + "-wal");
    const std::size_t pageSize = PageSizeOf(image);
    if (image.size() < pageSize) return {.whole = image.empty()};
    // What a page cut short holds cannot be told from what the cut took: its cells lie at its end.
    image.resize(image.size() / pageSize * pageSize);

    TreeRows tree;
    const bool headed = std::memcmp(image.data(), ff::kMagic.data(), ff::kMagic.size()) == 0;
    // The file's length is the file's own, not what a damaged header says of it. In memory, it
    // has no journal.
    if (headed) {
        SetPageCount(image, pageSize);
        image[ff::kFileFormatAt] = image[ff::kFileFormatAt + 1] = ff::kRollbackFormat;
    }
    try {
        Database database = InMemory(image);
        if (SchemaReads(database.get())) {
            tree = ReadTree(database.get());
            // Without the table, it may be another program's file, which is not read as the game's.
            if (!tree.known) return {};
        } else if (const FileImage first = NewFirstPage(); pageSize == ff::kGamePageSize &&
                                                           first.size() == pageSize &&
                                                           image.size() >= 2 * pageSize) {
            // A file whose first page is gone is read as the game would have made it.
            FileImage remade = image;
            std::copy(first.begin(), first.end(), remade.begin());
            SetPageCount(remade, pageSize);
            database = InMemory(remade);
            tree = ReadTree(database.get());
            tree.known = true;
        }
    } catch (const DatabaseError&) {
        // The pages are read all the same, but for a file that the game made, nothing says
        // where its table starts.
        tree = {.known = !headed};
    }

    // The tree's rows come first, and a page's rows fill in the rest. Two different rows that
    // claim the same rowid on their pages are old and new copies, and neither can be trusted.
    PageScan scan =
        ScanPages(image, tree.known ? tree.tableRoot : 0, tree.known ? tree.indexRoot : 0);
    FoundRows salvaged{.indexed = std::move(tree.indexed), .whole = scan.whole && tree.known};
    salvaged.indexed.merge(scan.indexed);
    std::map<Rowid, StoredRow> found;
    std::set<Rowid> disputed;
    for (StoredRow& row : scan.rows) {
        if (tree.rows.contains(row.order)) continue;
        const auto [at, added] = found.emplace(row.order, row);
        if (!added && (at->second.key != row.key || at->second.value != row.value)) {
            disputed.insert(row.order);
            salvaged.indexed.insert(row.key);
        }
    }
    for (const Rowid rowid : disputed) {
        salvaged.indexed.insert(found.at(rowid).key);
        found.erase(rowid);
    }
    found.merge(tree.rows);
    for (auto& [rowid, row] : found) salvaged.rows.push_back(std::move(row));
    return salvaged;
}

}  // namespace vorl
