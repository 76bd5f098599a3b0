#pragma once

#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace vorl {

// Attributes of a field. Any empty type can serve as another.

/// JSON neither reads nor writes it.
struct NonPublic {};
struct NotSerialized {};

/// A data member by name, for code that reads or writes fields without knowing their class.
template <class Owner, class T, class... Attributes>
struct FieldInfo {
    using Type = T;
    template <class Attribute>
    static constexpr bool kHas = (std::is_same_v<Attribute, Attributes> || ...);

    std::string_view name;
    T Owner::*member;
};

template <class... Attributes, class Owner, class T>
constexpr FieldInfo<Owner, T, Attributes...> Field(std::string_view name, T Owner::*member) {
    return {name, member};
}

/// A class describes itself with a tuple of its fields, those of its base last:
///
///     static constexpr auto Fields() {
///         return std::tuple_cat(std::tuple{Field("width", &Tile::width),
///                                          Field<NonPublic>("age", &Tile::age_)},
///                               Base::Fields());
///     }
///
/// For a class that cannot be changed, specialise this with the same function.
template <class T>
struct Description {};

template <class T>
requires requires {
    T::Fields();
}
struct Description<T> {
    static constexpr auto Fields() { return T::Fields(); }
};

template <class T>
concept Described = requires {
    Description<std::remove_const_t<T>>::Fields();
};

/// Calls `visit(fieldInfo, value)` for each field, in the order described.
template <Described T, class Visitor>
void ForEachField(T& object, Visitor visit) {
    std::apply([&](const auto&... field) { (visit(field, object.*field.member), ...); },
               Description<std::remove_const_t<T>>::Fields());
}

/// Specialise it to name an enumeration's members:
///
///     static constexpr std::array kMembers{std::pair{Side::Left, "Left"}, ...};
template <class Enum>
struct EnumNames {};

template <class Enum>
std::optional<std::string_view> NameOf(Enum value) {
    if constexpr (requires { EnumNames<Enum>::kMembers; }) {
        for (const auto& [member, name] : EnumNames<Enum>::kMembers) {
            if (member == value) return name;
        }
    }
    return std::nullopt;
}

template <class Enum>
std::optional<Enum> MemberNamed(std::string_view wanted) {
    if constexpr (requires { EnumNames<Enum>::kMembers; }) {
        for (const auto& [member, name] : EnumNames<Enum>::kMembers) {
            if (name == wanted) return member;
        }
    }
    return std::nullopt;
}

}  // namespace vorl
