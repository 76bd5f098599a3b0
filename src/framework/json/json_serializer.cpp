/*
 * Builds compact JSON text by walking a value tree and appending to one string. SerializeValue
 * picks the Write overload for the type that the variant holds, and arrays and objects call
 * SerializeValue again for their contents, so recursion follows the nesting.
 */
#include "framework/json/json_serializer.h"

#include <fmt/format.h>

#include "engine/core/utf8.h"
#include "framework/json/json_converters.h"

namespace vorl {
namespace {

// The two strings run in parallel: a newline stands at index 4 here, and index 4 of the letters is
// 'n'.
constexpr std::u32string_view kEscaped = U"\"\\\b\f\n\r\t";
constexpr std::string_view kEscapeLetters = "\"\\bfnrt";

std::string Escape(char32_t character) {
    if (const auto escape = kEscaped.find(character); escape != std::u32string_view::npos) {
        return {'\\', kEscapeLetters[escape]};
    }
    if (character >= ' ' && character <= '~') return {static_cast<char>(character)};

    const unsigned code = character;
    if (code < 0x10000) return fmt::format("\\u{:04x}", code);
    return fmt::format("\\u{:04x}\\u{:04x}", 0xd800 + ((code - 0x10000) >> 10),
                       0xdc00 + (code & 0x3ff));
}

}  // namespace

std::string JSONSerializer::Serialize(const JsonValue& value) {
    JSONSerializer serializer;
    serializer.SerializeValue(value);
    return std::move(serializer.builder_);
}

template <class Converted>
void JSONSerializer::Write(const Converted& value) {
    // The converter's result is serialized in turn, so it must not hold a Converted again, or this
    // would never end.
    SerializeValue(JSONCustomConverter::For(typeid(Converted))->Serialize({value}));
}

void JSONSerializer::SerializeValue(const JsonValue& value) {
    std::visit([this](const auto& held) { Write(held); }, value.data);
}

void JSONSerializer::Write(const std::string& text) {
    builder_ += '"';
    for (const char32_t character : DecodeUtf8(text)) builder_ += Escape(character);
    builder_ += '"';
}

void JSONSerializer::Write(const JsonArray& elements) {
    builder_ += '[';
    for (const JsonValue& element : elements) {
        // Comparing addresses finds the first element, so the loop variable must stay a reference.
        if (&element != elements.data()) builder_ += ',';
        SerializeValue(element);
    }
    builder_ += ']';
}

void JSONSerializer::Write(const JsonObject& members) {
    builder_ += '{';
    for (const auto& member : members) {
        if (&member != members.data()) builder_ += ',';
        Write(member.key);
        builder_ += ':';
        SerializeValue(member.value);
    }
    builder_ += '}';
}

}  // namespace vorl
