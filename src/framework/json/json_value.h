#pragma once

#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "framework/animation/animation_curve.h"
#include "framework/core/date_time.h"
#include "framework/core/string_ext.h"

namespace vorl {

/// A bad escape, enumeration name or identifier. A broken structure is no error: it reads as
/// nothing.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A number keeps its text until it is known which type is wanted, so that no digit is lost.
struct JsonNumber {
    /// In the shortest form that reads back the same.
    static JsonNumber From(float number);
    static JsonNumber From(double number);
    static JsonNumber From(std::integral auto number) { return {std::to_string(number)}; }

    /// What it is when no type is asked for: a float, or else an integer.
    bool isFloat() const { return word.find_first_of(".eENI") != std::string::npos; }
    /// 0 when it is not a number of that type.
    template <class Number>
    Number As() const {
        return ParseNumber<Number>(word).value_or(0);
    }

    bool operator==(const JsonNumber&) const = default;

    std::string word;
};

struct JsonMember;
struct JsonValue;
using JsonArray = std::vector<JsonValue>;
/// In the order written.
using JsonObject = std::vector<JsonMember>;

/// Any value: what a text is read into when no type is asked for.
struct JsonValue {
    bool isNull() const { return data.index() == 0; }

    /// Null when it holds something else.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&data);
    }

    /// An object's member; null when there is none, or this is no object.
    const JsonValue* Find(std::string_view key) const;
    template <class T>
    const T* FindAs(std::string_view key) const {
        const JsonValue* member = Find(key);
        return member ? member->As<T>() : nullptr;
    }

    std::variant<std::monostate, bool, JsonNumber, std::string, JsonArray, JsonObject, DateTime,
                 AnimationCurve, Keyframe>
        data;
};

struct JsonMember {
    JsonMember(std::string name, JsonValue content)
        : key(std::move(name)), value(std::move(content)) {}

    std::string key;
    JsonValue value;
};

}  // namespace vorl
