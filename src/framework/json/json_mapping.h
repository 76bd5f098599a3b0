#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <type_traits>

#include "framework/core/fields.h"
#include "framework/core/guid.h"
#include "framework/json/json_converters.h"
#include "framework/json/json_value.h"

namespace vorl {

struct JsonOptions {
    /// Writes an enumeration's member by its name, where `EnumNames` gives one.
    bool serializeEnumAsString = false;
};

/// From a typed value: numbers, texts, enumerations, identifiers, the converters' types, optionals,
/// lists, maps, and classes that describe their fields.
template <class T>
JsonValue ToJson(const T& value, JsonOptions options = {});

/// Nothing when the value is of another kind; a field for which that is so keeps its default.
/// Throws `JsonError` for a name that is no member of its enumeration, and for a bad identifier.
template <class T>
std::optional<T> FromJson(const JsonValue& value);

namespace detail {

template <class T, class... Others>
concept OneOf = (std::same_as<T, Others> || ...);
template <class T>
concept JsonHeld = OneOf<T, bool, std::string, DateTime, AnimationCurve, Keyframe>;
template <class T>
concept JsonOptional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept JsonMap = requires {
    typename T::mapped_type;
};
template <class T>
concept JsonList = requires(const T& list) {
    list.begin();
};
/// A described class that brings its fields up to date before they are written, and itself after
/// they are read.
template <class T>
concept SerializationListener = requires(T value) {
    value.OnBeforeSerialize();
    value.OnAfterDeserialize();
};
template <class FieldInfo>
inline constexpr bool kInJson = !std::remove_cvref_t<FieldInfo>::template kHas<NonPublic>;

template <class Key>
std::string KeyText(const Key& key) {
    const JsonValue value = ToJson(key, {.serializeEnumAsString = true});
    const auto* number = value.As<JsonNumber>();
    return number ? number->word : std::get<std::string>(value.data);
}

template <class Key>
std::optional<Key> KeyFromText(const std::string& text) {
    if constexpr (std::is_arithmetic_v<Key> || std::is_enum_v<Key>) {
        if (ParseNumber<double>(text)) return FromJson<Key>({JsonNumber{text}});
    }
    return FromJson<Key>({text});
}

template <class T>
JsonValue FieldsToJson(const T& value, JsonOptions options) {
    JsonObject members;
    ForEachField(value, [&](const auto& field, const auto& held) {
        if constexpr (kInJson<decltype(field)>) {
            JsonValue member = ToJson(held, options);
            if (!member.isNull()) members.emplace_back(std::string(field.name), std::move(member));
        }
    });
    return {std::move(members)};
}

template <class T>
JsonValue StructureToJson(const T& value, JsonOptions options) {
    if constexpr (SerializationListener<T>) {
        T prepared = value;
        prepared.OnBeforeSerialize();
        return FieldsToJson(prepared, options);
    } else if constexpr (Described<T>) {
        return FieldsToJson(value, options);
    } else if constexpr (JsonMap<T>) {
        JsonObject members;
        for (const auto& [key, held] : value)
            members.emplace_back(KeyText(key), ToJson(held, options));
        return {std::move(members)};
    } else if constexpr (JsonList<T>) {
        JsonArray elements;
        for (const auto& element : value) elements.push_back(ToJson(element, options));
        return {std::move(elements)};
    } else {
        return {std::string(value.ToString())};
    }
}

/// An entry that is of another kind reads as its type's default.
template <class T>
std::optional<T> StructureFromJson(const JsonValue& value) {
    constexpr bool kList = !Described<T> && !JsonMap<T>;
    const auto* entries = value.As<std::conditional_t<kList, JsonArray, JsonObject>>();
    if (!entries) return std::nullopt;

    T result{};
    if constexpr (Described<T>) {
        ForEachField(result, [&]<class Held>(const auto& field, Held& held) {
            if constexpr (kInJson<decltype(field)>) {
                const JsonValue* member = value.Find(field.name);
                if (auto read = member ? FromJson<Held>(*member) : std::nullopt)
                    held = *std::move(read);
            }
        });
        if constexpr (SerializationListener<T>) result.OnAfterDeserialize();
    } else if constexpr (JsonMap<T>) {
        using Mapped = typename T::mapped_type;
        for (const auto& [text, member] : *entries) {
            const auto key = KeyFromText<typename T::key_type>(text);
            if (!key) return std::nullopt;
            result[*key] = FromJson<Mapped>(member).value_or(Mapped{});
        }
    } else {
        using Element = typename T::value_type;
        for (const JsonValue& entry : *entries) {
            result.push_back(FromJson<Element>(entry).value_or(Element{}));
        }
    }
    return result;
}

/// The types that are written as a text, which must then make sense.
template <class T>
std::optional<T> FromJsonText(const JsonValue& value) {
    const auto* text = value.As<std::string>();
    if (!text) return std::nullopt;
    if constexpr (std::is_enum_v<T>) {
        if (const auto member = MemberNamed<T>(*text)) return member;
    } else if constexpr (std::same_as<T, Guid>) {
        if (auto guid = Guid::Parse(*text)) return guid;
    } else {
        return text->size() == 1 ? std::optional(text->front()) : std::nullopt;
    }
    throw JsonError('"' + *text + "\" is not a value that can stand there");
}

}  // namespace detail

template <class T>
JsonValue ToJson(const T& value, JsonOptions options) {
    if constexpr (std::same_as<T, JsonValue>) {
        return value;
    } else if constexpr (detail::JsonHeld<T>) {
        return {value};
    } else if constexpr (std::same_as<T, char>) {
        return {std::string(1, value)};
    } else if constexpr (std::is_arithmetic_v<T>) {
        return {JsonNumber::From(value)};
    } else if constexpr (std::is_enum_v<T>) {
        const auto name = options.serializeEnumAsString ? NameOf(value) : std::nullopt;
        return name ? JsonValue{std::string(*name)} : ToJson(static_cast<int>(value));
    } else if constexpr (std::convertible_to<T, std::string_view>) {
        return {std::string(value)};
    } else if constexpr (detail::JsonOptional<T>) {
        return value ? ToJson(*value, options) : JsonValue{};
    } else {
        return detail::StructureToJson(value, options);
    }
}

template <class T>
std::optional<T> FromJson(const JsonValue& value) {
    if (value.isNull()) return std::nullopt;
    [[maybe_unused]] const auto* number = value.As<JsonNumber>();

    if constexpr (std::same_as<T, JsonValue>) {
        return value;
    } else if constexpr (detail::JsonHeld<T>) {
        if (const T* held = value.As<T>()) return *held;
        const auto* converter = JSONCustomConverter::For(typeid(T));
        return converter ? FromJson<T>(converter->Deserialize(value)) : std::nullopt;
    } else if constexpr (detail::OneOf<T, char, Guid>) {
        return detail::FromJsonText<T>(value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return number ? std::optional(number->As<T>()) : std::nullopt;
    } else if constexpr (std::is_enum_v<T>) {
        return number ? static_cast<T>(number->As<int>()) : detail::FromJsonText<T>(value);
    } else if constexpr (detail::JsonOptional<T>) {
        T held = FromJson<typename T::value_type>(value);
        return held ? std::optional<T>(std::in_place, std::move(held)) : std::nullopt;
    } else {
        return detail::StructureFromJson<T>(value);
    }
}

}  // namespace vorl
