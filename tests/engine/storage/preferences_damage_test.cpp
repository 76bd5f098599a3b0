#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <functional>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/storage/preferences.h"
#include "engine/storage/preferences_file.h"
#include "support/engine_fixture.h"

namespace vorl {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kRows = 3000;

class PreferencesDamageTest : public EngineTest {
protected:
    /// A folder whose preferences.db was made by running `sql`.
    std::filesystem::path Made(const std::string& name, const std::string& sql) {
        const std::filesystem::path made = folder / name;
        std::filesystem::create_directories(made);
        sqlite3* database = nullptr;
        sqlite3_open((made / "preferences.db").c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(database) << " in " << sql;
        sqlite3_close(database);
        return made;
    }

    /// The warnings that the log holds, as the box would show them.
    std::vector<std::string> Boxes() const {
        std::vector<std::string> boxes;
        for (const std::string& line : log) {
            if (line.find("The old file was kept as") != std::string::npos) boxes.push_back(line);
        }
        return boxes;
    }

    const std::filesystem::path folder = UseDataDir();
    const std::filesystem::path file = folder / "preferences.db";
};

TEST_F(PreferencesDamageTest, ReadsNumbersInTextAnd64BitsWithoutWrappingThem) {
    const std::filesystem::path made =
        Made("numbers",
             "CREATE TABLE preferences(key TEXT PRIMARY KEY, value TEXT);"
             "INSERT INTO preferences VALUES('text', '13'), ('whole', 12.0), ('half', 12.5),"
             "('word', 'x'), ('past32', 4294967396), ('int32', 2147483648),"
             "('int64', 9223372036854775807), ('negative', -1);");
    PreferenceValues values = PreferencesFile(made).Load();
    // A column declared as text holds every number as text.
    EXPECT_EQ(values.at("int64"), PreferenceValue{"9223372036854775807"});
    EXPECT_EQ(AsInteger(values.at("int64")), INT64_MAX);

    struct Case {
        const char* key;
        int asInt;
        std::string asText;
    };
    std::filesystem::copy(made / "preferences.db", folder / "preferences.db",
                          std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(folder / "preferences.db-wal");
    Restart();
    for (const Case& c : std::initializer_list<Case>{{"text", 13, "13"},
                                                     {"whole", 12, "12.0"},
                                                     {"half", -5, "12.5"},
                                                     {"word", -5, "x"},
                                                     {"past32", -5, "4294967396"},
                                                     {"int32", -5, "2147483648"},
                                                     {"int64", -5, "9223372036854775807"},
                                                     {"negative", -1, "-1"}}) {
        EXPECT_EQ(Preferences::GetInt(c.key, -5), c.asInt) << c.key;
        EXPECT_EQ(Preferences::GetString(c.key), c.asText) << c.key;
    }
    EXPECT_EQ(Preferences::GetFloat("half"), 12.5f);
    EXPECT_EQ(Preferences::GetFloat("word", 3), 3);

    // Written back, a number beyond 32 bits stays what it was.
    Preferences::SetInt("other", 1);
    RunFrames();
    Restart();
    EXPECT_EQ(Preferences::GetString("int64"), "9223372036854775807");
}

TEST_F(PreferencesDamageTest, AValueTheCheckRefusesIsMendedAloneNamedAndTheFileKeptAside) {
    const std::filesystem::path made =
        Made("typed",
             "CREATE TABLE preferences(key TEXT PRIMARY KEY, value);"
             "INSERT INTO preferences VALUES('stage', 'x'), ('coins', 500), ('stages', '3 3 2');");
    const PreferenceCheck check =
        [](const std::string& key, const PreferenceValue& value) -> std::optional<PreferenceValue> {
        if (key == "stage" && !AsInteger(value)) return std::int64_t{13};
        return std::nullopt;
    };
    EXPECT_EQ(PreferencesFile(made).Load(check),
              (PreferenceValues{{"coins", 500}, {"stage", 13}, {"stages", "3 3 2"}}));
    EXPECT_THAT(Boxes(), ElementsAre(HasSubstr("stage held what the game cannot use")));
    EXPECT_TRUE(exists(made / "preferences.db.unreadable"));

    log.clear();
    EXPECT_EQ(PreferencesFile(made).Load(check).at("stage"), PreferenceValue{13});
    EXPECT_THAT(Boxes(), IsEmpty());
}

// Each a table that a newer version might make, which reads but fails the game's writes.
TEST_F(PreferencesDamageTest, ATableThatWouldRefuseTheGamesWritesIsFoundAtLaunch) {
    const std::pair<const char*, const char*> kTables[] = {
        {"preferences(key TEXT, value)", "('coins', 500), ('x', 7)"},
        {"preferences(key TEXT PRIMARY KEY, value CHECK(value != 1))", "('coins', 500), ('x', 7)"},
        {"preferences(key TEXT PRIMARY KEY, value INTEGER) STRICT", "('coins', 500), ('x', 7)"},
        {"preferences(key TEXT PRIMARY KEY, value, since INTEGER NOT NULL)",
         "('coins', 500, 1), ('x', 7, 1)"},
    };
    for (const auto& [table, rows] : kTables) {
        SCOPED_TRACE(table);
        log.clear();
        const std::filesystem::path made =
            Made(fmt::format("table{}", std::strlen(table)),
                 fmt::format("CREATE TABLE {}; INSERT INTO preferences VALUES {};", table, rows));
        const PreferenceValues values = PreferencesFile(made).Load();
        EXPECT_EQ(values, (PreferenceValues{{"coins", 500}, {"x", 7}}));
        EXPECT_THAT(Boxes(), ElementsAre(HasSubstr("could not take the game's saves")));
        {
            PreferencesFile store(made);
            EXPECT_EQ(store.Load(), values);
            store.Write({"shields", "x"}, {{"shields", 0.5f}, {"x", "text"}});
        }
        EXPECT_EQ(PreferencesFile(made).Load().at("x"), PreferenceValue{"text"});
        EXPECT_EQ(Boxes().size(), 1);
    }
}

TEST_F(PreferencesDamageTest, ViewsTriggersAndOtherTablesAreNeverASilentNewGame) {
    for (const std::string schema : {
             "CREATE TABLE kept(key TEXT PRIMARY KEY, value);"
             "INSERT INTO kept VALUES('coins', 500);"
             "CREATE VIEW preferences AS SELECT key, value FROM kept",
             "CREATE TABLE preferences(key TEXT PRIMARY KEY, value);"
             "INSERT INTO preferences VALUES('coins', 500);"
             "CREATE TRIGGER frozen BEFORE INSERT ON preferences BEGIN SELECT RAISE(ABORT, 'no'); "
             "END",
             "CREATE TABLE preferences(key TEXT PRIMARY KEY, value);"
             "INSERT INTO preferences VALUES('coins', 500);"
             "ALTER TABLE preferences RENAME TO kept",
             "CREATE TABLE settings(name, value); INSERT INTO settings VALUES('coins', 500)",
         }) {
        SCOPED_TRACE(schema);
        log.clear();
        const std::filesystem::path made = Made(fmt::format("schema{}", schema.size()), schema);
        const PreferenceValues values = PreferencesFile(made).Load();
        const bool named = schema.find("settings") != std::string::npos;
        EXPECT_EQ(values, (named ? PreferenceValues{} : PreferenceValues{{"coins", 500}}));
        EXPECT_THAT(Boxes(),
                    ElementsAre(HasSubstr(named ? "could not be read" : "could not take")));
        PreferencesFile store(made);
        store.Load();
        store.Write({"shields"}, {{"shields", 1}});
    }
}

/// The values of a save of many keys, as `Damaged` writes them.
std::string ValueOf(int row) {
    return fmt::format("{}:{} 3:1 2:0 1:1 0:0 3:1", row, row * 7);
}

TEST_F(PreferencesDamageTest, EveryRowAroundADamagedPageIsKeptAndTheLostOnesCounted) {
    const std::filesystem::path made = folder / "rich";
    {
        PreferencesFile store(made);
        PreferenceValues values = store.Load();
        std::set<std::string> keys;
        for (int row = 0; row < kRows; ++row) {
            values[*keys.insert(fmt::format("vorl.k{}", row)).first] = ValueOf(row);
        }
        store.Write(keys, values);
    }
    const auto pages = std::filesystem::file_size(made / "preferences.db") / 1024;
    ASSERT_GT(pages, 200);
    for (const int page : {1, 2, 3, 5, 50, 100, 200}) {
        SCOPED_TRACE(fmt::format("page {}", page));
        const std::filesystem::path damaged = folder / fmt::format("page{}", page);
        std::filesystem::create_directories(damaged);
        std::filesystem::copy(made / "preferences.db", damaged / "preferences.db");
        std::fstream(damaged / "preferences.db").seekp((page - 1) * 1024) << std::string(1024, 'x');
        log.clear();
        const PreferenceValues values = PreferencesFile(damaged).Load();
        for (const auto& [key, value] : values) {
            ASSERT_EQ(value, PreferenceValue{ValueOf(std::stoi(key.substr(6)))}) << key;
        }
        EXPECT_GT(values.size(), kRows - 60);
        const int lost = kRows - static_cast<int>(values.size());
        EXPECT_THAT(Boxes(),
                    ElementsAre(HasSubstr(lost == 0 ? fmt::format("with all its {} keys", kRows)
                                                    : fmt::format("{} keys were kept and {} lost",
                                                                  values.size(), lost))));
        EXPECT_EQ(PreferencesFile(damaged).Load(), values);
    }
}

TEST_F(PreferencesDamageTest, ADamagedFileKeepsTheCommitsThatOnlyItsJournalHolds) {
    const std::filesystem::path made = folder / "journaled";
    PreferencesFile store(made);
    PreferenceValues values = store.Load();
    std::set<std::string> keys;
    for (int row = 0; row < 300; ++row) {
        values[*keys.insert(fmt::format("vorl.k{}", row)).first] = ValueOf(row);
    }
    store.Write(keys, values);
    store.Checkpoint();
    store.Write({"vorl.k7", "late"}, {{"vorl.k7", "changed"}, {"late", 1}});
    // As a killed game leaves it: the last commit is in the journal alone.
    for (const int page : {1, 2, 3}) {
        SCOPED_TRACE(fmt::format("page {}", page));
        const std::filesystem::path damaged = folder / fmt::format("journaled{}", page);
        std::filesystem::create_directories(damaged);
        for (const std::string suffix : {"", "-wal"}) {
            std::filesystem::copy_file((made / "preferences.db").string() + suffix,
                                       (damaged / "preferences.db").string() + suffix);
        }
        std::fstream(damaged / "preferences.db").seekp((page - 1) * 1024) << std::string(1024, 'x');
        log.clear();
        const PreferenceValues read = PreferencesFile(damaged).Load();
        EXPECT_EQ(read.size(), 301);
        EXPECT_EQ(read.at("vorl.k7"), PreferenceValue{"changed"});
        EXPECT_EQ(read.at("late"), PreferenceValue{1});
        EXPECT_THAT(Boxes(), ElementsAre(HasSubstr("with all its 301 keys")));
    }
}

/// The files that this process maps into its memory.
std::string Mapped() {
    std::ifstream maps("/proc/self/maps");
    return {std::istreambuf_iterator<char>(maps), {}};
}

TEST_F(PreferencesDamageTest, NoSharedIndexIsMadeOrMappedAndAnOldOneIsRemoved) {
    const std::filesystem::path shared = file.string() + "-shm";
    Preferences::SetInt("coins", 40);
    RunFrames();
    EXPECT_FALSE(exists(shared));
    EXPECT_THAT(Mapped(), testing::Not(HasSubstr("preferences.db")));

    // As a run on a read-only file left it.
    std::ofstream(shared) << std::string(32768, '\xff');
    std::filesystem::permissions(shared, std::filesystem::perms::owner_read);
    Restart();
    EXPECT_EQ(Preferences::GetInt("coins"), 40);
    EXPECT_FALSE(exists(shared));
}

/// Runs `play` as a user who cannot write what is read-only: this one, or nobody when it is root.
/// Returns whether `play` did, or nothing when root cannot become nobody here.
std::optional<bool> AsUserWhoHeedsPermissions(const std::filesystem::path& folder,
                                              const std::function<bool()>& play) {
    if (geteuid() != 0) return play();
    constexpr uid_t kNobody = 65534;
    constexpr int kCannotBecomeNobody = 2;
    const pid_t child = fork();
    if (child == 0) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (lchown(entry.path().c_str(), kNobody, kNobody) != 0) _exit(kCannotBecomeNobody);
        }
        if (chown(folder.c_str(), kNobody, kNobody) != 0 || setgid(kNobody) != 0 ||
            setuid(kNobody) != 0) {
            _exit(kCannotBecomeNobody);
        }
        _exit(play() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotBecomeNobody) return std::nullopt;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(PreferencesDamageTest, AReadOnlyJournalLeftByAnEarlierRunKeepsItsCommits) {
    Preferences::SetInt("coins", 40);
    RunFrames();
    // A copy of the folder as a killed game leaves it, before its journal is folded in.
    const std::filesystem::path left = folder / "left";
    std::filesystem::create_directories(left);
    for (const std::string suffix : {"", "-wal"}) {
        std::filesystem::copy_file(file.string() + suffix,
                                   (left / "preferences.db").string() + suffix);
    }
    std::filesystem::permissions(left / "preferences.db-wal", std::filesystem::perms::owner_read);
    std::filesystem::permissions(left.parent_path(), std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add);
    const std::optional<bool> played = AsUserWhoHeedsPermissions(left, [&] {
        try {
            PreferencesFile store(left);
            const PreferenceValues values = store.Load();
            store.Write({"shields"}, {{"shields", 1}});
            return values.contains("coins") && values.at("coins") == PreferenceValue{40};
        } catch (const std::exception&) {
            return false;
        }
    });
    if (!played)
        GTEST_SKIP() << "needs a user who cannot write a read-only file; root can, and "
                        "cannot become nobody here";
    EXPECT_TRUE(*played);
}

}  // namespace
}  // namespace vorl
