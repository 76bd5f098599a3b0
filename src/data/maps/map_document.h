#pragma once

#include <filesystem>
#include <optional>

#include "data/maps/stage_info.h"

namespace vorl {

/// The first layer of a map-editor document (an XML tile map); nothing when it has no layer.
/// Throws a `MapError` that names the file.
std::optional<StageInfo> ReadMapDocument(const std::filesystem::path& file);

/// Writes a map as such a document, with "tiles.png" of the folder above as its tile sheet.
void WriteMapDocument(const StageInfo& map, const std::filesystem::path& file);

}  // namespace vorl
