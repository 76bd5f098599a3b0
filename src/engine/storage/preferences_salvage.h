#pragma once

#include <filesystem>

#include "engine/storage/found_rows.h"

namespace vorl {

/// Reads every row of a damaged preferences file that can still be read, with the commits of its
/// journal: through the tree of the table, however many pages its header claims, and then from
/// each page on its own, so that rows under a damaged branch or root, or after a damaged first
/// page, are found too.
/// Each row is found once; the damage is left for the caller to name.
FoundRows SalvageRows(const std::filesystem::path& file);

}  // namespace vorl
