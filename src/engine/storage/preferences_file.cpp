#include "engine/storage/preferences_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/core/console.h"

namespace vorl {
namespace {

constexpr const char* kFileName = "preferences.db";
/// The database and its journals.
constexpr std::array<const char*, 3> kFileSuffixes{"-wal", "-shm", ""};

// A commit appends to the journal without waiting for the disk. The automatic checkpoint, which
// does wait, is put off to a size that only hours of play without a quiet moment would reach.
constexpr const char* kSetUp =
    "PRAGMA page_size = 1024;"
    "PRAGMA journal_mode = WAL;"
    "PRAGMA synchronous = NORMAL;"
    "PRAGMA wal_autocheckpoint = 100000;"
    "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value);";

/// The database's own words for a full disk are often just "disk I/O error".
std::string DescribeFailure(sqlite3* database) {
    const int cause = sqlite3_system_errno(database);
    if (sqlite3_errcode(database) != SQLITE_IOERR || cause == 0) return sqlite3_errmsg(database);
    return fmt::format("{} ({})", sqlite3_errmsg(database), std::strerror(cause));
}

struct DatabaseError : std::runtime_error {
    explicit DatabaseError(sqlite3* database)
        : std::runtime_error(DescribeFailure(database)), code(sqlite3_errcode(database)) {}

    /// The file itself is at fault, rather than the disk or another program.
    bool unreadable() const {
        return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
    }

    int code;
};

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database_(database) {
        sqlite3_stmt* prepared = nullptr;
        Check(sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr));
        statement_.reset(prepared);
    }

    void Bind(int slot, int value) { Check(sqlite3_bind_int(get(), slot, value)); }
    void Bind(int slot, float value) { Check(sqlite3_bind_double(get(), slot, value)); }
    void Bind(int slot, const std::string& value) {
        Check(
            sqlite3_bind_text(get(), slot, value.data(), static_cast<int>(value.size()), nullptr));
    }

    /// True when it has come to a row; otherwise it is ready to run again.
    bool Step() {
        if (sqlite3_step(get()) == SQLITE_ROW) return true;
        Check(sqlite3_reset(get()));
        return false;
    }

    std::string Text(int column) const {
        const auto* text = sqlite3_column_text(get(), column);
        return {text, text + sqlite3_column_bytes(get(), column)};
    }

    PreferenceValue Value(int column) const {
        switch (sqlite3_column_type(get(), column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(get(), column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(get(), column));
            default: return Text(column);
        }
    }

private:
    sqlite3_stmt* get() const { return statement_.get(); }

    void Check(int result) const {
        if (result != SQLITE_OK) throw DatabaseError(database_);
    }

    sqlite3* database_;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_{nullptr, sqlite3_finalize};
};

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

}  // namespace

PreferencesFile::PreferencesFile(const std::filesystem::path& dataDir)
    : path_(dataDir / kFileName),
      folderLock_(LockFolder(dataDir)),
      database_(nullptr, sqlite3_close) {}

PreferencesFile::~PreferencesFile() {
    database_.reset();
    close(folderLock_);
}

PreferenceValues PreferencesFile::Load() {
    std::error_code ignored;
    // The database would say no more than that it cannot open it.
    if (std::filesystem::is_directory(path_, ignored)) {
        throw std::runtime_error(fmt::format("cannot open {}: it is a folder", path_.string()));
    }
    const bool existed = std::filesystem::exists(path_, ignored);
    PreferenceValues rescued;
    try {
        // The database would open an empty file as a new one, and the save it held would be lost
        // without a word.
        if (!Emptied()) {
            rescued = Read();
            if (Intact()) {
                Checkpoint();
                return rescued;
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
    }
    const std::string aside = SetAside();
    Console::Warn(fmt::format("{} {}. It was kept as {}", kFileName,
                              rescued.empty() ? "could not be read, so the game starts afresh"
                                              : "was damaged, and has been rebuilt",
                              aside));
    Read();
    std::set<std::string> keys;
    for (const auto& entry : rescued) keys.insert(entry.first);
    Write(keys, rescued);
    return rescued;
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

PreferenceValues PreferencesFile::Read() {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path_.c_str(), &opened);
    database_.reset(opened);
    if (result != SQLITE_OK) throw DatabaseError(opened);
    Execute(kSetUp);
    // Finds a read-only file now rather than at the first save.
    Execute("BEGIN IMMEDIATE; COMMIT");

    PreferenceValues values;
    for (Statement rows(opened, "SELECT key, value FROM preferences"); rows.Step();) {
        values.emplace(rows.Text(0), rows.Value(1));
    }
    return values;
}

std::string PreferencesFile::SetAside() {
    // The journal may hold what a repair needs, so it goes along untouched.
    if (database_) sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database_.reset();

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
    Execute("BEGIN IMMEDIATE");
    try {
        Statement store(database_.get(),
                        "INSERT INTO preferences(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO "
                        "UPDATE SET value = ?2");
        Statement remove(database_.get(), "DELETE FROM preferences WHERE key = ?1");
        for (const std::string& key : keys) {
            const auto found = values.find(key);
            Statement& statement = found == values.end() ? remove : store;
            statement.Bind(1, key);
            if (found != values.end()) {
                std::visit([&](const auto& value) { store.Bind(2, value); }, found->second);
            }
            statement.Step();
        }
        Execute("COMMIT");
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

void PreferencesFile::Execute(const char* sql) {
    if (sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw DatabaseError(database_.get());
    }
}

}  // namespace vorl
