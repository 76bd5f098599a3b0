/*
 * An abstract interface for sending named events, with text or number parameters, to an analytics
 * service; the dependency check hands its status to a callback, so a caller must not expect it on
 * return.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vorl {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

class AnalyticsSdk {
public:
    enum class DependencyStatus { Available, Disabled, Missing, OutOfDate, Other };

    virtual ~AnalyticsSdk() = default;

    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> completion) = 0;
    virtual void LogEvent(std::string_view name,
                          const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace vorl
