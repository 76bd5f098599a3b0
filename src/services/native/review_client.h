#pragma once

#include <string>

#include "framework/core/singleton_behaviour.h"

namespace vorl {

/// Runs the platform's in-app review. The caller learns nothing of the outcome.
class ReviewClient : public SingletonBehaviour<ReviewClient> {
public:
    void StartRequestReview();

private:
    Routine RequestReview();

    std::string reviewInfo_;
};

}  // namespace vorl
