#include "engine/storage/preferences_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/storage/file_format.h"
#include "engine/storage/found_rows.h"
#include "engine/storage/journals.h"
#include "engine/storage/preferences_salvage.h"

namespace vorl {
namespace {

namespace ff = file_format;

constexpr const char* kFileName = "preferences.db";
/// What an older build or another program may leave beside the file. They are set aside with it,
/// before it, and removed with it.
constexpr std::array<const char*, 3> kSidecars{"-wal", "-shm", "-journal"};
/// Where a journal that cannot be applied waits to be set aside, out of the database's sight.
constexpr const char* kUnapplied = ".unapplied-journal";
/// Where a new file is written, to take the file's place once it is whole.
constexpr const char* kRebuilding = ".rebuilding";
/// Where a journal that is not the file's own is set aside.
constexpr const char* kForeign = ".foreign-wal";
constexpr const char* kStore =
    "INSERT INTO preferences(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2";
constexpr const char* kRemove = "DELETE FROM preferences WHERE key = ?1";

int LockFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const bool writable = !error && access(folder.c_str(), W_OK | X_OK) == 0;
    const int lock = writable ? open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    if (lock < 0) {
        throw std::runtime_error(fmt::format("cannot {} the data folder {}: {}",
                                             error ? "create" : "write to", folder.string(),
                                             error ? error.message() : std::strerror(errno)));
    }
    // A file system that has no locks is no reason not to play.
    if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(lock);
        throw std::runtime_error("another game is already using the data folder " +
                                 folder.string());
    }
    return lock;
}

/// What stands where a file of the save should be, when it is not a plain file; nothing for a
/// plain file or none. A link is never followed to make or replace what it leads to.
std::optional<std::string> Stranger(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status own = fs::symlink_status(path, error);
    if (!fs::exists(own)) return std::nullopt;
    if (fs::is_symlink(own)) {
        const fs::path target = fs::read_symlink(path, error);
        const fs::file_status led = fs::status(path, error);
        if (!fs::exists(led)) {
            return fmt::format("is a link to {}, which does not exist", target.string());
        }
        if (!fs::is_regular_file(led)) {
            return fmt::format("is a link to {}, which is not a file", target.string());
        }
        return fmt::format("is a link to {}", target.string());
    }
    if (fs::is_directory(own)) return "is a folder";
    if (!fs::is_regular_file(own)) return "is not a file";
    return std::nullopt;
}

/// The database would say no more than that it cannot open it, or that it is read-only, and it
/// would make a file where a link leads nowhere, or write through a link.
void RefuseStrangers(const std::filesystem::path& file) {
    if (const auto stranger = Stranger(file)) {
        throw std::runtime_error(fmt::format("cannot open {}: it {}", file.string(), *stranger));
    }
    for (const char* suffix : kSidecars) {
        const std::filesystem::path path = file.string() + suffix;
        if (const auto stranger = Stranger(path)) {
            throw std::runtime_error(
                fmt::format("cannot open {}: {} {}", file.string(), path.string(), *stranger));
        }
    }
    // A file that cannot be written would fail the first save, and every one after it.
    if (std::filesystem::exists(file) && access(file.c_str(), W_OK) != 0) {
        throw std::runtime_error(fmt::format("cannot open {}: it cannot be written ({})",
                                             file.string(), std::strerror(errno)));
    }
}

/// Ends a transaction that failed. The first failure is the one that tells; one from the rollback,
/// as when the failure has rolled it back already, would only hide it.
void RollBack(sqlite3* database) {
    sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
}

std::vector<StoredRow> ReadRows(sqlite3* database) {
    std::vector<StoredRow> rows;
    const std::string select = fmt::format("SELECT * FROM \"{}\"", RowsTable(database));
    for (Statement statement(database, select.c_str()); statement.Step();) {
        if (auto row = GameRow(statement, 0, static_cast<std::int64_t>(rows.size()))) {
            rows.push_back(std::move(*row));
        }
    }
    return rows;
}

/// In one transaction, makes each of the keys as it is in `values`, or absent.
void Store(sqlite3* database, const std::set<std::string>& keys, const PreferenceValues& values) {
    Execute(database, "BEGIN IMMEDIATE");
    try {
        Statement store(database, kStore);
        Statement remove(database, kRemove);
        for (const std::string& key : keys) {
            const auto found = values.find(key);
            Statement& statement = found == values.end() ? remove : store;
            statement.Bind(1, key);
            if (found != values.end()) {
                std::visit([&](const auto& value) { store.Bind(2, value); }, found->second);
            }
            statement.Step();
        }
        Execute(database, "COMMIT");
    } catch (const DatabaseError&) {
        RollBack(database);
        throw;
    }
}

/// Whether the file holds the game's table alone, as the game makes it: no other table, index,
/// view or trigger, and no check or type of a schema made by hand, which could refuse or undo a
/// write later without a word.
bool OwnShape(sqlite3* database) {
    Statement schema(database, "SELECT type, name, sql FROM sqlite_master ORDER BY type, name");
    const std::pair<std::string, std::string> own[] = {{"index", "sqlite_autoindex_preferences_1"},
                                                       {"table", ff::kSchema}};
    std::size_t found = 0;
    for (; schema.Step(); ++found) {
        const std::string text = schema.Text(schema.IsNull(2) ? 1 : 2);
        if (found >= std::size(own) || schema.Text(0) != own[found].first ||
            text != own[found].second) {
            schema.Reset();
            return false;
        }
    }
    return found == std::size(own);
}

/// Counts, among the rows that a damaged journal's later commits held, those whose values are
/// lost.
void CountDropped(const Journaled& journal, FoundRows& found) {
    std::map<std::string, PreferenceValue, std::less<>> read;
    for (const StoredRow& row : found.rows) {
        if (row.value) read.insert_or_assign(row.key, *row.value);
    }
    for (const StoredRow& row : LeafRows(journal.dropped, ff::kGamePageSize)) {
        const auto at = read.find(row.key);
        if (at == read.end()) {
            found.indexed.insert(row.key);
        } else if (row.value && at->second != *row.value) {
            found.laterValuesLost.insert(row.key);
        }
    }
}

}  // namespace

PreferencesFile::PreferencesFile(const std::filesystem::path& dataDir)
    : path_(dataDir / kFileName),
      folderLock_(LockFolder(dataDir)),
      database_(nullptr, sqlite3_close) {}

PreferencesFile::~PreferencesFile() {
    database_.reset();
    close(folderLock_);
}

PreferenceValues PreferencesFile::Load(const PreferenceCheck& check) {
    RefuseStrangers(path_);
    MendSidecars();
    const std::string foreign = SetAsideForeignJournal();
    FoundRows found = Find();
    found.foreignJournal = foreign;
    SettledRows settled = Settle(std::move(found), check);
    if (!settled.rebuilt()) {
        if (!foreign.empty()) Console::Warn(Told(settled, kFileName));
        Checkpoint();
        return std::move(settled.values);
    }
    CloseAsItIs();
    try {
        const std::string aside = Rebuild(settled.values);
        Console::Warn(
            fmt::format("{}. The old file was kept as {}", Told(settled, kFileName), aside));
    } catch (const std::runtime_error& error) {
        // The damaged file stays the save until a rebuild of it is whole.
        unbuilt_ = true;
        Console::Warn(Told(settled, kFileName, error.what()));
    }
    return std::move(settled.values);
}

FoundRows PreferencesFile::Find() {
    std::error_code ignored;
    const bool existed = std::filesystem::exists(path_, ignored);
    const Journaled journal = DroppedCommits(path_.string() + "-wal");
    FoundRows found;
    try {
        found = Read();
    } catch (const DatabaseError& error) {
        if (!error.unreadable()) {
            // What a full disk cut short at the first launch would pass for a damaged save at the
            // next.
            if (!existed) RemoveFiles();
            throw std::runtime_error(
                fmt::format("cannot open {}: {}", path_.string(), error.what()));
        }
        found.damage = FileDamage::Damaged;
    }
    if (found.damage == FileDamage::Damaged) {
        // Rows that a damaged tree leads past are found only by reading its pages.
        CloseAsItIs();
        found = SalvageRows(path_);
        found.damage = FileDamage::Damaged;
    }
    if (journal.droppedCommits > 0) {
        found.droppedCommits = journal.droppedCommits;
        CountDropped(journal, found);
    }
    return found;
}

FoundRows PreferencesFile::Read() {
    std::error_code ignored;
    const std::uintmax_t size =
        std::filesystem::exists(path_, ignored) ? std::filesystem::file_size(path_, ignored) : 0;
    if (size > ff::kLargestFile) {
        // Nothing that large is a save; reading it would only take the memory that it fills.
        return {.damage = FileDamage::TooLarge, .bytes = size};
    }
    if (ParkUnappliedJournal()) {
        Open();
        return {
            .rows = ReadRows(database_.get()), .whole = false, .damage = FileDamage::Unfinished};
    }
    // The database would open an empty file as a new one, and the save it held would be lost
    // without a word.
    if (Emptied()) return {.damage = FileDamage::Unreadable};
    Open();
    FoundRows found{.rows = ReadRows(database_.get()),
                    .foreignTable = RowsTable(database_.get()) != "preferences"};
    if (!Intact()) {
        found.damage = FileDamage::Damaged;
    } else if (!TakesWrites() || !OwnShape(database_.get())) {
        found.damage = FileDamage::Refused;
    }
    return found;
}

std::string PreferencesFile::SetAsideForeignJournal() const {
    const std::filesystem::path journal = path_.string() + "-wal";
    std::error_code ignored;
    if (std::filesystem::file_size(journal, ignored) == 0 || ignored ||
        JournalBelongs(path_, journal)) {
        return {};
    }
    std::string aside = path_.string() + kForeign;
    for (int n = 2; std::filesystem::exists(aside); ++n) {
        aside = fmt::format("{}{}-{}", path_.string(), kForeign, n);
    }
    std::filesystem::rename(journal, aside);
    return aside;
}

bool PreferencesFile::ParkUnappliedJournal() const {
    const std::filesystem::path journal = path_.string() + "-journal";
    std::error_code ignored;
    const std::uintmax_t size = std::filesystem::file_size(journal, ignored);
    if (ignored || size == 0 || RollbackJournalApplies(journal)) {
        return std::filesystem::exists(path_.string() + kUnapplied, ignored);
    }
    std::filesystem::rename(journal, path_.string() + kUnapplied);
    return true;
}

void PreferencesFile::Open() {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path_.c_str(), &opened);
    database_.reset(opened);
    if (result != SQLITE_OK) throw DatabaseError(opened);
    Execute(opened, ff::kPrivate);
    Execute(opened, ff::kPageSize);
    // Only a file with nothing in it is a new one; a file of another shape is not made over.
    Statement tables(opened, "SELECT count(*) FROM sqlite_master");
    const bool fresh = tables.Step() && tables.Integer(0) == 0;
    tables.Reset();
    try {
        Execute(opened, ff::kJournaled);
    } catch (const DatabaseError& error) {
        // A file that a newer format marks as read-only is read as it is, and found not to take
        // the game's writes.
        if (error.code != SQLITE_READONLY) throw;
    }
    if (fresh) Execute(opened, ff::kSchema);
}

bool PreferencesFile::Emptied() const {
    std::error_code error;
    return std::filesystem::is_regular_file(path_, error) &&
           std::filesystem::file_size(path_, error) == 0 && !error;
}

bool PreferencesFile::Intact() {
    Statement check(database_.get(), "PRAGMA integrity_check(1)");
    return check.Step() && check.Text(0) == "ok";
}

bool PreferencesFile::TakesWrites() {
    // Each kind of value goes in and out under a key of the usual shape, as a frame's commit
    // would write it, and then none of it is kept.
    try {
        Execute(database_.get(), "BEGIN IMMEDIATE");
        Statement store(database_.get(), kStore);
        Statement remove(database_.get(), kRemove);
        const std::string key = "vorl.probe";
        store.Bind(1, key);
        for (const PreferenceValue& value :
             {PreferenceValue{std::int64_t{1}}, PreferenceValue{0.5f}, PreferenceValue{key}}) {
            std::visit([&](const auto& kind) { store.Bind(2, kind); }, value);
            store.Step();
        }
        remove.Bind(1, key);
        remove.Step();
    } catch (const DatabaseError& error) {
        RollBack(database_.get());
        // A file that a newer format marks as read-only is one that the game cannot write.
        if (error.code == SQLITE_CONSTRAINT || error.code == SQLITE_MISMATCH ||
            error.code == SQLITE_ERROR || error.code == SQLITE_READONLY) {
            return false;
        }
        throw;
    }
    Execute(database_.get(), "ROLLBACK");
    return true;
}

void PreferencesFile::MendSidecars() const {
    std::error_code ignored;
    // The game makes no -shm file now; one that an earlier run left, perhaps read-only, would
    // only stand in the way. It holds nothing that the journal does not.
    std::filesystem::remove(path_.string() + "-shm", ignored);
    // A journal that cannot be written is copied to one that can, so that its commits are kept.
    const std::filesystem::path journal = path_.string() + "-wal";
    if (!std::filesystem::is_regular_file(journal, ignored) || access(journal.c_str(), W_OK) == 0) {
        return;
    }
    const std::filesystem::path copy = journal.string() + ".copy";
    std::filesystem::copy_file(journal, copy, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::permissions(copy, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    std::filesystem::rename(copy, journal);
}

void PreferencesFile::CloseAsItIs() {
    // The journal may hold what a repair needs, so it goes along untouched.
    if (database_) sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database_.reset();
}

std::string PreferencesFile::Rebuild(const PreferenceValues& values) {
    const std::filesystem::path beside = path_.string() + kRebuilding;
    const auto removeBeside = [&] {
        std::error_code ignored;
        for (const char* suffix : kSidecars) {
            std::filesystem::remove(beside.string() + suffix, ignored);
        }
        std::filesystem::remove(beside, ignored);
    };
    removeBeside();
    try {
        WriteAnew(beside, values);
    } catch (const std::exception&) {
        removeBeside();
        throw;
    }
    const std::string aside = SetAside();
    std::filesystem::rename(beside, path_);
    fsync(folderLock_);
    unbuilt_ = false;
    Open();
    return aside;
}

void PreferencesFile::WriteAnew(const std::filesystem::path& file, const PreferenceValues& values) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    Database database(opened, sqlite3_close);
    if (result != SQLITE_OK) throw DatabaseError(opened);
    // Written whole to the disk before it takes the save's place, and then in the save's own mode,
    // so that nothing need be written to open it.
    Execute(opened, ff::kPrivate);
    Execute(opened, ff::kPageSize);
    Execute(opened, "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL;");
    Execute(opened, ff::kSchema);
    std::set<std::string> keys;
    for (const auto& entry : values) keys.insert(entry.first);
    Store(opened, keys, values);
    Execute(opened, ff::kJournaled);
    if (sqlite3_close(database.release()) != SQLITE_OK) {
        throw std::runtime_error("the rebuilt file could not be closed");
    }
    std::error_code ignored;
    if (std::filesystem::file_size(file.string() + "-wal", ignored) > 0 && !ignored) {
        throw std::runtime_error("the rebuilt file could not be finished");
    }
}

std::string PreferencesFile::SetAside() {
    std::string aside = path_.string() + ".unreadable";
    for (int n = 2; std::filesystem::exists(aside); ++n) {
        aside = fmt::format("{}.unreadable-{}", path_.string(), n);
    }
    // The file stays the save under its own name until the new one replaces it; only where the
    // file system has no links is it moved first.
    if (std::filesystem::exists(path_) && link(path_.c_str(), aside.c_str()) != 0) {
        std::filesystem::rename(path_, aside);
    }
    // Its journals would be laid over the new file.
    for (const char* suffix : kSidecars) {
        const std::string file = path_.string() + suffix;
        if (std::filesystem::exists(file)) std::filesystem::rename(file, aside + suffix);
    }
    if (const std::string parked = path_.string() + kUnapplied; std::filesystem::exists(parked)) {
        std::filesystem::rename(parked, aside + "-journal");
    }
    return aside;
}

void PreferencesFile::RemoveFiles() {
    database_.reset();
    std::error_code ignored;
    for (const char* suffix : kSidecars) std::filesystem::remove(path_.string() + suffix, ignored);
    std::filesystem::remove(path_, ignored);
}

void PreferencesFile::Write(const std::set<std::string>& keys, const PreferenceValues& values) {
    // Until a rebuild is whole, the damaged file is left as it is, and each commit tries again.
    if (unbuilt_) {
        const std::string aside = Rebuild(values);
        Console::Write(
            LogLevel::Warning,
            fmt::format("{} has been rebuilt as the game saved. The old file was kept as {}",
                        kFileName, aside));
        return;
    }
    Store(database_.get(), keys, values);
}

void PreferencesFile::Checkpoint() {
    if (!database_) return;
    // When it fails, the journal still holds every commit.
    sqlite3_wal_checkpoint_v2(database_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                              nullptr);
}

}  // namespace vorl
