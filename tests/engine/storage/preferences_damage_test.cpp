/*
 * Damages saved preferences in many ways and checks what a launch still reads, what it tells the
 * player and what it leaves on disk. Most tests build a database with SQL or the store, spoil a
 * copy by writing raw bytes, then call Load and compare the values and the logged warnings. Often
 * a second Load or a Write follows, to show that the repair lasted and that the warning is not
 * repeated. The raw offsets rest on SQLite's file formats and on pages of 1024 bytes. Some tests
 * need Linux, and two need a user whom file permissions bind.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/storage/preferences.h"
#include "engine/storage/preferences_file.h"
#include "support/engine_fixture.h"
#include "support/full_disk.h"

namespace vorl {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The keys run from vorl.k0 to vorl.k2999. The page tests need enough rows for trees with inner
// pages and for a file of more than 150 pages.
constexpr int kRows = 3000;

// Each test works in subfolders of one data folder, so that a file it spoils does not touch the
// save that the fixture's own Preferences use.
class PreferencesDamageTest : public EngineTest {
protected:
    /// A folder whose preferences.db was made by running `sql`.
    std::filesystem::path Made(const std::string& name, const std::string& sql) {
        // The name must be new within the test. With a name used before, the SQL would run on the
        // database already there, and its CREATE TABLE would fail.
        const std::filesystem::path made = folder / name;
        std::filesystem::create_directories(made);
        sqlite3* database = nullptr;
        sqlite3_open((made / "preferences.db").c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(database) << " in " << sql;
        // Closing the last connection folds a write-ahead journal into the file, so the file alone
        // holds everything that the SQL made.
        sqlite3_close(database);
        return made;
    }

    /// A folder of its own that holds a copy of `from`'s file and, when they are named, its
    /// journals.
    std::filesystem::path CopyOf(const std::filesystem::path& from, const std::string& name,
                                 std::initializer_list<const char*> suffixes = {""}) const {
        const std::filesystem::path copy = folder / name;
        std::filesystem::create_directories(copy);
        // The empty suffix stands for the database itself and "-wal" for its journal. When a store
        // is still open on `from`, such a copy is what a killed process would leave, since no
        // closing has folded the journal in. A named file that does not exist makes copy_file
        // throw.
        for (const std::string suffix : suffixes) {
            std::filesystem::copy_file((from / "preferences.db").string() + suffix,
                                       (copy / "preferences.db").string() + suffix);
        }
        return copy;
    }

    /// The warnings that the log holds, as the box would show them.
    std::vector<std::string> Boxes() const {
        std::vector<std::string> boxes;
        for (const std::string& line : log) {
            // Lines are picked by this sentence, so warnings that do not speak of a kept file are
            // not counted. Tests that look for those read the log itself.
            if (line.find("The old file was kept as") != std::string::npos) boxes.push_back(line);
        }
        return boxes;
    }

    // Members are initialised in the order of their declaration, so the folder must stay above the
    // file whose path is built from it.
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
    // AsInteger parses the text, and the largest 64-bit number must come through whole. A detour
    // through a double would round it up to 2^63.
    EXPECT_EQ(AsInteger(values.at("int64")), INT64_MAX);

    struct Case {
        const char* key;
        int asInt;
        std::string asText;
    };
    std::filesystem::copy(made / "preferences.db", folder / "preferences.db",
                          std::filesystem::copy_options::overwrite_existing);
    // The journal left beside the fixture's save belongs to the file just overwritten, so it goes
    // before Restart reads the new one.
    std::filesystem::remove(folder / "preferences.db-wal");
    Restart();
    // GetInt takes whole numbers that fit in 32 bits and otherwise gives the default, -5. 12.0
    // counts as 12, but 12.5 does not. 4294967396 is 2^32 + 100 and would wrap to 100, and
    // 2147483648 is one past the largest int. GetString still gives the text as it was stored.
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
    // A check returns a replacement for a value that it refuses, and nothing for one that it
    // accepts. Here only a "stage" that is no integer is replaced, by 13, so the other keys show
    // that one bad value does not cost its neighbours.
    const PreferenceCheck check{
        .value = [](const std::string& key,
                    const PreferenceValue& value) -> std::optional<PreferenceValue> {
            if (key == "stage" && !AsInteger(value)) return std::int64_t{13};
            return std::nullopt;
        }};
    EXPECT_EQ(PreferencesFile(made).Load(check),
              (PreferenceValues{{"coins", 500}, {"stage", 13}, {"stages", "3 3 2"}}));
    EXPECT_THAT(Boxes(), ElementsAre(HasSubstr("stage held what the game cannot use")));
    EXPECT_TRUE(exists(made / "preferences.db.unreadable"));

    // The first Load wrote the mended value into the file, so the second finds nothing to refuse
    // and shows no box.
    log.clear();
    EXPECT_EQ(PreferencesFile(made).Load(check).at("stage"), PreferenceValue{13});
    EXPECT_THAT(Boxes(), IsEmpty());
}

// Each a table that a newer version might make, which reads but fails the game's writes.
TEST_F(PreferencesDamageTest, ATableThatWouldRefuseTheGamesWritesIsFoundAtLaunch) {
    // Without a primary key there is nothing for a write to conflict with and so replace. The
    // others refuse the value 1, anything but integers, or a row that leaves out `since`. All of
    // them read well, so reading alone would not show the trouble before the first save.
    const std::pair<const char*, const char*> kTables[] = {
        {"preferences(key TEXT, value)", "('coins', 500), ('x', 7)"},
        {"preferences(key TEXT PRIMARY KEY, value CHECK(value != 1))", "('coins', 500), ('x', 7)"},
        {"preferences(key TEXT PRIMARY KEY, value INTEGER) STRICT", "('coins', 500), ('x', 7)"},
        {"preferences(key TEXT PRIMARY KEY, value, since INTEGER NOT NULL)",
         "('coins', 500, 1), ('x', 7, 1)"},
        // Which rolls the probe back itself, so that rolling it back again fails too.
        {"preferences(key TEXT PRIMARY KEY, value); CREATE TRIGGER undo BEFORE INSERT ON "
         "preferences WHEN NEW.key = 'vorl.probe' BEGIN SELECT RAISE(ROLLBACK, 'no'); END",
         "('coins', 500), ('x', 7)"},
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
            // These two values are ones that the old tables would turn down: a fraction and a text
            // where STRICT wants integers, and rows without `since`. The next Load must find the
            // text again.
            store.Write({"shields", "x"}, {{"shields", 0.5f}, {"x", "text"}});
        }
        EXPECT_EQ(PreferencesFile(made).Load().at("x"), PreferenceValue{"text"});
        // Still one box after three loads and a write, so the rebuild made at the first load was
        // the last.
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
        // Three of the schemas still lead to the coins, through a view, past a trigger or in a
        // renamed table. The settings table has other column names, so nothing is read from it,
        // but the player is still told.
        const bool named = schema.find("settings") != std::string::npos;
        EXPECT_EQ(values, (named ? PreferenceValues{} : PreferenceValues{{"coins", 500}}));
        EXPECT_THAT(Boxes(),
                    ElementsAre(HasSubstr(named ? "could not be read" : "could not take")));
        PreferencesFile store(made);
        store.Load();
        // After either outcome the store must take a write, so this passes as long as nothing is
        // thrown.
        store.Write({"shields"}, {{"shields", 1}});
    }
}

/// The bytes of a file.
std::string Contents(const std::filesystem::path& file) {
    // Binary mode matters, as the results are compared byte for byte.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(PreferencesDamageTest, ARebuildThatAFullDiskCannotHoldLeavesTheSaveAsItWasUntilItCan) {
    // A save that must be rebuilt, as a key stored as a blob makes it, in the game's own mode.
    const std::string sql =
        "PRAGMA journal_mode = WAL; CREATE TABLE preferences(key TEXT PRIMARY KEY, value);"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
        "INSERT INTO preferences SELECT 'vorl.k' || i, printf('%0100d', i) FROM n;"
        "INSERT INTO preferences VALUES(CAST('coins' AS BLOB), 4321)";
    const std::filesystem::path made = Made("full", sql);
    // Made has closed the database, so these bytes are the whole save, and comparing them later
    // shows whether a failed rebuild touched the file.
    const std::string saved = Contents(made / "preferences.db");
    PreferenceValues values;
    // FullDisk lasts for one turn of the loop, so both launches meet it. Each must read all 301
    // keys, 300 made by the query and the coins, and each must log the failure anew.
    for (int launch = 0; launch < 2; ++launch) {
        const FullDisk disk;
        values = PreferencesFile(made).Load();
    }
    EXPECT_EQ(values.size(), 301);
    EXPECT_EQ(values.at("coins"), PreferenceValue{4321});
    EXPECT_THAT(
        log,
        Contains(HasSubstr("must be rebuilt, but a rebuild of it could not be written")).Times(2));
    EXPECT_THAT(log, Each(testing::Not(HasSubstr("has been rebuilt"))));
    // The file is still the save, and nothing was left beside it.
    EXPECT_EQ(Contents(made / "preferences.db"), saved);
    // SQLite's own companions may stand beside the save, as their names start with its name. A
    // half-made rebuild or a copy set aside may not, because the save is still the original.
    for (const auto& entry : std::filesystem::directory_iterator(made)) {
        EXPECT_THAT(entry.path().filename().string(), testing::StartsWith("preferences.db"));
        EXPECT_THAT(entry.path().string(), testing::Not(HasSubstr("rebuild")));
        EXPECT_THAT(entry.path().string(), testing::Not(HasSubstr("unreadable")));
    }

    // With room again, the game's next save lands the rebuild, and the old file is kept aside.
    {
        PreferencesFile store(made);
        {
            // The first Write must throw instead of losing the coins quietly. The same store must
            // then manage the same Write once the disk has room, without another Load.
            const FullDisk disk;
            values = store.Load();
            values["coins"] = 4322;
            EXPECT_ANY_THROW(store.Write({"coins"}, values));
        }
        store.Write({"coins"}, values);
    }
    EXPECT_THAT(log, Contains(HasSubstr("has been rebuilt as the game saved")));
    log.clear();
    EXPECT_EQ(PreferencesFile(made).Load(), values);
    EXPECT_THAT(Boxes(), IsEmpty());
    // What was set aside is the file from before the rebuild, unchanged, with the coins still
    // under their blob key.
    EXPECT_EQ(Contents(made / "preferences.db.unreadable"), saved);
}

/// The values of a save of many keys: whole numbers narrow and wide, floats, texts, and texts long
/// enough to overflow their page.
PreferenceValue ValueOf(int row) {
    // The value depends on the row alone, so a test can work out from a key what it must hold. Row
    // 5 gives 35, row 6 gives -6000000042, which needs more than 32 bits, and row 9 gives twelve
    // letters j. Row 4 and each hundredth after it give 1500 letters, more than a page of 1024
    // bytes holds.
    switch (row % 5) {
        case 0: return std::int64_t{row * 7};
        case 1: return std::int64_t{-row} * 1'000'000'007;
        case 2: return static_cast<float>(row) + 0.5f;
        case 3:
            return fmt::format("{}:{} 3:1 2:0 1:1 0:0 3:1 2:1 1:0 3:0 2:1 1:1 0:1 3:1", row,
                               row * 7);
        default: return std::string(row % 100 == 4 ? 1500 : 12, static_cast<char>('a' + row % 26));
    }
}

/// Writes vorl.k0 onwards, `rows` keys of `ValueOf`, into `values` and `store` in one commit, and
/// returns their keys.
std::set<std::string> WriteRows(PreferencesFile& store, PreferenceValues& values, int rows) {
    std::set<std::string> keys;
    for (int row = 0; row < rows; ++row) {
        // The insertion hands back the key as stored in the set, which then names the same row in
        // `values`. Write gets the set to know which rows to save and the map to take them from.
        values[*keys.insert(fmt::format("vorl.k{}", row)).first] = ValueOf(row);
    }
    // One Write for all the rows makes one commit, which the journal tests count on when they tell
    // one commit from the next.
    store.Write(keys, values);
    return keys;
}

/// Where the pages of a file lie, as the database's own account of them says.
struct PageMap {
    /// For each page of the table or its index: its kind and its count of cells.
    struct Page {
        std::string name;
        std::string type;
        std::string path;
        int cells = 0;
    };
    std::map<int, Page> pages;

    explicit PageMap(const std::filesystem::path& file) {
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        sqlite3_stmt* statement = nullptr;
        // The dbstat table exists only where SQLite was built with it. Without it the statement
        // stays null, the loop ends at once and `pages` is empty, so that Find returns 0 and the
        // callers' checks fail.
        sqlite3_prepare_v2(database, "SELECT pageno, name, pagetype, path, ncell FROM dbstat", -1,
                           &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto text = [&](int column) {
                return std::string(
                    reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
            };
            pages[sqlite3_column_int(statement, 0)] = {text(1), text(2), text(3),
                                                       sqlite3_column_int(statement, 4)};
        }
        sqlite3_finalize(statement);
        sqlite3_close(database);
    }

    /// The first page of that kind at that depth, or at any depth for -1.
    int Find(std::string_view name, std::string_view type, int depth) const {
        // The map is ordered by page number, so the lowest match wins. A root's path is "/", and
        // each level below adds one more slash, which is why depth 0 has one slash and depth 1 has
        // two. As pages are numbered from 1, a result of 0 means that there is none.
        for (const auto& [number, page] : pages) {
            if (page.name == name && page.type == type &&
                (depth < 0 || std::ranges::count(page.path, '/') == depth + 1)) {
                return number;
            }
        }
        return 0;
    }
    /// The rows that a page holds, or holds part of.
    int RowsOn(int number) const {
        const Page& page = pages.at(number);
        // The index repeats keys that the table already holds, so its pages cost no rows. An
        // overflow page carries part of one long value, and losing it loses that one row. Inner
        // pages hold only pointers. A page that the map does not list makes `at` throw.
        if (page.name != "preferences") return 0;
        return page.type == "leaf" ? page.cells : page.type == "overflow" ? 1 : 0;
    }
};

/// Writes `bytes` over a file at `at`.
void Overwrite(const std::filesystem::path& file, std::size_t at, const std::string& bytes) {
    // Opening for reading as well as writing keeps the rest of the file. For writing alone, the
    // stream would empty it first.
    std::fstream(file, std::ios::in | std::ios::out | std::ios::binary)
        .seekp(static_cast<std::streamoff>(at))
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// Where the first cell of a b-tree page starts.
std::size_t FirstCellOf(const std::filesystem::path& file, int page) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 2> offset{};
    // An inner page starts with a header of 12 bytes, and the offsets of its cells follow, two
    // bytes each with the high byte first. On page 5, the bytes 3 and 232 give 1000 and so the
    // place 4 * 1024 + 1000 = 5096. A cell there begins with the four-byte number of a child page,
    // so writing at this place spoils a pointer. It does not suit leaves, whose header is shorter,
    // nor page 1, which starts with the file's header.
    in.seekg(static_cast<std::streamoff>((page - 1) * 1024 + 12));
    in.read(reinterpret_cast<char*>(offset.data()), 2);
    return (page - 1) * 1024 + std::size_t{offset[0]} * 256 + offset[1];
}

/// One way to damage the rich save, and the rows that it costs.
struct PageDamage {
    std::string name;
    std::function<void(const std::filesystem::path&)> damage;
    // Measured against kRows, so 0 means that all the keys must come back, as when only a pointer
    // or a page of the index is spoiled.
    int lost;
    /// Whether the file still names every row that it held.
    bool told = true;
};

/// Damage to the pointers, the header, the length and the pages of a rich save of `pages` pages.
std::vector<PageDamage> PageDamages(const PageMap& map, int pages) {
    const int root = map.Find("preferences", "internal", 0);
    // The index's tree is the deeper one.
    const int branch = map.Find("sqlite_autoindex_preferences_1", "internal", 1);
    const int leaf = map.Find("preferences", "leaf", -1);
    const int index = map.Find("sqlite_autoindex_preferences_1", "leaf", -1);
    // A 0 here would turn into a negative place in the file further down, so the map is checked
    // first.
    EXPECT_TRUE(root != 0 && branch != 0 && leaf != 0 && index != 0);
    int keptAfterCut = 0;
    for (const auto& [number, page] : map.pages) {
        // After the cut the last page is pages - 3, and only table leaves up to there still hold
        // rows. The difference from kRows is what both cuts lose.
        if (number <= pages - 3 && page.type == "leaf") keptAfterCut += map.RowsOn(number);
    }
    // The number of an index page as four bytes, high byte first, which is right for numbers below
    // 65536. Written at byte 8 of the table's root it becomes the last child, so the walk of the
    // table is led into a tree that is not its own.
    const std::array<char, 4> indexPage{0, 0, static_cast<char>(index / 256),
                                        static_cast<char>(index % 256)};
    // The cut within a page leaves 1024 - 648 = 376 bytes of page pages - 2. That stump must count
    // for nothing, so the loss is the same as with three whole pages gone. In both cuts the lost
    // pages cannot be counted, and `told` is false.
    std::vector<PageDamage> cases{
        {"the root's first child pointer",
         [=](const auto& file) { Overwrite(file, FirstCellOf(file, root), "xxxx"); }, 0},
        {"the root's last child pointer",
         [=](const auto& file) {
             Overwrite(file, (root - 1) * 1024 + 8, std::string(indexPage.data(), 4));
         },
         0},
        {"a branch of the index's first child pointer",
         [=](const auto& file) { Overwrite(file, FirstCellOf(file, branch), "xxxx"); }, 0},
        {"the header's count of pages", [](const auto& file) { Overwrite(file, 28, "\0\0\0\5"); },
         0},
        {"the last three pages cut off",
         [=](const auto& file) { std::filesystem::resize_file(file, (pages - 3) * 1024); },
         kRows - keptAfterCut, false},
        // What is left of a page cut in two is no row, whatever its cells still seem to say.
        {"the file cut within a page",
         [=](const auto& file) { std::filesystem::resize_file(file, (pages - 2) * 1024 - 648); },
         kRows - keptAfterCut, false},
    };
    // The pages themselves say their size, whatever the header says of it.
    for (const std::string& size : {std::string("\2\0", 2), std::string("\x10\0", 2),
                                    std::string("\0\1", 2), std::string("\3\xe8", 2)}) {
        // Bytes 16 and 17 of the header hold the page size, high byte first. The four values are
        // 512, 4096, 1, which the format reads as 65536, and 1000, which is no power of two. The
        // true size is 1024, and no row may be lost over it.
        cases.push_back({fmt::format("the header's page size as {:02x}{:02x}", size[0], size[1]),
                         [=](const auto& file) { Overwrite(file, 16, size); }, 0});
    }
    // The low numbers take in the header's page and the first pages of the trees, and the named
    // ones make sure that each kind of page is hit. A number that comes up twice does no harm, as
    // each damage gets a copy of its own.
    for (const int page : {1, 2, 3, 5, 50, 100, pages - 1, root, branch, leaf, index}) {
        cases.push_back(
            {fmt::format("page {} ({} {})", page, map.pages.at(page).name, map.pages.at(page).type),
             [page](const auto& file) {
                 Overwrite(file, (page - 1) * 1024, std::string(1024, 'x'));
             },
             map.RowsOn(page)});
    }
    return cases;
}

TEST_F(PreferencesDamageTest, DamageToAPageOrAPointerCostsExactlyTheRowsThatItHeld) {
    const std::filesystem::path made = folder / "rich";
    {
        PreferencesFile store(made);
        PreferenceValues values = store.Load();
        WriteRows(store, values, kRows);
    }
    const std::filesystem::path original = made / "preferences.db";
    const int pages = static_cast<int>(std::filesystem::file_size(original) / 1024);
    ASSERT_GT(pages, 150);
    int copies = 0;
    for (const PageDamage& c : PageDamages(PageMap(original), pages)) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path damaged = CopyOf(made, fmt::format("damaged{}", ++copies));
        c.damage(damaged / "preferences.db");
        log.clear();
        const PreferenceValues values = PreferencesFile(damaged).Load();
        for (const auto& [key, value] : values) {
            // The number follows the six characters of "vorl.k". Each value that comes back must
            // be exactly the one written, so a row put together from damaged bytes fails here even
            // if the count is right.
            ASSERT_EQ(value, ValueOf(std::stoi(key.substr(6)))) << key;
        }
        EXPECT_EQ(values.size(), kRows - c.lost);
        const std::string kept = fmt::format("{} keys were kept", kRows - c.lost);
        if (!c.told) {
            // What the cut pages held that the rest no longer names cannot be counted.
            EXPECT_THAT(Boxes(),
                        ElementsAre(AllOf(HasSubstr(kept + ","), HasSubstr("cannot be told"))));
        } else if (c.lost == 0) {
            // A file that reads whole in spite of its damage need not be rebuilt.
            EXPECT_THAT(Boxes(), Each(HasSubstr(fmt::format("with all its {} keys", kRows))));
        } else {
            EXPECT_THAT(Boxes(),
                        ElementsAre(HasSubstr(fmt::format("{} and {} lost", kept, c.lost))));
        }
        // The second Load reads what the first left behind, rebuilt or not, and must come to the
        // same values.
        EXPECT_EQ(PreferencesFile(damaged).Load(), values);
    }
}

/// Appends to a save an older copy of the root's first child, a leaf, in which the value that ends
/// the page differs, and then cuts the tree off from the leaf or damages the index. Returns what a
/// launch keeps.
PreferenceValues CopyALeaf(const std::filesystem::path& saved, bool cut) {
    const PageMap map(saved);
    const int root = map.Find("preferences", "internal", 0);
    const int index = map.Find("sqlite_autoindex_preferences_1", "internal", 0);
    EXPECT_TRUE(root != 0 && index != 0);
    std::string page(1024, '\0');
    {
        std::ifstream in(saved, std::ios::binary);
        std::array<unsigned char, 4> child{};
        in.seekg(static_cast<std::streamoff>(FirstCellOf(saved, root)));
        in.read(reinterpret_cast<char*>(child.data()), child.size());
        // The pointer has four bytes with the high byte first. The last two are enough, as this
        // file has far fewer than 65536 pages.
        const int leaf = (child[2] << 8) | child[3];
        EXPECT_EQ(map.pages.at(leaf).type, "leaf");
        in.seekg((leaf - 1) * 1024);
        in.read(page.data(), static_cast<std::streamsize>(page.size()));
    }
    // SQLite fills a page with cells from its end, so the last byte belongs to a value and not to
    // a key or a header. The change keeps a digit a digit: 3 becomes 4, and 9 becomes 8. The copy
    // still looks like a sound leaf with one value that differs.
    page.back() = page.back() == '9' ? '8' : static_cast<char>(page.back() + 1);
    // The copy lands after the last page, where no tree points to it, so only a search through the
    // raw pages can come upon it.
    std::ofstream(saved, std::ios::binary | std::ios::app) << page;
    // The cut spoils the root's pointer to the real leaf, so that nothing shows which of the two
    // leaves belongs to the table. Otherwise the index's root is filled with rubbish, and the
    // table's own tree still leads to the real one.
    if (cut) {
        Overwrite(saved, FirstCellOf(saved, root), "xxxx");
    } else {
        Overwrite(saved, (index - 1) * 1024, std::string(1024, 'x'));
    }
    return PreferencesFile(saved.parent_path()).Load();
}

TEST_F(PreferencesDamageTest, AnOlderCopyOfALeafGivesWayToTheTreeAndIsNotTrustedWithoutIt) {
    struct Case {
        const char* name;
        /// The value of row n, as SQL.
        const char* value;
        /// Whether the tree is cut off from the leaf, or else the index is damaged.
        bool cut;
        int kept;
    };
    // Texts and whole numbers alike, as the walk of the tree must keep each.
    for (const Case& c : {Case{"texts, the leaf cut off", "printf('%0100d', i)", true, 299},
                          Case{"texts, the index damaged", "printf('%0100d', i)", false, 300},
                          Case{"whole numbers, the index damaged", "i * 1000003", false, 300}}) {
        SCOPED_TRACE(c.name);
        log.clear();
        const std::filesystem::path made = Made(
            fmt::format("copied{}", std::strlen(c.name)),
            fmt::format("PRAGMA page_size = 1024; CREATE TABLE preferences(key TEXT PRIMARY KEY, "
                        "value); WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n "
                        "WHERE i < 299) INSERT INTO preferences SELECT 'vorl.k' || i, {} FROM n",
                        c.value));
        const PreferenceValues values = CopyALeaf(made / "preferences.db", c.cut);
        EXPECT_EQ(values.size(), c.kept);
        for (const auto& [key, value] : values) {
            const int row = std::stoi(key.substr(6));
            // The first letter tells the texts, made by printf, from the whole numbers. Padding to
            // 100 digits here matches the SQL's %0100d.
            ASSERT_EQ(AsText(value), c.cut || c.value[0] == 'p' ? fmt::format("{:0100}", row)
                                                                : std::to_string(row * 1000003))
                << key;
        }
        EXPECT_THAT(Boxes(),
                    ElementsAre(HasSubstr(c.kept == 300 ? "with all its 300 keys"
                                                        : "299 keys were kept and 1 lost")));
    }
}

/// Damages a page of a file: fills it with rubbish, and returns the rows that it held.
int Rubbish(const std::filesystem::path& file, int page) {
    // The rows are counted before the page is overwritten, as a spoiled page can no longer say how
    // many it held.
    const int rows = PageMap(file).RowsOn(page);
    Overwrite(file, (page - 1) * 1024, std::string(1024, 'x'));
    return rows;
}

TEST_F(PreferencesDamageTest, AHandMadeSaveIsReadByTheGamesTableAndColumnsAndCountedWhereItCanBe) {
    const std::string rows =
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 299) INSERT INTO "
        "preferences SELECT 'vorl.k' || i, printf('%0100d', i) FROM n;";
    const std::string table = "CREATE TABLE preferences(key TEXT PRIMARY KEY, value);";
    const auto leaf = [](const std::filesystem::path& file) {
        const PageMap map(file);
        // Two pages past the first leaf, so that the damage is not at the start of the table.
        // Rubbish returns the count for that page, which the test takes off the rows expected.
        return Rubbish(file, map.Find("preferences", "leaf", -1) + 2);
    };
    struct Case {
        const char* name;
        std::string sql;
        /// Damages the file, and returns how many rows that cost.
        std::function<int(const std::filesystem::path&)> damage;
        const char* told;
        int held = 300;
    };
    // The shapes differ in how far a loss can be counted. In an ordinary table the spoiled leaf
    // gives a number, even with another index or with UTF-16 text, while in a table without rowids
    // the count cannot be told. The swapped schema changes the column names alone, not the stored
    // rows, so the values must still be read from the right column.
    const Case cases[] = {
        {"another table of the same keys, with the table's root damaged",
         table + rows +
             "CREATE TABLE backup(key, value); INSERT INTO backup SELECT key, 5 FROM "
             "preferences;",
         [](const auto& file) {
             Rubbish(file, PageMap(file).Find("preferences", "internal", 0));
             return 0;
         },
         "with all its 300 keys"},
        {"a schema that names the columns the other way round",
         table + rows +
             "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = 'CREATE TABLE "
             "preferences(value, key TEXT PRIMARY KEY)' WHERE name = 'preferences';",
         [](const auto&) { return 0; }, "with all its 300 keys"},
        {"a header that a newer format writes, which the game can read but not write", table + rows,
         [](const auto& file) {
             // Byte 18 of the header is the version needed for writing. Byte 19, the one needed
             // for reading, is left alone, so the file opens but takes no writes.
             Overwrite(file, 18, "\3");
             return 0;
         },
         "could not take the game's saves, and has been rebuilt with all its 300 keys"},
        {"an index of the values", table + rows + "CREATE INDEX byvalue ON preferences(value);",
         leaf, "and {} lost"},
        {"texts in UTF-16", "PRAGMA encoding = 'UTF-16le';" + table + rows, leaf, "and {} lost"},
        {"a table without rowids",
         "CREATE TABLE preferences(key TEXT PRIMARY KEY, value) WITHOUT ROWID;" + rows, leaf,
         "how many were lost cannot be told"},
        {"a value whose chain of overflow pages leads back into itself",
         table + rows +
             "INSERT INTO preferences SELECT 'vorl.klong', group_concat(printf('%04d', i), '') "
             "FROM (WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 999) "
             "SELECT i FROM n);",
         [](const auto& file) {
             std::vector<int> chain;
             for (const auto& [number, page] : PageMap(file).pages) {
                 if (page.type == "overflow") chain.push_back(number);
             }
             const std::array<char, 4> first{0, 0, static_cast<char>(chain[0] >> 8),
                                             static_cast<char>(chain[0] & 255)};
             // An overflow page begins with the number of the next one. The last but one now
             // points back to the first, so a reader that follows the chain without a limit would
             // never finish. The value has 4000 characters, which need several such pages, and it
             // is the one row lost out of 301.
             Overwrite(file, (chain[chain.size() - 2] - 1) * 1024, std::string(first.data(), 4));
             return 1;
         },
         "and 1 lost", 301},
    };
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        const std::filesystem::path copy =
            Made(fmt::format("shaped{}", ++made), "PRAGMA page_size = 1024;" + c.sql);
        const int lost = c.damage(copy / "preferences.db");
        const PreferenceValues values = PreferencesFile(copy).Load();
        for (const auto& [key, value] : values) {
            ASSERT_EQ(value, PreferenceValue{fmt::format("{:0100}", std::stoi(key.substr(6)))})
                << key;
        }
        EXPECT_EQ(values.size(), c.held - lost);
        // The expected text is picked at run time, so it is passed through fmt::runtime. Texts
        // without braces simply ignore the number.
        EXPECT_THAT(Boxes(), ElementsAre(HasSubstr(fmt::format(fmt::runtime(c.told), lost))));
    }
}

TEST_F(PreferencesDamageTest, DeletedKeysOnFreePagesDoNotComeBackWithADamagedSave) {
    // What is deleted stays on the pages that the file lists as free, unless the database wipes
    // them, as some builds of it do.
    const std::filesystem::path made = Made(
        "thinned", fmt::format("PRAGMA page_size = 1024; PRAGMA secure_delete = 0; {};"
                               "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n "
                               "WHERE i < {}) INSERT INTO preferences SELECT 'vorl.k' || i, "
                               "printf('%0100d', i) FROM n;"
                               "DELETE FROM preferences WHERE key BETWEEN 'vorl.k1000' AND "
                               "'vorl.k1999' AND length(key) = 10",
                               "CREATE TABLE preferences(key TEXT PRIMARY KEY, value)", kRows - 1));
    // The map is taken from the undamaged file, as RowsOn is needed after the copy has been
    // spoiled.
    const PageMap map(made / "preferences.db");
    const int leaf = map.Find("preferences", "leaf", -1);
    ASSERT_NE(leaf, 0);
    const std::filesystem::path damaged = CopyOf(made, "damaged");
    Overwrite(damaged / "preferences.db", (leaf - 1) * 1024, std::string(1024, 'x'));
    const PreferenceValues values = PreferencesFile(damaged).Load();
    for (const auto& [key, value] : values) {
        const int row = std::stoi(key.substr(6));
        // The SQL compares keys as text, where vorl.k101 lies between vorl.k1000 and vorl.k1999.
        // The condition on a length of 10 keeps such shorter keys, so exactly rows 1000 to 1999
        // were deleted.
        ASSERT_TRUE(row < 1000 || row >= 2000) << key;
        ASSERT_EQ(value, PreferenceValue{fmt::format("{:0100}", row)}) << key;
    }
    // Of 3000 rows 1000 were deleted, and the spoiled leaf costs its own. A larger count would
    // mean that deleted rows had come back from the free pages.
    EXPECT_EQ(values.size(), kRows - 1000 - map.RowsOn(leaf));
}

TEST_F(PreferencesDamageTest, ADamagedFileKeepsTheCommitsThatOnlyItsJournalHolds) {
    const std::filesystem::path made = folder / "journaled";
    // This store stays open to the end of the test. Closing it would fold the journal into the
    // file, and the copies would no longer depend on the journal.
    PreferencesFile store(made);
    PreferenceValues values = store.Load();
    const std::set<std::string> keys = WriteRows(store, values, 300);
    // The 300 rows are now in the file itself, so the next Write is the one whose commit only the
    // journal holds.
    store.Checkpoint();
    store.Write({"vorl.k7", "late"}, {{"vorl.k7", "changed"}, {"late", 1}});
    // As a killed game leaves it: the last commit is in the journal alone.
    for (const int page : {1, 2, 3}) {
        SCOPED_TRACE(fmt::format("page {}", page));
        const std::filesystem::path damaged =
            CopyOf(made, fmt::format("journaled{}", page), {"", "-wal"});
        std::fstream(damaged / "preferences.db").seekp((page - 1) * 1024) << std::string(1024, 'x');
        log.clear();
        const PreferenceValues read = PreferencesFile(damaged).Load();
        // The 300 rows and "late" make 301, whichever of the first three pages was spoiled, and
        // vorl.k7 must have its newer value from the journal.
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

// With a write-ahead journal, SQLite commonly keeps an index of it in a -shm file that it maps
// into memory. Here neither the file nor a mapping may appear while the save is in use, which the
// process's own list of mappings shows.
TEST_F(PreferencesDamageTest, NoSharedIndexIsMadeOrMappedAndAnOldOneIsRemoved) {
    const std::filesystem::path shared = file.string() + "-shm";
    Preferences::SetInt("coins", 40);
    RunFrames();
    EXPECT_FALSE(exists(shared));
    EXPECT_THAT(Mapped(), testing::Not(HasSubstr("preferences.db")));

    // As a run on a read-only file left it.
    std::ofstream(shared) << std::string(32768, '\xff');
    // The leftover is both unreadable as an index and closed to writing, so it can be neither used
    // nor refilled. The value must still load, and the file must be gone afterwards.
    std::filesystem::permissions(shared, std::filesystem::perms::owner_read);
    Restart();
    EXPECT_EQ(Preferences::GetInt("coins"), 40);
    EXPECT_FALSE(exists(shared));
}

/// Runs `play` as a user who cannot write what is read-only: this one, or nobody when it is root.
/// Returns whether `play` did, or nothing when root cannot become nobody here.
std::optional<bool> AsUserWhoHeedsPermissions(const std::filesystem::path& folder,
                                              const std::function<bool()>& play) {
    // Root may write a read-only file whatever its permissions, so a test run as root would prove
    // nothing. Any other user can run `play` in this process.
    if (geteuid() != 0) return play();
    constexpr uid_t kNobody = 65534;
    constexpr int kCannotBecomeNobody = 2;
    const pid_t child = fork();
    // The child takes ownership of the folder and what is in it, and then drops its rights. The
    // group is changed first, since after setuid it would no longer be allowed to. Leaving by
    // _exit skips the test framework's teardown in the child. Only the answer gets back to the
    // parent, so changes that `play` makes to captured variables are lost, and it should catch its
    // own exceptions.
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
    // The exit status 2 means that the user could not be changed, 0 that `play` succeeded and 1
    // that it did not. A child ended by a signal counts as failure, not as a reason to skip.
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotBecomeNobody) return std::nullopt;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(PreferencesDamageTest, AReadOnlyJournalLeftByAnEarlierRunKeepsItsCommits) {
    Preferences::SetInt("coins", 40);
    RunFrames();
    // A copy of the folder as a killed game leaves it, before its journal is folded in.
    const std::filesystem::path left = CopyOf(folder, "left", {"", "-wal"});
    std::filesystem::permissions(left / "preferences.db-wal", std::filesystem::perms::owner_read);
    // The user nobody must be able to pass through the data folder to reach the copy, or the test
    // would fail on the path and not on the journal.
    std::filesystem::permissions(left.parent_path(), std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add);
    const std::optional<bool> played = AsUserWhoHeedsPermissions(left, [&] {
        try {
            PreferencesFile store(left);
            // The coins are only sure to be found if the read-only journal is taken into account,
            // and the Write after it must work as well. An exception from either counts as
            // failure.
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

/// Knows "coins", "stages" and "shields", however they are capitalised or end in NULs.
const PreferenceCheck kSpellings{.key = [](const std::string& key) -> std::optional<std::string> {
    // For a key of nothing but NULs find_last_not_of gives npos, and npos + 1 is 0, so the result
    // is empty and the key unknown. "COINS" and "coins" followed by a NUL both become "coins".
    std::string spelled = key.substr(0, key.find_last_not_of('\0') + 1);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can have for bytes above 127.
    for (char& c : spelled) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (spelled == "coins" || spelled == "stages" || spelled == "shields") return spelled;
    return std::nullopt;
}};

TEST_F(PreferencesDamageTest, EachKeyIsOneRowWhoseNewestValueIsKeptAndLaterWritesReplace) {
    struct Case {
        const char* name;
        std::string sql;
        PreferenceValues values;
        std::vector<std::string> told;
    };
    const std::string table = "CREATE TABLE preferences(key TEXT PRIMARY KEY, value);";
    const std::string rows = "INSERT INTO preferences VALUES('stages', '3 3 1'), ('shields', 2);";
    const PreferenceValues usual{{"coins", 27114}, {"stages", "3 3 1"}, {"shields", 2}};
    const std::string once = "coins was found in more than one row or spelling";
    // Where coins stand twice, 5 is inserted before 27114, so the later row must win. A NULL is no
    // value, so its key is lost and named. In the last case 20 of 22 rows are unknown, and then
    // even the stages and shields are not taken over.
    const Case cases[] = {
        {"a blob key",
         table + rows +
             "INSERT INTO preferences VALUES('coins', 27114);"
             "UPDATE preferences SET key = CAST(key AS BLOB) WHERE key = 'coins'",
         usual,
         {once}},
        {"a key in two rows without a primary key",
         "CREATE TABLE preferences(key TEXT, value);" + rows +
             "INSERT INTO preferences VALUES('coins', 5), ('coins', 27114)",
         usual,
         {once}},
        {"keys in capitals",
         table + rows +
             "INSERT INTO preferences VALUES('COINS', 27114); UPDATE preferences SET key = "
             "upper(key)",
         usual,
         {"coins, shields and stages were found in more than one row or spelling"}},
        {"a key that ends in a NUL",
         table + rows +
             "INSERT INTO preferences VALUES('coins', 5), (CAST(X'636f696e7300' AS TEXT), "
             "27114)",
         usual,
         {once}},
        {"values that are NULL",
         table + rows +
             "INSERT INTO preferences VALUES('coins', NULL); UPDATE preferences SET "
             "value = NULL WHERE key = 'stages'",
         {{"shields", 2}},
         {"1 key was kept and 2 lost", "coins and stages held no value"}},
        {"mostly keys that the game does not know",
         table + rows +
             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20) "
             "INSERT INTO preferences SELECT 'x.' || i, i FROM n",
         {},
         {"holds mostly keys that the game does not know (20 of its 22 rows, such as \"x.1\")"}},
    };
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        const std::filesystem::path copy = Made(fmt::format("rows{}", ++made), c.sql);
        EXPECT_EQ(PreferencesFile(copy).Load(kSpellings), c.values);
        ASSERT_EQ(Boxes().size(), 1);
        for (const std::string& told : c.told) EXPECT_THAT(Boxes()[0], HasSubstr(told));
        {
            PreferencesFile store(copy);
            store.Load(kSpellings);
            // After the repair a write must replace the coins' row and not add a second one. The
            // reload gives 200 and the other values as before.
            store.Write({"coins"}, {{"coins", 200}});
        }
        PreferenceValues written = c.values;
        written["coins"] = 200;
        EXPECT_EQ(PreferencesFile(copy).Load(kSpellings), written);
        // The two later loads added no box, so the rows were brought into order once and for all
        // at the first.
        EXPECT_EQ(Boxes().size(), 1);
    }
}

TEST_F(PreferencesDamageTest, ALinkOrADeviceInPlaceOfTheSaveIsRefusedByNameEveryTime) {
    struct Case {
        const char* file;
        const char* target;
        const char* told;
    };
    int made = 0;
    for (const Case& c : {Case{"preferences.db", "/nowhere/preferences.db",
                               "it is a link to /nowhere/preferences.db, which does not exist"},
                          Case{"preferences.db", "/dev/null", "which is not a file"},
                          Case{"preferences.db", "/dev/zero", "which is not a file"},
                          Case{"preferences.db-wal", "/nowhere/wal",
                               "preferences.db-wal is a link to /nowhere/wal"}}) {
        SCOPED_TRACE(c.target);
        const std::filesystem::path linked = folder / fmt::format("linked{}", ++made);
        std::filesystem::create_directories(linked);
        std::filesystem::create_symlink(c.target, linked / c.file);
        // The second launch must be refused like the first. The link still being there with the
        // same target shows that Load neither removed it nor put a new save in its place.
        for (int launch = 0; launch < 2; ++launch) {
            EXPECT_THAT([&] { PreferencesFile(linked).Load(); },
                        testing::ThrowsMessage<std::runtime_error>(HasSubstr(c.told)));
            EXPECT_TRUE(std::filesystem::is_symlink(linked / c.file));
            EXPECT_EQ(std::filesystem::read_symlink(linked / c.file), c.target);
        }
    }
}

TEST_F(PreferencesDamageTest, AJournalWhoseLaterCommitsCannotBeReadIsKeptAndItsLossCounted) {
    const std::filesystem::path made = folder / "journaled";
    const std::filesystem::path wal = made / "preferences.db-wal";
    PreferencesFile store(made);
    PreferenceValues values = store.Load();
    const std::set<std::string> keys = WriteRows(store, values, 300);
    store.Write({"coins"}, {{"coins", 1}});
    // The journal's length at this point is where the next frame begins, so it marks the end of
    // the last commit that stays readable.
    const auto firstCommit = std::filesystem::file_size(wal);
    store.Write({"coins"}, {{"coins", 2}});
    store.Write({"late"}, {{"late", 3}});

    const std::filesystem::path damaged = CopyOf(made, "damaged", {"", "-wal"});
    // A byte of the page in the first frame after the first commit.
    Overwrite(damaged / "preferences.db-wal", firstCommit + 24 + 500, "\x7f");
    log.clear();
    // Each frame's checksum builds on the one before, so a single wrong byte also makes the frames
    // after it unusable. The write of 2 and that of "late" are both gone, and the coins fall back
    // to 1. That gives 301 values, but the box says 300 kept and 2 lost, as the coins' newest
    // value counts as lost.
    const PreferenceValues read = PreferencesFile(damaged).Load();
    EXPECT_EQ(read.at("coins"), PreferenceValue{1});
    EXPECT_EQ(read.size(), 301);
    // The coins' later value and the late key.
    EXPECT_THAT(Boxes(), ElementsAre(AllOf(HasSubstr("has a damaged journal"),
                                           HasSubstr("300 keys were kept and 2 lost"))));
    EXPECT_TRUE(std::filesystem::exists(damaged / "preferences.db.unreadable-wal"));
}

/// The journal that a program killed after running `sql` on a new database in `folder` leaves.
std::filesystem::path KilledJournal(const std::filesystem::path& folder, const std::string& sql) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "preferences.db";
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    // Automatic checkpoints are switched off, so that all the commits stay in the journal and none
    // moves to the file.
    EXPECT_EQ(
        sqlite3_exec(database,
                     ("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; " + sql).c_str(),
                     nullptr, nullptr, nullptr),
        SQLITE_OK)
        << sqlite3_errmsg(database);
    const std::filesystem::path journal = folder / "left-wal";
    // The copy is made while the database is open. Closing the last connection folds the journal
    // in and deletes it.
    std::filesystem::copy_file(file.string() + "-wal", journal);
    sqlite3_close(database);
    return journal;
}

TEST_F(PreferencesDamageTest, AJournalThatWouldMakeTheSaveIntoAnotherIsSetAsideAndNamed) {
    const std::filesystem::path made = folder / "saved";
    PreferenceValues values;
    {
        PreferencesFile store(made);
        values = store.Load();
        WriteRows(store, values, 300);
    }
    // Read after the block above has closed the store, so these bytes are a complete save without
    // a journal.
    const std::string saved = Contents(made / "preferences.db");
    const std::string rows =
        "CREATE TABLE preferences(key TEXT PRIMARY KEY, value);"
        "INSERT INTO preferences VALUES('vorl.k1', 1), ('coins', 5);";
    const std::pair<const char*, std::filesystem::path> kJournals[] = {
        {"another program's, of 4096-byte pages",
         KilledJournal(folder / "other",
                       "PRAGMA page_size = 4096; CREATE TABLE kv(key, value);"
                       "INSERT INTO kv VALUES('theme', 'dark');")},
        {"another save's", KilledJournal(folder / "small", "PRAGMA page_size = 1024; " + rows)},
    };
    int copies = 0;
    for (const auto& [name, journal] : kJournals) {
        SCOPED_TRACE(name);
        log.clear();
        const std::filesystem::path beside = CopyOf(made, fmt::format("beside{}", ++copies));
        std::filesystem::copy_file(journal, beside / "preferences.db-wal");
        // The values must be those of the save alone, so vorl.k1 is not 1 and no coins appear.
        // Both journals are well formed, so it takes more than their own checksums to tell that
        // they belong elsewhere.
        EXPECT_EQ(PreferencesFile(beside).Load(), values);
        EXPECT_THAT(log, Contains(HasSubstr("preferences.db-wal is not the journal of "
                                            "preferences.db, so it was not applied")));
        EXPECT_EQ(Contents(beside / "preferences.db"), saved);
        // The journal is moved aside whole and not deleted, as it may hold another program's only
        // copy of its last commits.
        EXPECT_EQ(Contents(beside / "preferences.db.foreign-wal"), Contents(journal));
    }
}

TEST_F(PreferencesDamageTest, ACommitThatTheJournalHoldsOnlyInPartIsNotLaidOverADamagedFile) {
    const std::filesystem::path made = folder / "journaled";
    PreferencesFile store(made);
    PreferenceValues values = store.Load();
    const std::set<std::string> keys = WriteRows(store, values, 300);
    store.Checkpoint();
    values["coins"] = 1;
    store.Write({"coins"}, values);
    const PreferenceValues committed = values;
    // Changing all 300 rows spreads this commit over many pages, so there are frames to keep when
    // the last one is cut off.
    for (const std::string& key : keys) values[key] = "changed";
    store.Write(keys, values);

    // As a game killed while it wrote a commit of many pages leaves it: the frames of the commit
    // before, and of this one all but the last, which would have ended it. The file's table root is
    // damaged besides.
    const std::filesystem::path damaged = CopyOf(made, "cut", {"", "-wal"});
    const std::filesystem::path journal = damaged / "preferences.db-wal";
    std::ifstream frames(journal, std::ios::binary);
    // A journal starts with 32 bytes of header, followed by frames of 24 bytes and a page. Bytes 4
    // to 7 of a frame are zero except in the one that ends a commit. The loop stops just past the
    // second such frame, and the resize then takes that frame away. The coins' commit stays whole,
    // and the next one has no end.
    std::size_t end = 32;
    for (int commits = 0; commits < 2; end += 24 + 1024) {
        std::array<char, 8> frame{};
        ASSERT_TRUE(frames.seekg(static_cast<std::streamoff>(end)).read(frame.data(), 8));
        commits += std::memcmp(frame.data() + 4, "\0\0\0\0", 4) != 0;
    }
    frames.close();
    std::filesystem::resize_file(journal, end - (24 + 1024));
    std::fstream(damaged / "preferences.db").seekp(1024) << std::string(1024, 'x');
    // If the frames of the unfinished commit were laid over the damaged file, some rows would read
    // "changed". The expected values are those from before that Write.
    EXPECT_EQ(PreferencesFile(damaged).Load(), committed);
}

TEST_F(PreferencesDamageTest, AnUnfinishedChangeWhoseJournalCannotUndoItIsKeptAsideAndNamed) {
    const std::string rows =
        "PRAGMA page_size = 1024; CREATE TABLE preferences(key TEXT PRIMARY KEY, value);"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
        "INSERT INTO preferences SELECT 'vorl.k' || i, printf('%0100d', i) FROM n;"
        "INSERT INTO preferences VALUES('coins', 500)";
    const auto unfinished = [&](const std::string& name) {
        const std::filesystem::path made = Made(name, rows);
        // As a program killed in the middle of a change leaves it: the change is in the file,
        // and what was there before it in the journal.
        if (fork() == 0) {
            sqlite3* database = nullptr;
            sqlite3_open((made / "preferences.db").c_str(), &database);
            // With a cache of one page, changed pages are pushed out to the file before any
            // commit, and their old contents go to the journal first. The child then leaves
            // without committing or closing, so both stay as they are.
            sqlite3_exec(database,
                         "PRAGMA cache_size = 1; BEGIN; UPDATE preferences SET value = 0 WHERE key "
                         "= 'coins'; UPDATE preferences SET value = 'x' || value",
                         nullptr, nullptr, nullptr);
            sqlite3_exec(database, "PRAGMA cache_spill = 1", nullptr, nullptr, nullptr);
            _exit(0);
        }
        wait(nullptr);
        return made;
    };
    const std::filesystem::path intact = unfinished("intact");
    // A journal longer than 1024 bytes shows that old pages really were recorded. The undamaged
    // one must undo the change, so the coins are 500 again. Without this check the cases below
    // could pass with no unfinished change at all.
    ASSERT_GT(std::filesystem::file_size(intact / "preferences.db-journal"), 1024);
    EXPECT_EQ(PreferencesFile(intact).Load().at("coins"), PreferenceValue{500});

    // The header fills the first 512 bytes, with the magic at 0, the count of records at 8, the
    // checksum seed at 12 and the page size at 24. Cut to 600 bytes, the journal keeps its header
    // and 88 bytes of the first record, which is not enough to restore a page.
    const std::pair<const char*, std::function<void(const std::filesystem::path&)>> kDamage[] = {
        {"its magic", [](const auto& journal) { Overwrite(journal, 0, "x"); }},
        {"its count of records",
         [](const auto& journal) {
             Overwrite(journal, 8, {"\0\0\0\0", 4});
         }},
        {"its checksum seed", [](const auto& journal) { Overwrite(journal, 12, "xxxx"); }},
        {"its page size", [](const auto& journal) { Overwrite(journal, 24, "xxxx"); }},
        {"cut to 600 bytes",
         [](const auto& journal) { std::filesystem::resize_file(journal, 600); }},
        {"zeroed", [](const auto& journal) { Overwrite(journal, 0, std::string(512, '\0')); }},
    };
    int made = 0;
    for (const auto& [name, damage] : kDamage) {
        SCOPED_TRACE(name);
        log.clear();
        const std::filesystem::path copy = unfinished(fmt::format("unfinished{}", ++made));
        damage(copy / "preferences.db-journal");
        // The size is taken after the damage and before Load, so the last check shows that the
        // journal was set aside at full length.
        const auto size = std::filesystem::file_size(copy / "preferences.db-journal");
        const PreferenceValues values = PreferencesFile(copy).Load();
        // Only the number of keys is checked, 300 and the coins. The values may be old or changed,
        // since nothing can undo the change any more.
        EXPECT_EQ(values.size(), 301);
        EXPECT_THAT(Boxes(),
                    ElementsAre(HasSubstr("unfinished changes that its journal cannot undo")));
        EXPECT_EQ(std::filesystem::file_size(copy / "preferences.db.unreadable-journal"), size);
    }
}

TEST_F(PreferencesDamageTest, AReadOnlySaveOrOneFarLargerThanAnySaveIsNamedAtOnce) {
    const std::filesystem::path huge = folder / "huge";
    std::filesystem::create_directories(huge);
    // The temporary stream creates the file, and resizing then extends it to 2 << 30 bytes, which
    // are the 2048 MB in the message. On most file systems the new part takes no room on the disk.
    std::filesystem::resize_file(
        std::ofstream(huge / "preferences.db") ? huge / "preferences.db" : huge,
        std::uintmax_t{2} << 30);
    EXPECT_TRUE(PreferencesFile(huge).Load().empty());
    EXPECT_THAT(Boxes(), ElementsAre(HasSubstr("is 2048 MB, far larger than any save")));
    EXPECT_TRUE(std::filesystem::exists(huge / "preferences.db.unreadable"));

    Preferences::SetInt("coins", 40);
    RunFrames();
    const std::filesystem::path locked = CopyOf(folder, "locked");
    std::filesystem::permissions(locked / "preferences.db", std::filesystem::perms::owner_read);
    std::filesystem::permissions(locked.parent_path(), std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add);
    const std::optional<bool> refused = AsUserWhoHeedsPermissions(locked, [&] {
        try {
            PreferencesFile(locked).Load();
            return false;
        } catch (const std::runtime_error& error) {
            // Load must throw, and the message must give the system's reason. A Load that succeeds
            // returns false above, as a save that cannot be written has to be refused at launch
            // and not at the first write.
            return std::string_view(error.what())
                       .find("it cannot be written (Permission denied)") != std::string_view::npos;
        }
    });
    if (!refused)
        GTEST_SKIP() << "needs a user who cannot write a read-only file; root can, and "
                        "cannot become nobody here";
    EXPECT_TRUE(*refused);
}

}  // namespace
}  // namespace vorl
