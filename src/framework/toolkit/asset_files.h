#pragma once

#include <optional>
#include <string>

#include "engine/render/mesh.h"

// The toolkit's assets are JSON resources whose members are named as their classes' fields, and
// asset_files.cpp holds the `Load` of each class. docs/toolkit.md shows the forms.

namespace vorl {

/// The mesh is named after its path. Nothing when the file is missing or damaged.
std::optional<Mesh> ReadMeshFile(const std::string& path);

}  // namespace vorl
