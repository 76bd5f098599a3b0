#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/storage/preference_value.h"

namespace vorl {

/// The key/value store that holds all of the player's progress. Reads see writes at once; the
/// writes of one frame reach the disk together or not at all.
class Preferences {
public:
    /// Opens the store in `dataDir`. Throws, with a line fit for the player, when the folder cannot
    /// be written or another game is using it. A store that was never opened lives in memory.
    /// `check` finds the values that the game cannot use, which the file's damage box names.
    static void Open(const std::filesystem::path& dataDir, const PreferenceCheck& check = {});
    /// The engine calls this at each frame's end. What fails is kept and tried again.
    static void Commit();
    /// Raised by each commit that leaves nothing unsaved, so that what reports a change can wait
    /// until the change is on disk.
    static inline Event<> OnCommitted;
    /// Folds the journal of commits into the file. That takes milliseconds, so it is left to the
    /// game to call at a quiet moment; opening and closing do it too.
    static void Checkpoint();
    /// For a forked copy of the process, which may neither write the file nor close it: the store
    /// lives on in memory.
    static void Disown();

    // A key that is absent, or holds what does not read as that kind of value, reads as the
    // fallback. A number stored as text is that number, and a number read as text is its digits.
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
};

}  // namespace vorl
