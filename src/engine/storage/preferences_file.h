#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "engine/storage/database.h"
#include "engine/storage/found_rows.h"
#include "engine/storage/preference_value.h"

namespace vorl {

/// The preferences' database in a data folder, which it keeps other games out of. Failures throw.
class PreferencesFile {
public:
    explicit PreferencesFile(const std::filesystem::path& dataDir);
    ~PreferencesFile();
    PreferencesFile(const PreferencesFile&) = delete;
    PreferencesFile& operator=(const PreferencesFile&) = delete;

    /// Opens and reads the database. A file that is damaged, empty, cannot take the game's writes
    /// or holds values that `check` finds unfit is set aside for a new one, which gets every value
    /// that could be read, mended; one warning names what was set aside.
    PreferenceValues Load(const PreferenceCheck& check = {});
    /// In one transaction, makes each of the keys as it is in `values`, or absent.
    void Write(const std::set<std::string>& keys, const PreferenceValues& values);
    void Checkpoint();

private:
    /// Reads every row that the file and its journal hold, and what is wrong with them.
    FoundRows Find();
    /// The rows of a file that opens, without a salvage.
    FoundRows Read();
    void Open();
    /// False for a file whose table is not the one that the game writes.
    bool TakesWrites();
    /// A file whose rows can be read may still have damage that would fail every write.
    bool Intact();
    bool Emptied() const;
    /// Journals that an earlier run left in a state that would stop this one.
    void MendSidecars() const;
    /// Moves a rollback journal that cannot be applied out of the database's sight, which would
    /// delete it; true while one waits to be set aside.
    bool ParkUnappliedJournal() const;
    /// Closes without folding the journal into the file.
    void CloseAsItIs();
    /// Moves a journal that would make the file into another aside; returns where, or nothing.
    std::string SetAsideForeignJournal() const;
    /// Writes `values` into a new file beside this one, which takes its place once it is whole, and
    /// opens it. Returns where the old file was set aside. Throws when the new one cannot be
    /// written, and then leaves the old one as it was.
    std::string Rebuild(const PreferenceValues& values);
    static void WriteAnew(const std::filesystem::path& file, const PreferenceValues& values);
    /// Gives the file a second name, and moves its journals there; returns that name.
    std::string SetAside();
    void RemoveFiles();

    std::filesystem::path path_;
    /// The folder, locked. The system releases it however the process ends.
    int folderLock_ = -1;
    Database database_;
    /// True while the file needs a rebuild that could not be written.
    bool unbuilt_ = false;
};

}  // namespace vorl
