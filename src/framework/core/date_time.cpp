/*
 * Converts between millisecond instants and UTC text in whole seconds.
 */
#include "framework/core/date_time.h"

#include <ctime>

#include <fmt/format.h>

namespace vorl {

std::optional<DateTime> DateTime::FromIso(std::string_view text) {
    std::tm parts{};
    // `strptime` ignores trailing text, which the comparison with `ToIso` below then rejects.
    if (!strptime(std::string(text).c_str(), "%Y-%m-%dT%H:%M:%SZ", &parts)) return std::nullopt;
    const DateTime instant = FromSeconds(timegm(&parts));
    // The C library would let 30 February pass.
    if (instant.ToIso() != text) return std::nullopt;
    return instant;
}

std::string DateTime::ToIso() const {
    // Rounds down, where division alone rounds towards zero: -1500 gives -1 - 1 = -2, and -2000
    // gives -2.
    const std::time_t seconds = milliseconds / 1000 - (milliseconds % 1000 < 0 ? 1 : 0);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", parts.tm_year + 1900,
                       parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
}

}  // namespace vorl
