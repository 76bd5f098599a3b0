/*
 * Serves reads and writes from memory and sends only the touched keys to disk. Setters and deletes
 * change `values` and note the key in `unsaved`. Commit passes both to the file, which stores a
 * noted key that has a value and removes one that has none. Open replaces the whole store, so what
 * was set before it is dropped.
 */
#include "engine/storage/preferences.h"

#include <memory>
#include <set>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "engine/core/console.h"
#include "engine/core/per_game.h"
#include "engine/storage/preferences_file.h"

namespace vorl {
namespace {

struct Store {
    const PreferenceValue* Find(std::string_view key) const {
        const auto found = values.find(key);
        return found == values.end() ? nullptr : &found->second;
    }

    void Set(std::string_view key, PreferenceValue value) {
        const auto found = values.find(key);
        // An equal value costs no write. The kind counts too: integer 1 over float 1 is a change.
        if (found != values.end() && found->second == value) return;
        values.insert_or_assign(std::string(key), std::move(value));
        unsaved.emplace(key);
    }

    PreferenceValues values;
    /// The keys that were changed or deleted since the last commit that succeeded.
    std::set<std::string> unsaved;
    /// Null for a store that lives in memory.
    std::unique_ptr<PreferencesFile> file;
    // True from a failed commit until one succeeds, so a run of failures warns once.
    bool failing = false;
};

Store& store() {
    return PerGame<Store>();
}

}  // namespace

void Preferences::Open(const std::filesystem::path& dataDir, const PreferenceCheck& check) {
    auto file = std::make_unique<PreferencesFile>(dataDir);
    // If this throws, the previous store is still in place.
    PreferenceValues values = file->Load(check);
    store() = {.values = std::move(values), .file = std::move(file)};
}

void Preferences::Commit() {
    Store& self = store();
    if (!self.unsaved.empty()) {
        try {
            if (self.file) self.file->Write(self.unsaved, self.values);
            // Comes after the write, so a throw leaves the keys noted for the next commit. Without
            // a file they are just cleared.
            self.unsaved.clear();
            if (std::exchange(self.failing, false)) Console::Warn("Progress is being saved again.");
        } catch (const std::runtime_error& error) {
            if (!std::exchange(self.failing, true))
                Console::Warn(std::string("Progress could not be saved; still trying: ") +
                              error.what());
            return;
        }
    }
    // Also reached when nothing was unsaved.
    OnCommitted.Raise();
}

void Preferences::Checkpoint() {
    if (store().file) store().file->Checkpoint();
}

void Preferences::Disown() {
    // Released, not reset: the destructor would close the database. Later commits find no file.
    std::ignore = store().file.release();
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const PreferenceValue* value = store().Find(key);
    const auto integer = value ? AsInteger(*value) : std::nullopt;
    // 3000000000 fits 64 bits but not an int, so it gives the fallback.
    if (!integer || !std::in_range<int>(*integer)) return fallback;
    return static_cast<int>(*integer);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const PreferenceValue* value = store().Find(key);
    return value ? AsNumber(*value).value_or(fallback) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const PreferenceValue* value = store().Find(key);
    return value ? AsText(*value) : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    store().Set(key, std::int64_t{value});
}

void Preferences::SetFloat(std::string_view key, float value) {
    store().Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    store().Set(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) {
    return store().values.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    // An absent key is not noted, so deleting it causes no write.
    if (store().values.erase(std::string(key)) > 0) store().unsaved.emplace(key);
}

void Preferences::DeleteAll() {
    // The keys must be noted before the map is cleared, or their rows would stay in the file.
    for (const auto& entry : store().values) store().unsaved.insert(entry.first);
    store().values.clear();
}

}  // namespace vorl
