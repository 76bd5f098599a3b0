#pragma once

#include <any>
#include <string>
#include <typeindex>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "framework/core/type_name.h"
#include "framework/json/json.h"

namespace vorl {

enum class SerializedType {
    Boolean = 1,
    Integer,
    Float,
    String,
    ObjectReference,
    Vector2,
    Vector3,
    Vector4,
    Rect,
    AnimationCurve,
    Bounds,
    Gradient,
    Quaternion,
    Generic
};

/// A named parameter of one of the first seven `SerializedType`s, kept in the field of that type.
/// Naming any other C++ type throws `std::invalid_argument`.
struct SerializedValue {
    using ObjectReference = Handle<Tracked>;
    /// As a type, it stands for an enumeration that is kept as its integer.
    struct Enum {};

    SerializedValue() = default;
    SerializedValue(const std::any& value, std::string name);
    SerializedValue(const std::type_info& pType, std::string name);

    bool boolValue = false;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    ObjectReference objectValue;
    Vec2 vector2Value{0};
    Vec3 vector3Value{0};
    SerializedType parameterType{};
    std::string parameterName;

    void SetParameterType(std::type_index pType);

    /// Empty for a kind that has no field.
    std::any value() const;
    /// Throws `std::bad_any_cast` for a value of another kind.
    void setValue(const std::any& value);
};

/// A value of any type that JSON can hold, stored as its text and the name of its type.
class JSONSerializedValue {
public:
    std::string json;
    std::string type;

    static constexpr auto Fields() {
        return std::tuple{Field("json", &JSONSerializedValue::json),
                          Field("type", &JSONSerializedValue::type)};
    }

    /// Lets a stored `T` load as one before any has been set. Booleans, numbers and texts need no
    /// registering; a type that is not known loads as a `JsonValue`.
    template <class T>
    static void RegisterType() {
        Register(FullTypeName(typeid(T)), CodecFor<T>());
    }

    const std::any& value() const { return value_; }
    /// Changes made through this are written by the next save.
    std::any& value() { return value_; }

    template <class T>
    void setValue(T value) {
        RegisterType<T>();
        type = FullTypeName(typeid(T));
        value_ = std::move(value);
        OnBeforeSerialize();
    }
    void setValue(const char* text) { setValue(std::string(text)); }
    void setValue(std::nullptr_t) { *this = {}; }

    // `Json` calls these two.
    void OnBeforeSerialize();
    void OnAfterDeserialize();

private:
    struct Codec {
        std::string (*write)(const std::any& value);
        std::any (*read)(std::string_view json);
    };
    struct Registry;

    template <class T>
    static Codec CodecFor() {
        return {[](const std::any& value) {
                    return JsonConvert::SerializeObject(std::any_cast<const T&>(value));
                },
                [](std::string_view text) {
                    const auto value = JsonConvert::DeserializeObject<T>(text);
                    return value ? std::any(*value) : std::any();
                }};
    }
    static void Register(const std::string& name, Codec codec);

    std::any value_;
};

}  // namespace vorl
