#pragma once

#include <optional>
#include <string>

#include "engine/storage/preference_value.h"

namespace vorl {

/// Whether the game can use what a key of the save holds, for the preferences' launch check: a
/// value of another kind takes its key's default, and one out of its range the nearest that fits.
/// Keys that the save format does not name are left as they are.
std::optional<PreferenceValue> CheckSaved(const std::string& key, const PreferenceValue& value);

}  // namespace vorl
