#pragma once

#include <string_view>

namespace vorl {

/// Feeds any bytes to one of the game's readers. Refusing them in the reader's documented way is
/// fine; any other exception gets out, as does one for a result that breaks the reader's promise.
using FuzzedReader = void (*)(std::string_view input);

/// By the name of its folder in tests/tools/fuzz/inputs. Throws for an unknown one.
FuzzedReader FindReader(std::string_view name);

}  // namespace vorl
