#include "engine/storage/preferences_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <vector>

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/storage/preferences_salvage.h"

namespace vorl {
namespace {

constexpr const char* kFileName = "preferences.db";
/// The database and its journals.
constexpr std::array<const char*, 3> kFileSuffixes{"-wal", "-shm", ""};
/// What an older build or another program may leave beside the file.
constexpr std::array<const char*, 3> kSidecars{"-wal", "-shm", "-journal"};
constexpr const char* kAfresh = "could not be read, so the game starts afresh";
/// The box names this many of the keys that it mended, and counts the rest.
constexpr std::size_t kNamedKeys = 5;

// The folder is locked, so the database needs no index in shared memory: an exclusive lock keeps
// it on the heap, and no -shm file is made or mapped. A commit appends to the journal without
// waiting for the disk. The automatic checkpoint, which does wait, is put off to a size that only
// hours of play without a quiet moment would reach.
constexpr const char* kSetUp =
    "PRAGMA locking_mode = EXCLUSIVE;"
    "PRAGMA mmap_size = 0;"
    "PRAGMA page_size = 1024;"
    "PRAGMA journal_mode = WAL;"
    "PRAGMA synchronous = NORMAL;"
    "PRAGMA wal_autocheckpoint = 100000;";
constexpr const char* kCreate = "CREATE TABLE preferences(key TEXT PRIMARY KEY, value)";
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

/// The database would say no more than that it cannot open it, or that it is read-only.
void RefuseFolders(const std::filesystem::path& file) {
    std::error_code ignored;
    if (std::filesystem::is_directory(file, ignored)) {
        throw std::runtime_error(fmt::format("cannot open {}: it is a folder", file.string()));
    }
    for (const char* suffix : kSidecars) {
        const std::filesystem::path path = file.string() + suffix;
        if (std::filesystem::is_directory(path, ignored)) {
            throw std::runtime_error(
                fmt::format("cannot open {}: {} is a folder", file.string(), path.string()));
        }
    }
}

/// The table that holds the rows: the game's own, or else the first with a key and a value, as a
/// table renamed by hand or by another version would be.
std::string RowsTable(sqlite3* database) {
    Statement tables(database,
                     "SELECT t.name FROM sqlite_master AS t WHERE t.type IN ('table', 'view') AND "
                     "(SELECT count(*) FROM pragma_table_info(t.name) AS c WHERE c.name IN "
                     "('key', 'value')) = 2 ORDER BY t.name != 'preferences', t.rowid LIMIT 1");
    std::string name = tables.Step() ? tables.Text(0) : "preferences";
    tables.Reset();
    // As the name is quoted.
    for (std::size_t quote = name.find('"'); quote != std::string::npos;
         quote = name.find('"', quote + 2)) {
        name.insert(quote, 1, '"');
    }
    return name;
}

/// What the box says of the rows, when some were read.
std::string Rebuilt(std::string_view cause, std::size_t kept, int lost) {
    if (lost > 0) {
        return fmt::format("{}, and has been rebuilt: {} {} kept and {} lost", cause, kept,
                           kept == 1 ? "key was" : "keys were", lost);
    }
    if (kept == 1) return fmt::format("{}, and has been rebuilt with its one key", cause);
    return fmt::format("{}, and has been rebuilt with all its {} keys", cause, kept);
}

std::string Mended(const std::vector<std::string>& keys) {
    std::string named;
    for (std::size_t n = 0; n < std::min(keys.size(), kNamedKeys); ++n) {
        named += (n == 0 ? "" : n + 1 == keys.size() ? " and " : ", ") + keys[n];
    }
    if (keys.size() > kNamedKeys) named += fmt::format(" and {} more", keys.size() - kNamedKeys);
    return fmt::format("{} held what the game cannot use, and {} set to what it can", named,
                       keys.size() == 1 ? "was" : "were");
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
    RefuseFolders(path_);
    std::error_code ignored;
    const bool existed = std::filesystem::exists(path_, ignored);
    MendSidecars();

    PreferenceValues values;
    std::string damage;
    try {
        // The database would open an empty file as a new one, and the save it held would be lost
        // without a word.
        if (Emptied()) {
            damage = kAfresh;
        } else {
            Open();
            const std::string select =
                fmt::format("SELECT key, value FROM \"{}\"", RowsTable(database_.get()));
            for (Statement rows(database_.get(), select.c_str()); rows.Step();) {
                if (!rows.IsNull(0)) values.emplace(rows.Text(0), rows.Value(1));
            }
            if (!Intact()) {
                damage = Rebuilt("was damaged", values.size(), 0);
            } else if (!TakesWrites()) {
                damage = Rebuilt("could not take the game's saves", values.size(), 0);
            }
        }
    } catch (const DatabaseError& error) {
        if (!error.unreadable()) {
            // What a full disk cut short at the first launch would pass for a damaged save at the
            // next.
            if (!existed) RemoveFiles();
            throw std::runtime_error(
                fmt::format("cannot open {}: {}", path_.string(), error.what()));
        }
        CloseAsItIs();
        SalvagedRows salvaged = SalvageRows(path_);
        values = std::move(salvaged.values);
        damage = values.empty() ? kAfresh : Rebuilt("was damaged", values.size(), salvaged.lost);
    }

    std::vector<std::string> mended;
    if (check) {
        for (auto& [key, value] : values) {
            if (auto fit = check(key, value)) {
                value = std::move(*fit);
                mended.push_back(key);
            }
        }
    }
    if (damage.empty() && mended.empty()) {
        Checkpoint();
        return values;
    }

    std::string told =
        fmt::format("{} {}", kFileName, damage.empty() ? "has been rebuilt" : damage);
    if (!mended.empty()) told += (damage.empty() ? ": " : ". ") + Mended(mended);
    Console::Warn(fmt::format("{}. The old file was kept as {}", told, SetAside()));
    Open();
    std::set<std::string> keys;
    for (const auto& entry : values) keys.insert(entry.first);
    Write(keys, values);
    return values;
}

void PreferencesFile::Open() {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path_.c_str(), &opened);
    database_.reset(opened);
    if (result != SQLITE_OK) throw DatabaseError(opened);
    Execute(opened, kSetUp);
    // Only a file with nothing in it is a new one; a file of another shape is not made over.
    Statement tables(opened, "SELECT count(*) FROM sqlite_master");
    if (tables.Step() && tables.Integer(0) == 0) Execute(opened, kCreate);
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
    // would write it, and then none of it is kept. This also finds a file that is read-only.
    Execute(database_.get(), "BEGIN IMMEDIATE");
    try {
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
        Execute(database_.get(), "ROLLBACK");
        if (error.code == SQLITE_CONSTRAINT || error.code == SQLITE_MISMATCH ||
            error.code == SQLITE_ERROR) {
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

std::string PreferencesFile::SetAside() {
    CloseAsItIs();

    std::string aside = path_.string() + ".unreadable";
    for (int n = 2; std::filesystem::exists(aside); ++n) {
        aside = fmt::format("{}.unreadable-{}", path_.string(), n);
    }
    for (const char* suffix : kFileSuffixes) {
        const std::string file = path_.string() + suffix;
        if (std::filesystem::exists(file)) std::filesystem::rename(file, aside + suffix);
    }
    return aside;
}

void PreferencesFile::RemoveFiles() {
    database_.reset();
    std::error_code ignored;
    for (const char* suffix : kFileSuffixes)
        std::filesystem::remove(path_.string() + suffix, ignored);
}

void PreferencesFile::Write(const std::set<std::string>& keys, const PreferenceValues& values) {
    Execute(database_.get(), "BEGIN IMMEDIATE");
    try {
        Statement store(database_.get(), kStore);
        Statement remove(database_.get(), kRemove);
        for (const std::string& key : keys) {
            const auto found = values.find(key);
            Statement& statement = found == values.end() ? remove : store;
            statement.Bind(1, key);
            if (found != values.end()) {
                std::visit([&](const auto& value) { store.Bind(2, value); }, found->second);
            }
            statement.Step();
        }
        Execute(database_.get(), "COMMIT");
    } catch (const DatabaseError&) {
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PreferencesFile::Checkpoint() {
    // When it fails, the journal still holds every commit.
    sqlite3_wal_checkpoint_v2(database_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                              nullptr);
}

}  // namespace vorl
