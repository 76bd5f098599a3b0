#pragma once

#include "bake/source.h"
#include "engine/resources/baked_formats.h"

namespace vorl {

/// Reads a JSON object whose values are all strings. A repeated key is an error.
TextTable ReadTextTable(const Source& source);

}  // namespace vorl
