#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorl {

/// An instant, to the millisecond.
struct DateTime {
    /// Since 1970-01-01 UTC.
    std::int64_t milliseconds = 0;

    static constexpr DateTime FromSeconds(std::int64_t seconds) { return {seconds * 1000}; }
    /// Reads what `ToIso` writes, and nothing else.
    static std::optional<DateTime> FromIso(std::string_view text);
    /// As "2026-12-24T18:30:00Z".
    std::string ToIso() const;

    bool operator==(const DateTime&) const = default;
};

}  // namespace vorl
