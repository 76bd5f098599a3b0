#pragma once

#include <cstddef>
#include <filesystem>

#include "engine/storage/page_scan.h"

namespace vorl {

/// What the commits of a journal make of the file.
struct Journaled {
    /// Commits whose frames follow a frame that is damaged, which the database drops.
    int droppedCommits = 0;
    /// The pages that those commits would have written, for what they held.
    FileImage dropped;
};

/// Lays the commits of a journal over the file's pages, as the database would read them: frames up
/// to the last whole commit whose checksums hold. Reads the journal a frame at a time.
Journaled ApplyJournal(FileImage& image, const std::filesystem::path& journal);

/// Finds the commits that a damaged frame of a journal would drop, without changing anything.
Journaled DroppedCommits(const std::filesystem::path& journal);

/// The size of the pages of a journal whose header holds, or 0.
std::size_t JournalPageSize(const std::filesystem::path& journal);

/// Whether the database can undo what a rollback journal records: its header holds, and so does
/// its first page's checksum. The database deletes one that it cannot apply.
bool RollbackJournalApplies(const std::filesystem::path& journal);

}  // namespace vorl
