#pragma once

#include <filesystem>
#include <optional>

#include "engine/storage/database.h"
#include "engine/storage/found_rows.h"

namespace vorl {

/// Reads every row of a damaged preferences file that can still be read, with the commits of its
/// journal: through the tree of the table, however many pages its header claims, and then from
/// each page on its own, so that rows under a damaged branch or root, or after a damaged first
/// page, are found too.
/// Each row is found once; the damage is left for the caller to name.
FoundRows SalvageRows(const std::filesystem::path& file);

/// The row at the statement's columns from `first` on, read as the game writes them, whatever a
/// schema made by hand calls them: the first column that holds a text or a blob is the key, the
/// next its value. Nothing for a row without a key.
std::optional<StoredRow> GameRow(const Statement& statement, int first, std::int64_t order);

/// Whether the journal beside a file, laid over it, leaves the file's rows as a save's commits
/// would: of the file's page size, and keeping most of its keys.
bool JournalBelongs(const std::filesystem::path& file, const std::filesystem::path& journal);

}  // namespace vorl
