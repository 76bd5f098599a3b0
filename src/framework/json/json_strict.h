#pragma once

#include <string_view>

namespace vorl {

/// Throws `JsonError` unless the text is exactly one JSON value as the standard writes it: no
/// comments, stray or trailing commas, unknown escapes, leading zeros or text after the value, and
/// strings of UTF-8. The message starts "line L, column C: ", counting characters from 1. Nesting
/// deeper than `JSONParser::kMaxDepth` is refused too, so that the reader sees all of a text that
/// passes.
void CheckStrictJson(std::string_view text);

}  // namespace vorl
