#pragma once

#include <filesystem>

#include "engine/storage/preference_value.h"

namespace vorl {

struct SalvagedRows {
    PreferenceValues values;
    /// Keys that the file's index still names but whose rows could not be read.
    int lost = 0;
};

/// Reads every row of a damaged preferences file that can still be read: the rows on either side
/// of a bad page, and those of a file whose first page is gone, as the game lays its files out.
SalvagedRows SalvageRows(const std::filesystem::path& file);

}  // namespace vorl
