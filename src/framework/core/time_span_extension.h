#pragma once

#include <algorithm>
#include <chrono>
#include <string>

#include <fmt/format.h>

namespace vorl {

/// Spans as a clock shows them: larger units are dropped, not carried. A negative span reads as 0.
/// Nothing of the game includes this header: only its test does.
class TimeSpanExtension {
public:
    using Span = std::chrono::seconds;

    static std::string ToHHMMSS(Span span) {
        return fmt::format("{:02}:{:02}:{:02}", Part(span, 3600, 24), Part(span, 60, 60),
                           Part(span, 1, 60));
    }
    static std::string ToHHMM(Span span) { return ToHHMMSS(span).substr(0, 5); }
    static std::string ToMMSS(Span span) { return ToHHMMSS(span).substr(3); }

private:
    static Span::rep Part(Span span, int unitSeconds, int unitsInNext) {
        return std::max(span, Span::zero()).count() / unitSeconds % unitsInNext;
    }
};

}  // namespace vorl
