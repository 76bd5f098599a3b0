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
    /// The rowids of the table's cells that cannot be read whole, as a damaged chain of overflow
    /// pages leaves them.
    std::set<std::int64_t> unreadable;
    /// False when pages or cells that cannot be read may have held keys that neither `rows` nor
    /// `indexed` names: damage to both the table and its index, or to pages of neither known.
    bool whole = true;
};

/// Where the trees of a file start: the table's and the index of its keys, 0 for none, and every
/// other, whose pages are not read as the game's.
struct TreeRoots {
    std::uint32_t table = 0;
    std::uint32_t index = 0;
    std::vector<std::uint32_t> others;
    /// True for a table without rowids, whose rows lie on pages of an index's kind.
    bool keyed = false;
};

PageScan ScanPages(const FileImage& image, const TreeRoots& roots);

/// The rows of table leaves among `pages`, a run of whole pages of a file of that page size.
std::vector<StoredRow> LeafRows(const FileImage& pages, std::size_t pageSize);

}  // namespace vorl
