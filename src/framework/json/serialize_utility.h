#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/custom_debug.h"
#include "framework/json/json.h"

namespace vorl {

/// Which fields a search sees.
enum class BindingFlags { Public, NonPublic, All };

/// A described field of `T` or of one of its bases, picked at run time.
template <class T>
struct DeepField {
    std::string_view name;
    bool serialized = true;
    std::function<JsonValue(const T& object)> read;
    /// A value of another kind leaves the field as it is.
    std::function<void(T& object, const JsonValue& value)> write;
};

/// One field's value as JSON text.
struct SerializedField {
    std::string field;
    std::string jsonValue;

    /// Does nothing without an object, or to one that has no such field.
    template <Described T>
    void ApplyValue(T* obj) const;

    bool operator==(const SerializedField&) const = default;
};

/// Reads and compares described fields by name. A class's own fields come before its base's.
class SerializeUtility {
public:
    template <Described T>
    static std::optional<DeepField<T>> GetDeepField(std::string_view name,
                                                    BindingFlags flags = BindingFlags::All) {
        for (auto& field : AllFields<T>(flags)) {
            if (field.name == name) return field;
        }
        return std::nullopt;
    }

    /// Without those marked `NotSerialized`.
    template <Described T>
    static std::vector<DeepField<T>> GetDeepFields(BindingFlags flags = BindingFlags::All) {
        auto fields = AllFields<T>(flags);
        std::erase_if(fields, [](const DeepField<T>& field) { return !field.serialized; });
        return fields;
    }

    /// The values of the fields that carry `Marker`. Throws when two of them share a name.
    template <class Marker, Described T>
    static JsonObject FindFields(const T& object) {
        JsonObject found;
        ForEachField(object, [&found]<class Info>(const Info& field, const auto& held) {
            if constexpr (Info::template kHas<Marker> && !Info::template kHas<NotSerialized>) {
                if (Member(found, field.name)) {
                    throw std::logic_error("two fields are named " + std::string(field.name));
                }
                found.emplace_back(std::string(field.name), ToJson(held));
            }
        });
        return found;
    }

    /// What to apply to `first` to make the marked fields that both have equal those of `second`.
    template <class Marker, Described First, Described Second>
    static std::vector<SerializedField> DiffFields(const First& first, const Second& second) {
        const JsonObject before = FindFields<Marker>(first);
        std::vector<SerializedField> differences;
        for (const auto& [name, value] : FindFields<Marker>(second)) {
            const JsonValue* old = Member(before, name);
            const std::string text = JSONSerializer::Serialize(value);
            if (!old || JSONSerializer::Serialize(*old) == text) continue;
            CustomDebug::LogFormat("{} : {}", name, text);
            differences.push_back({name, text});
        }
        return differences;
    }

private:
    static const JsonValue* Member(const JsonObject& members, std::string_view name) {
        for (const auto& member : members) {
            if (member.key == name) return &member.value;
        }
        return nullptr;
    }

    template <class T>
    static std::vector<DeepField<T>> AllFields(BindingFlags flags) {
        std::vector<DeepField<T>> fields;
        const auto add = [&]<class Info>(const Info& info) {
            const auto own =
                Info::template kHas<NonPublic> ? BindingFlags::NonPublic : BindingFlags::Public;
            if (flags != BindingFlags::All && flags != own) return;
            const auto read = [info](const T& object) { return ToJson(object.*info.member); };
            const auto write = [info](T& object, const JsonValue& value) {
                if (auto held = FromJson<typename Info::Type>(value)) object.*info.member = *held;
            };
            fields.push_back({info.name, !Info::template kHas<NotSerialized>, read, write});
        };
        std::apply([&add](const auto&... info) { (add(info), ...); }, Description<T>::Fields());
        return fields;
    }
};

template <Described T>
void SerializedField::ApplyValue(T* obj) const {
    const auto target = SerializeUtility::GetDeepField<T>(field);
    if (obj && target) target->write(*obj, JSONParser::Parse(jsonValue));
}

}  // namespace vorl
