/*
 * Declares a writer whose single entry point creates a short-lived instance that collects the text
 * in one buffer.
 */
#pragma once

#include <string>
#include <string_view>

#include "framework/json/json_value.h"

namespace vorl {

/// Writes plain ASCII without white space.
class JSONSerializer {
public:
    static std::string Serialize(const JsonValue& value);

private:
    void SerializeValue(const JsonValue& value);

    void Write(std::monostate /*nothing*/) { builder_ += "null"; }
    void Write(bool flag) { builder_ += flag ? "true" : "false"; }
    void Write(const JsonNumber& number) { builder_ += number.word; }
    void Write(const std::string& text);
    void Write(const JsonArray& elements);
    void Write(const JsonObject& members);
    // Overload resolution prefers the exact overloads above, which leaves DateTime, AnimationCurve
    // and Keyframe to this one.
    template <class Converted>
    void Write(const Converted& value);

    std::string builder_;
};

}  // namespace vorl
