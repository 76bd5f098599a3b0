#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/json/json_mapping.h"
#include "framework/json/json_parser.h"
#include "framework/json/json_serializer.h"

namespace vorl {

/// Between JSON text and typed values. A class takes part by describing its fields: see
/// `Description`.
class Json {
public:
    /// Nothing for an empty or broken text, or one of another kind. Throws `JsonError`.
    template <class T = JsonValue>
    static std::optional<T> Deserialize(std::string_view json) {
        return FromJson<T>(JSONParser::Parse(json));
    }

    template <class T>
    static std::string Serialize(const T& value, JsonOptions options = {}) {
        return JSONSerializer::Serialize(ToJson(value, options));
    }
};

class JsonConvert {
public:
    template <class T = JsonValue>
    static std::optional<T> DeserializeObject(std::string_view json) {
        return Json::Deserialize<T>(json);
    }

    template <class T>
    static std::string SerializeObject(const T& value) {
        return Json::Serialize(value);
    }
};

}  // namespace vorl
