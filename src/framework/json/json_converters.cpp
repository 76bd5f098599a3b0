#include "framework/json/json_converters.h"

#include <array>

namespace vorl {
namespace {

template <class Key>
const JSONCustomConverter* FindConverter(Key key) {
    static const JSONDateTimeConverter dateTime;
    static const JSONAnimationCurveConverter curve;
    static const JSONKeyFrameConverter keyFrame;
    const std::array<const JSONCustomConverter*, 3> converters{&dateTime, &curve, &keyFrame};
    for (const auto* converter : converters) {
        if (converter->IsCanBeDeserialized(key)) return converter;
    }
    return nullptr;
}

template <class Number>
Number NumberUnder(const JsonValue& object, std::string_view key) {
    const auto* number = object.FindAs<JsonNumber>(key);
    return number ? number->As<Number>() : 0;
}

}  // namespace

const JSONCustomConverter* JSONCustomConverter::For(std::type_index type) {
    return FindConverter(type);
}

const JSONCustomConverter* JSONCustomConverter::For(std::string_view typeName) {
    return FindConverter(typeName);
}

JsonValue JSONDateTimeConverter::Serialize(const JsonValue& value) const {
    return {JsonObject{{"__type", {std::string("DateTime")}},
                       {"iso", {std::get<DateTime>(value.data).ToIso()}}}};
}

JsonValue JSONDateTimeConverter::Deserialize(const JsonValue& object) const {
    const auto* iso = object.FindAs<std::string>("iso");
    const auto instant = iso ? DateTime::FromIso(*iso) : std::nullopt;
    return instant ? JsonValue{*instant} : JsonValue{};
}

JsonValue JSONAnimationCurveConverter::Serialize(const JsonValue& value) const {
    JsonArray keys;
    for (const Keyframe& key : std::get<AnimationCurve>(value.data).keys) keys.push_back({key});
    return {JsonObject{{"__type", {std::string("AnimationCurve")}}, {"keys", {keys}}}};
}

JsonValue JSONAnimationCurveConverter::Deserialize(const JsonValue& object) const {
    const auto* keys = object.FindAs<JsonArray>("keys");
    if (!keys) return {};
    AnimationCurve curve;
    for (const JsonValue& entry : *keys) {
        const JsonValue key = JSONKeyFrameConverter().Deserialize(entry);
        if (key.isNull()) return {};
        curve.AddKey(std::get<Keyframe>(key.data));
    }
    return {curve};
}

JsonValue JSONKeyFrameConverter::Serialize(const JsonValue& value) const {
    const auto& key = std::get<Keyframe>(value.data);
    return {JsonObject{{"inTangent", {JsonNumber::From(key.inTangent)}},
                       {"outTangent", {JsonNumber::From(key.outTangent)}},
                       {"tangentMode", {JsonNumber::From(key.tangentMode)}},
                       {"time", {JsonNumber::From(key.time)}},
                       {"value", {JsonNumber::From(key.value)}}}};
}

JsonValue JSONKeyFrameConverter::Deserialize(const JsonValue& object) const {
    if (!object.As<JsonObject>()) return {};
    return {Keyframe{.time = NumberUnder<float>(object, "time"),
                     .value = NumberUnder<float>(object, "value"),
                     .inTangent = NumberUnder<float>(object, "inTangent"),
                     .outTangent = NumberUnder<float>(object, "outTangent"),
                     .tangentMode = NumberUnder<int>(object, "tangentMode")}};
}

}  // namespace vorl
