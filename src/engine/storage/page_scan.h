#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/storage/preference_value.h"

namespace vorl {

using FileImage = std::vector<unsigned char>;

/// One row of a key and a value, as the file holds it.
struct StoredRow {
    std::string key;
    /// False for a key stored as a blob.
    bool textKey = true;
    /// Nothing for a NULL.
    std::optional<PreferenceValue> value;
    /// Later rows were written later.
    std::int64_t order = 0;
};

/// The size of the pages of a file: the one at which most of its pages read as pages of a tree,
/// its header's own where none reads better, or else the game's.
std::size_t PageSizeOf(const FileImage& image);

/// What the pages of a file hold, read one by one without the trees above them.
struct PageScan {
    /// The cells of every table leaf, but those of the schema and of free pages.
    std::vector<StoredRow> rows;
    /// The keys that the pages of the index hold.
    std::set<std::string> indexed;
    /// False when pages or cells that cannot be read may have held keys that neither `rows` nor
    /// `indexed` names: damage to both the table and its index, or to pages of neither known.
    bool whole = true;
};

/// `tableRoot` and `indexRoot` are the pages where the table and the index of its keys start, 0
/// for none.
PageScan ScanPages(const FileImage& image, std::uint32_t tableRoot, std::uint32_t indexRoot);

/// The rows of table leaves among `pages`, a run of whole pages of a file of that page size.
std::vector<StoredRow> LeafRows(const FileImage& pages, std::size_t pageSize);

}  // namespace vorl
