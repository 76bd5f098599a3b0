#pragma once

#include <cstdint>
#include <string_view>
#include <typeindex>

#include "framework/json/json_value.h"

namespace vorl {

/// Writes a value type as an object, and reads it back.
class JSONCustomConverter {
public:
    /// The registered converter for a type, or for a "__type" tag; null when there is none.
    static const JSONCustomConverter* For(std::type_index type);
    static const JSONCustomConverter* For(std::string_view typeName);

    JSONCustomConverter(std::string_view typeName, std::type_index type)
        : typeName_(typeName), type_(type) {}
    virtual ~JSONCustomConverter() = default;

    bool IsCanBeDeserialized(std::string_view typeName) const { return typeName == typeName_; }
    bool IsCanBeDeserialized(std::type_index type) const { return type == type_; }

    /// `value` must hold the converter's type.
    virtual JsonValue Serialize(const JsonValue& value) const = 0;
    /// Nothing when the object lacks what the type needs.
    virtual JsonValue Deserialize(const JsonValue& object) const = 0;

private:
    std::string_view typeName_;
    std::type_index type_;
};

class JSONDateTimeConverter final : public JSONCustomConverter {
public:
    /// 1970-01-01, in units of 100 ns since the year 1.
    static constexpr std::int64_t EPOX_TICKS = 621'355'968'000'000'000;

    JSONDateTimeConverter() : JSONCustomConverter("DateTime", typeid(DateTime)) {}
    JsonValue Serialize(const JsonValue& value) const override;
    JsonValue Deserialize(const JsonValue& object) const override;
};

class JSONAnimationCurveConverter final : public JSONCustomConverter {
public:
    JSONAnimationCurveConverter() : JSONCustomConverter("AnimationCurve", typeid(AnimationCurve)) {}
    JsonValue Serialize(const JsonValue& value) const override;
    JsonValue Deserialize(const JsonValue& object) const override;
};

/// Writes no tag, so a key frame reads back as one only where one is asked for.
class JSONKeyFrameConverter final : public JSONCustomConverter {
public:
    JSONKeyFrameConverter() : JSONCustomConverter("Keyframe", typeid(Keyframe)) {}
    JsonValue Serialize(const JsonValue& value) const override;
    JsonValue Deserialize(const JsonValue& object) const override;
};

}  // namespace vorl
