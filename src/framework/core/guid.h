#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorl {

/// A globally unique identifier.
class Guid {
public:
    /// Drawn from the cosmetic stream, so that it changes nothing in a run.
    static Guid NewGuid();
    /// From 32 hexadecimal digits, bare or grouped as `ToString` groups them.
    static std::optional<Guid> Parse(std::string_view text);

    const std::string& ToString() const { return text_; }

    bool operator==(const Guid&) const = default;

private:
    std::string text_ = "00000000-0000-0000-0000-000000000000";
};

}  // namespace vorl
