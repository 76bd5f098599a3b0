#pragma once

#include <optional>
#include <string>

#include "engine/storage/preference_value.h"

namespace vorl {

/// Whether the game can use what a key of the save holds, for the preferences' launch check: a
/// value of another kind takes its key's default, and one out of its range the nearest that fits.
/// Keys that the save format does not name are left as they are.
std::optional<PreferenceValue> CheckSaved(const std::string& key, const PreferenceValue& value);

/// The save format's own spelling of a key that a file spells with other capitals or with NULs at
/// its end; the key itself for one of the clock's enciphered keys; nothing for a key that the save
/// format does not name.
std::optional<std::string> SavedSpelling(const std::string& key);

/// Both, for the preferences' launch check.
PreferenceCheck SavedCheck();

}  // namespace vorl
