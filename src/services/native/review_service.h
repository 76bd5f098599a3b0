#pragma once

#include <functional>
#include <string>

namespace vorl {

/// The platform's in-app review, which decides for itself whether the player sees anything.
class ReviewService {
public:
    struct Result {
        /// The error's name; empty on success.
        std::string error;
        /// From a request: what the flow is launched with.
        std::string ticket;
    };
    using Completion = std::function<void(Result)>;

    virtual ~ReviewService() = default;

    virtual void RequestReviewFlow(Completion completion) = 0;
    virtual void LaunchReviewFlow(const std::string& ticket, Completion completion) = 0;
};

}  // namespace vorl
