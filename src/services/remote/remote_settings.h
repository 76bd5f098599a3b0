#pragma once

#include <string>
#include <string_view>

namespace vorl {

/// The service behind the game's tunable numbers. Each call answers the value that it holds for the
/// key, else the fallback.
class RemoteSettings {
public:
    virtual ~RemoteSettings() = default;

    virtual int GetInt(std::string_view key, int fallback) = 0;
    virtual float GetFloat(std::string_view key, float fallback) = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback) = 0;
};

}  // namespace vorl
