#pragma once

#include <cstddef>
#include <vector>

#include "engine/storage/preference_value.h"

namespace vorl {

using FileImage = std::vector<unsigned char>;

/// Lays the commits of a journal over the file's pages, as the database would read them: frames up
/// to the last whole commit whose checksums hold.
void ApplyJournal(FileImage& image, const FileImage& journal);

/// The rows of a key and a value that every leaf page of a table holds, found page by page without
/// the tree above them. A key found with two different values is left out.
PreferenceValues ScanLeafPages(const FileImage& image);

}  // namespace vorl
