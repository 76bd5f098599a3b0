/*
 * Turns floating-point numbers into JSON words and looks up object members by a linear search.
 */
#include "framework/json/json_value.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace vorl {
namespace {

// Keeps the argument's own type: 0.1f gives "0.1", where widening to double first would give more
// digits.
JsonNumber Shortest(std::floating_point auto number) {
    if (std::isnan(number)) return {"NaN"};
    if (std::isinf(number)) return {number < 0 ? "-Infinity" : "Infinity"};
    std::string word = fmt::format("{}", number);
    std::ranges::replace(word, 'e', 'E');
    return {word};
}

}  // namespace

JsonNumber JsonNumber::From(float number) {
    return Shortest(number);
}

JsonNumber JsonNumber::From(double number) {
    return Shortest(number);
}

const JsonValue* JsonValue::Find(std::string_view key) const {
    if (const auto* members = As<JsonObject>()) {
        for (const auto& [name, value] : *members) {
            // The first match wins, and the pointer aims into this value's own storage.
            if (name == key) return &value;
        }
    }
    return nullptr;
}

}  // namespace vorl
