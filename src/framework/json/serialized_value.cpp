/*
 * Moves values between std::any and typed storage in two ways. SerializedValue maps a C++ type to
 * a kind, and that kind selects the one field that reads and writes go through.
 * JSONSerializedValue instead looks up a codec by type name in a registry kept through PerGame,
 * writing its text before a save and rebuilding the value after a load.
 */
#include "framework/json/serialized_value.h"

#include <map>

#include "engine/core/per_game.h"

namespace vorl {
namespace {

/// Calls `visit` with the field that the parameter's kind selects, if there is one.
template <class Parameter, class Visitor>
void VisitField(Parameter& parameter, Visitor visit) {
    switch (parameter.parameterType) {
        case SerializedType::Boolean: return visit(parameter.boolValue);
        case SerializedType::Integer: return visit(parameter.intValue);
        case SerializedType::Float: return visit(parameter.floatValue);
        case SerializedType::String: return visit(parameter.stringValue);
        case SerializedType::ObjectReference: return visit(parameter.objectValue);
        case SerializedType::Vector2: return visit(parameter.vector2Value);
        case SerializedType::Vector3: return visit(parameter.vector3Value);
        default: return;
    }
}

}  // namespace

// The kind is set from the value's own type first, so the cast in setValue then matches. An empty
// std::any has type void and is refused with std::invalid_argument.
SerializedValue::SerializedValue(const std::any& value, std::string name)
    : SerializedValue(value.type(), std::move(name)) {
    setValue(value);
}

SerializedValue::SerializedValue(const std::type_info& pType, std::string name)
    : parameterName(std::move(name)) {
    SetParameterType(pType);
}

void SerializedValue::SetParameterType(std::type_index pType) {
    static const std::map<std::type_index, SerializedType> kTypeDict{
        {typeid(bool), SerializedType::Boolean},
        {typeid(int), SerializedType::Integer},
        {typeid(float), SerializedType::Float},
        {typeid(std::string), SerializedType::String},
        {typeid(ObjectReference), SerializedType::ObjectReference},
        {typeid(Vec2), SerializedType::Vector2},
        {typeid(Vec3), SerializedType::Vector3},
        {typeid(Enum), SerializedType::Integer}};
    const auto found = kTypeDict.find(pType);
    if (found == kTypeDict.end()) {
        // Thrown before parameterType is assigned, so the old kind stays. The message needs
        // parameterName, which the constructors set first.
        throw std::invalid_argument("parameter \"" + parameterName + "\" cannot be of that type");
    }
    parameterType = found->second;
}

std::any SerializedValue::value() const {
    std::any result;
    VisitField(*this, [&](const auto& field) { result = field; });
    return result;
}

void SerializedValue::setValue(const std::any& value) {
    // any_cast wants the exact type: a double does not go into a Float parameter but throws,
    // leaving the field unchanged.
    VisitField(*this, [&]<class T>(T& field) { field = std::any_cast<T>(value); });
}

struct JSONSerializedValue::Registry {
    Registry() { Add<bool, int, std::int64_t, float, double, std::string>(); }

    template <class... Types>
    void Add() {
        (codecs.emplace(FullTypeName(typeid(Types)), CodecFor<Types>()), ...);
    }

    // An unknown name gets the JsonValue codec, so its content is kept as a generic tree and not
    // lost.
    Codec Find(const std::string& name) const {
        const auto found = codecs.find(name);
        return found == codecs.end() ? CodecFor<JsonValue>() : found->second;
    }

    std::map<std::string, Codec> codecs;
};

void JSONSerializedValue::Register(const std::string& name, Codec codec) {
    // emplace keeps the first codec of a name, so registering again, as each templated setValue
    // does, changes nothing.
    PerGame<Registry>().codecs.emplace(name, codec);
}

void JSONSerializedValue::OnBeforeSerialize() {
    if (!value_.has_value()) return;
    const std::string ownType = FullTypeName(value_.type());
    // A type assigned through value() must be registered by now: the fallback codec casts to
    // JsonValue and would throw std::bad_any_cast for anything else.
    json = PerGame<Registry>().Find(ownType).write(value_);
    // A value of a type that is not known here keeps the name that it came with.
    if (value_.type() != typeid(JsonValue)) type = ownType;
}

void JSONSerializedValue::OnAfterDeserialize() {
    // Without text the current value stays. The type name must be loaded before this runs, since
    // it picks the codec.
    if (!json.empty()) value_ = PerGame<Registry>().Find(type).read(json);
}

}  // namespace vorl
