/*
 * Runs the review as a routine in two steps, first asking for a ticket and then launching the flow
 * with it. Both steps share one optional slot that the service's callback fills and the routine
 * polls once per frame; an error in the first step ends the routine.
 */
#include "services/native/review_client.h"

#include <memory>
#include <optional>

#include "engine/core/console.h"
#include "framework/core/log.h"
#include "services/native/review_service.h"
#include "services/services.h"

namespace vorl {

void ReviewClient::StartRequestReview() {
    Log::Error("xxx StartRequestReview");
    StartRoutine(RequestReview());
}

Routine ReviewClient::RequestReview() {
    // Shared with the service, whose answer may come after this routine has died.
    const auto answer = std::make_shared<std::optional<ReviewService::Result>>();
    const auto keep = [answer](ReviewService::Result result) { *answer = std::move(result); };
    ReviewService& reviewManager = *Services::current().review;

    reviewManager.RequestReviewFlow(keep);
    while (!*answer) co_await NextFrame();
    if (!(*answer)->error.empty()) {
        Console::Alert("xxx equestFlowOperation.Error:" + (*answer)->error);
        co_return;
    }
    reviewInfo_ = (*answer)->ticket;

    // Emptied before the launch, or the second wait would end at once on the first answer. The
    // ticket has been copied out by then.
    answer->reset();
    reviewManager.LaunchReviewFlow(reviewInfo_, keep);
    while (!*answer) co_await NextFrame();
    if (!(*answer)->error.empty()) {
        Console::Alert("xxx launchFlowOperation.Error:" + (*answer)->error);
    }
}

}  // namespace vorl
