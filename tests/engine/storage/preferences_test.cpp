/*
 * Checks that preferences survive restarts, kills, full disks and damaged files. Calls on
 * Preferences use the store that the fixture keeps open, and their changes are saved as frames run
 * or at a restart. Tests that kill a writer or damage files use PreferencesFile on subfolders
 * instead, because the main folder is already in use. There, a second store opened on the same
 * folder shows what really reached the disk.
 */
#include "engine/storage/preferences.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include <sqlite3.h>

#include "engine/storage/preferences_file.h"
#include "support/engine_fixture.h"
#include "support/full_disk.h"

namespace vorl {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PreferencesTest : public EngineTest {
protected:
    const std::filesystem::path folder = UseDataDir();
    const std::filesystem::path file = folder / "preferences.db";
};

TEST_F(PreferencesTest, KeepsEachKindOfValueAndEachDeletionAcrossARestart) {
    Preferences::SetInt("int", -7);
    Preferences::SetFloat("float", 2);
    Preferences::SetString("text", "012");
    Preferences::SetString("empty", "");
    Preferences::SetInt("gone", 1);
    RunFrames();
    // The frame above has already saved "gone", so its deletion must reach the disk as a change of
    // its own, and the restart has to carry it because no frame runs in between.
    Preferences::DeleteKey("gone");
    Restart();

    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetFloat("float"), 2);
    EXPECT_EQ(Preferences::GetString("text"), "012");
    // The fallback tells a stored empty string from a missing key.
    EXPECT_EQ(Preferences::GetString("empty", "absent"), "");
    // A number stored as text is that number.
    EXPECT_EQ(Preferences::GetInt("text", 5), 12);
    EXPECT_EQ(Preferences::GetString("int"), "-7");
    EXPECT_FALSE(Preferences::HasKey("gone"));

    Preferences::DeleteAll();
    Restart();
    EXPECT_FALSE(Preferences::HasKey("int"));
}

// The child gives all 50 keys the number of the current frame, frame after frame, until SIGKILL
// stops it at an arbitrary point. Two different numbers in the file would mean that only part of a
// frame was saved. Each round counts on from the last number that survived, so a greater one
// proves that this round's writes arrived.
TEST_F(PreferencesTest, AFramesWritesSurviveOrVanishTogetherWhenTheGameIsKilled) {
    constexpr int kKeys = 50;
    const std::filesystem::path shared = folder / "killed";
    int lastFrame = 0;
    for (int round = 0; round < 12; ++round) {
        std::array<int, 2> committed{};
        ASSERT_EQ(pipe(committed.data()), 0);
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            alarm(20);
            PreferencesFile store(shared);
            PreferenceValues values = store.Load();
            for (int frame = lastFrame + 1;; ++frame) {
                std::set<std::string> keys;
                for (int key = 0; key < kKeys; ++key) {
                    // Long enough for one frame's writes to span many pages.
                    values[*keys.insert(std::string(200, 'k') + std::to_string(key)).first] = frame;
                }
                store.Write(keys, values);
                // One byte after the first write tells the parent that there is something to find.
                // _exit skips the exit handlers inherited from the test process.
                if (frame == lastFrame + 1 && write(committed[1], "!", 1) != 1) _exit(1);
            }
        }
        // With the parent's copy of the write end closed, the read returns 0 instead of blocking
        // if the child dies early.
        close(committed[1]);
        char signal = 0;
        EXPECT_EQ(read(committed[0], &signal, 1), 1);
        close(committed[0]);
        // The pause grows from 0 to 1870 microseconds, so that the kills land at different points
        // of a write.
        usleep(round * 170);
        kill(game, SIGKILL);
        // The child must be gone, and its hold on the folder with it, before the parent opens the
        // store.
        waitpid(game, nullptr, 0);

        const PreferenceValues values = PreferencesFile(shared).Load();
        ASSERT_EQ(values.size(), kKeys);
        const int frame = std::get<std::int64_t>(values.begin()->second);
        EXPECT_GT(frame, lastFrame);
        for (const auto& entry : values) ASSERT_EQ(std::get<std::int64_t>(entry.second), frame);
        lastFrame = frame;
    }
}

TEST_F(PreferencesTest, NothingReachesTheDiskBeforeTheFrameEnds) {
    const std::filesystem::path journal = file.string() + "-wal";
    // Dating the journal an hour back makes a write show, however coarse the file system's clock
    // is.
    const auto before = std::filesystem::last_write_time(journal) - std::chrono::hours(1);
    std::filesystem::last_write_time(journal, before);
    Preferences::SetInt("coins", 1);
    EXPECT_EQ(std::filesystem::last_write_time(journal), before);
    RunFrames();
    EXPECT_NE(std::filesystem::last_write_time(journal), before);
}

TEST_F(PreferencesTest, AFailedWriteIsReportedOnceAndRetried) {
    // More than the journal holds, so that it must grow.
    Preferences::SetString("stages", std::string(100'000, '3'));
    // Nothing sets this again, so reading 40 after the restart proves that the failed changes were
    // kept for the retry.
    Preferences::SetInt("coins", 40);
    {
        const FullDisk disk;
        RunFrames(5);
    }
    EXPECT_THAT(log, Contains(HasSubstr("could not be saved")).Times(1));

    RunFrames();
    EXPECT_THAT(log, Contains(HasSubstr("saved again")));
    Restart();
    EXPECT_EQ(Preferences::GetInt("coins"), 40);
}

TEST_F(PreferencesTest, UnreadableFilesAreSetAsideAndNeverOverwritten) {
    const std::filesystem::path damaged = folder / "damaged";
    std::filesystem::create_directory(damaged);
    // The sizes show which file got which name. SQLite takes an empty file for an empty database,
    // so size 0 checks that the store itself counts one as unreadable.
    for (const std::size_t size : {3000, 4000, 0}) {
        std::ofstream(damaged / "preferences.db") << std::string(size, 'x');
        EXPECT_TRUE(PreferencesFile(damaged).Load().empty());
    }
    EXPECT_EQ(std::filesystem::file_size(damaged / "preferences.db.unreadable"), 3000);
    EXPECT_EQ(std::filesystem::file_size(damaged / "preferences.db.unreadable-2"), 4000);
    EXPECT_EQ(std::filesystem::file_size(damaged / "preferences.db.unreadable-3"), 0);
    EXPECT_THAT(log, Contains(HasSubstr("could not be read")).Times(3));
}

TEST_F(PreferencesTest, AFullDiskAtTheFirstLaunchLeavesNoFileBehind) {
    const std::filesystem::path fresh = folder / "fresh";
    {
        const FullDisk disk;
        EXPECT_THAT([&] { PreferencesFile(fresh).Load(); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("cannot open")));
    }
    // A leftover empty file would be set aside as unreadable at the next launch, which the last
    // check rules out.
    EXPECT_TRUE(std::filesystem::is_empty(fresh));
    PreferencesFile(fresh).Load();
    EXPECT_THAT(log, testing::Not(Contains(HasSubstr("could not be read"))));
}

TEST_F(PreferencesTest, AFileWithADamagedIndexKeepsItsValuesAndCanBeWrittenAgain) {
    const std::filesystem::path other = folder / "damaged";
    {
        // This store must be closed before the file is overwritten, so that the rows are in the
        // database itself and no longer only in its -wal file.
        PreferencesFile store(other);
        store.Load();
        store.Write({"coins"}, {{"coins", 40}});
    }
    // The schema and the rows have a page each; the third is the index of the keys.
    std::fstream(other / "preferences.db").seekp(2048) << std::string(1024, 'x');
    {
        PreferencesFile store(other);
        EXPECT_EQ(store.Load(), (PreferenceValues{{"coins", 40}}));
        store.Write({"shields"}, {{"shields", 1}});
    }
    EXPECT_EQ(PreferencesFile(other).Load(), (PreferenceValues{{"coins", 40}, {"shields", 1}}));
    EXPECT_THAT(log, Contains(HasSubstr("has been rebuilt")).Times(1));
    EXPECT_TRUE(exists(other / "preferences.db.unreadable"));
}

TEST_F(PreferencesTest, RefusesAFolderThatIsInUseOrCannotBeMadeOrASaveThatIsAFolder) {
    EXPECT_THAT([&] { Preferences::Open(folder); },
                ThrowsMessage<std::runtime_error>(HasSubstr("another game")));
    EXPECT_THAT([&] { Preferences::Open(file / "below"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot create the data folder")));
    const std::filesystem::path hollow = folder / "hollow";
    create_directories(hollow / "preferences.db");
    EXPECT_THAT([&] { Preferences::Open(hollow); },
                ThrowsMessage<std::runtime_error>(HasSubstr("preferences.db: it is a folder")));
    // SQLite keeps these two files beside a database in WAL mode. Each case has its own folder, so
    // the message can only be about the one named.
    for (const std::string journal : {"preferences.db-shm", "preferences.db-wal"}) {
        const std::filesystem::path beside = folder / ("beside" + journal);
        create_directories(beside / journal);
        EXPECT_THAT([&] { Preferences::Open(beside); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(journal + " is a folder")));
    }
}

}  // namespace
}  // namespace vorl
