#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace vorl {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

/// The preferences' database in a data folder, which it keeps other games out of. Failures throw.
class PreferencesFile {
public:
    explicit PreferencesFile(const std::filesystem::path& dataDir);
    ~PreferencesFile();
    PreferencesFile(const PreferencesFile&) = delete;
    PreferencesFile& operator=(const PreferencesFile&) = delete;

    /// Opens and reads the database. A damaged or empty one is set aside for a new one, which gets
    /// its values if all of them could be read.
    PreferenceValues Load();
    /// In one transaction, makes each of the keys as it is in `values`, or absent.
    void Write(const std::set<std::string>& keys, const PreferenceValues& values);
    void Checkpoint();

private:
    PreferenceValues Read();
    /// A file whose rows can be read may still have damage that would fail every write.
    bool Intact();
    bool Emptied() const;
    /// Returns the file's new path.
    std::string SetAside();
    void RemoveFiles();
    void Execute(const char* sql);

    std::filesystem::path path_;
    /// The folder, locked. The system releases it however the process ends.
    int folderLock_ = -1;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace vorl
