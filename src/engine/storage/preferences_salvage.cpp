#include "engine/storage/preferences_salvage.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <optional>

#include <fmt/format.h>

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
        : rows_(
              database,
              ("SELECT rowid, * FROM \"" + table + "\" WHERE rowid >= ?1 ORDER BY rowid").c_str()) {
    }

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
                if (auto row = GameRow(rows_, 1, from)) rows.emplace(from, std::move(*row));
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

/// The roots of the trees other than the table's and its index of keys, and whether the table is
/// kept in the order of its keys, without rowids.
void OtherRoots(sqlite3* database, TreeRoots& roots) {
    try {
        Statement others(database,
                         "SELECT rootpage FROM sqlite_master WHERE rootpage > 0 AND rootpage "
                         "NOT IN (?1, ?2)");
        others.Bind(1, std::int64_t{roots.table});
        others.Bind(2, std::int64_t{roots.index});
        while (others.Step()) roots.others.push_back(static_cast<std::uint32_t>(others.Integer(0)));
        Statement keyed(database,
                        "SELECT count(*) FROM sqlite_master AS t, pragma_table_list(t.name) AS l "
                        "WHERE t.rootpage = ?1 AND l.wr = 1");
        keyed.Bind(1, std::int64_t{roots.table});
        roots.keyed = keyed.Step() && keyed.Integer(0) > 0;
        keyed.Reset();
    } catch (const DatabaseError&) {
        // Then every page that the game's trees do not lead to is read as theirs.
    }
}

/// The rows of a table without rowids, read from either end up to its damage, in their keys'
/// order.
void KeyedRows(sqlite3* database, const std::string& table, std::map<Rowid, StoredRow>& rows) {
    std::map<std::string, StoredRow> keyed;
    for (const char* order : {"ASC", "DESC"}) {
        try {
            const std::string sql =
                fmt::format("SELECT * FROM \"{}\" ORDER BY key {}", table, order);
            for (Statement read(database, sql.c_str()); read.Step();) {
                if (auto row = GameRow(read, 0, 0)) keyed.insert_or_assign(row->key, *row);
            }
        } catch (const DatabaseError&) {
            continue;
        }
    }
    for (auto& [key, row] : keyed) rows.emplace(static_cast<Rowid>(rows.size()), std::move(row));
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
    TreeRoots roots{.table = ff::kGameTableRoot, .index = ff::kGameIndexRoot};
    /// False for a file whose schema is not the game's, so that roots are not guessed.
    bool known = true;
    /// True for a schema that reads without the game's table.
    bool foreign = false;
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
    tree.roots = {.table = *tableRoot, .index = indexRoot.value_or(0)};
    OtherRoots(database, tree.roots);
    try {
        if (tree.roots.keyed) {
            KeyedRows(database, table, tree.rows);
        } else {
            RowReader(database, table).ReadAll(tree.rows);
        }
    } catch (const DatabaseError&) {
        // What was read is kept.
    }
    IndexedKeys(database, table, tree.indexed);
    return tree;
}

/// The keys of a file's rows, or nothing for a file whose rows cannot be read.
std::optional<std::set<std::string>> KeysOf(const FileImage& image) {
    try {
        const Database database = InMemory(image);
        const std::string select = fmt::format("SELECT * FROM \"{}\"", RowsTable(database.get()));
        std::set<std::string> keys;
        for (Statement rows(database.get(), select.c_str()); rows.Step();) {
            if (auto row = GameRow(rows, 0, 0)) keys.insert(std::move(row->key));
        }
        return keys;
    } catch (const DatabaseError&) {
        return std::nullopt;
    }
}

/// Makes the image's header what a database in memory can read, for a file that has one: the
/// size of its pages and its length are its own, not what a damaged header says of them, and it
/// has no journal. False for a file without a header.
bool AsReadable(FileImage& image, std::size_t pageSize) {
    if (image.size() < ff::kHeaderSize ||
        std::memcmp(image.data(), ff::kMagic.data(), ff::kMagic.size()) != 0) {
        return false;
    }
    const std::size_t stored = pageSize == ff::kLargestPage ? 1 : pageSize;
    image[ff::kPageSizeAt] = static_cast<unsigned char>(stored >> 8);
    image[ff::kPageSizeAt + 1] = static_cast<unsigned char>(stored);
    SetPageCount(image, pageSize);
    image[ff::kFileFormatAt] = image[ff::kFileFormatAt + 1] = ff::kRollbackFormat;
    return true;
}

/// The table's tree as the database reads it from the image; from a first page remade as the game
/// would have made it, where the image's own does not read.
TreeRows TreeOf(const FileImage& image, std::size_t pageSize, bool headed) {
    try {
        Database database = InMemory(image);
        if (SchemaReads(database.get())) {
            TreeRows tree = ReadTree(database.get());
            tree.foreign = !tree.known;
            return tree;
        }
        const FileImage first = NewFirstPage();
        if (pageSize != ff::kGamePageSize || first.size() != pageSize ||
            image.size() < 2 * pageSize) {
            return {};
        }
        FileImage remade = image;
        std::copy(first.begin(), first.end(), remade.begin());
        SetPageCount(remade, pageSize);
        database = InMemory(remade);
        TreeRows tree = ReadTree(database.get());
        tree.known = true;
        return tree;
    } catch (const DatabaseError&) {
        // The pages are read all the same, but for a file that the game made, nothing says
        // where its table starts.
        return {.known = !headed};
    }
}

/// As below, for a table without rowids, whose rows are told apart by their keys alone.
FoundRows MergedByKey(TreeRows tree, PageScan scan) {
    FoundRows salvaged{.indexed = std::move(tree.indexed), .whole = scan.whole};
    std::map<std::string, StoredRow> read;
    for (auto& [rowid, row] : tree.rows) read.emplace(row.key, std::move(row));
    std::map<std::string, StoredRow> found;
    std::set<std::string> disputed;
    for (StoredRow& row : scan.rows) {
        if (read.contains(row.key)) continue;
        const auto [at, added] = found.emplace(row.key, row);
        if (!added && at->second.value != row.value) disputed.insert(row.key);
    }
    for (const std::string& key : disputed) found.erase(key);
    salvaged.indexed.merge(disputed);
    found.merge(read);
    for (auto& [key, row] : found) salvaged.rows.push_back(std::move(row));
    return salvaged;
}

/// The tree's rows come first, and a page's rows fill in the rest. Two different rows that claim
/// the same rowid on their pages are old and new copies, and neither can be trusted.
FoundRows Merged(TreeRows tree, PageScan scan) {
    if (tree.roots.keyed) return MergedByKey(std::move(tree), std::move(scan));
    FoundRows salvaged{.indexed = std::move(tree.indexed), .whole = scan.whole && tree.known};
    salvaged.indexed.merge(scan.indexed);
    // What the tree gives of a row whose cell cannot be read whole is not its value.
    for (const Rowid rowid : scan.unreadable) {
        if (const auto at = tree.rows.find(rowid); at != tree.rows.end()) {
            salvaged.indexed.insert(at->second.key);
            tree.rows.erase(at);
        }
    }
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

}  // namespace

std::optional<StoredRow> GameRow(const Statement& statement, int first, std::int64_t order) {
    for (int column = first; column < statement.Columns(); ++column) {
        if (statement.IsNull(column) || statement.IsNumber(column)) continue;
        // The type must be asked before reading the text, which converts it.
        const bool text = statement.IsText(column);
        const bool valued = column + 1 < statement.Columns();
        return StoredRow{.key = statement.Text(column),
                         .textKey = text,
                         .value = valued ? statement.ValueOrNull(column + 1) : std::nullopt,
                         .order = order};
    }
    return std::nullopt;
}

bool JournalBelongs(const std::filesystem::path& file, const std::filesystem::path& journal) {
    FileImage image = ReadImage(file);
    const std::size_t pageSize = PageSizeOf(image);
    if (image.size() < pageSize) return true;
    if (JournalPageSize(journal) != pageSize) return JournalPageSize(journal) == 0;
    FileImage laid = image;
    ApplyJournal(laid, journal);
    if (laid == image) return true;
    AsReadable(image, pageSize);
    AsReadable(laid, pageSize);
    const auto before = KeysOf(image);
    const auto after = KeysOf(laid);
    if (!before) return true;
    if (!after) return false;
    // Most of the keys that the file holds stay, as commits of the game's would leave them.
    const auto kept = std::ranges::count_if(
        *before, [&](const std::string& key) { return after->contains(key); });
    return 2 * static_cast<std::size_t>(kept) >= before->size();
}

FoundRows SalvageRows(const std::filesystem::path& file) {
    FileImage image = ReadImage(file);
    ApplyJournal(image, file.string() + "-wal");
    const std::size_t pageSize = PageSizeOf(image);
    if (image.size() < pageSize) return {.whole = image.empty()};
    // What a page cut short holds cannot be told from what the cut took: its cells lie at its end.
    image.resize(image.size() / pageSize * pageSize);
    const bool headed = AsReadable(image, pageSize);
    TreeRows tree = TreeOf(image, pageSize, headed);
    // Without the table, it may be another program's file, which is not read as the game's.
    if (tree.foreign) return {};
    PageScan scan = ScanPages(image, tree.known ? tree.roots : TreeRoots{});
    return Merged(std::move(tree), std::move(scan));
}

}  // namespace vorl
