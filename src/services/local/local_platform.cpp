/*
 * Answers the identifier and review requests through Later, so a caller gets its reply on a later
 * frame and never inside its own call. Opening an address and reading the hardware answer at once.
 */
#include "services/local/local_platform.h"

#include <algorithm>

#include "engine/device/device.h"
#include "framework/core/guid.h"

namespace vorl {

void LocalPlatform::RequestAdvertisingIdentifier(IdentifierCallback completion) {
    // With tracking reported as off, IDFA's callback drops this identifier and raises no change.
    Later([completion = std::move(completion)] { completion(Guid().ToString(), false, ""); });
}

bool LocalPlatform::OpenUrl(const std::string& url) {
    const bool web = url.starts_with("https://") || url.starts_with("http://");
    if (!web || std::ranges::any_of(url, [](unsigned char c) { return c <= ' '; })) {
        Console::Refuse("Not a web address, so not opened: " + url);
        return false;
    }
    Device::current().openUrl(url);
    return true;
}

NativePlatform::Hardware LocalPlatform::hardware() const {
    // These figures pass each threshold of DeviceInfo::CurrentClass (2000 against 1400 MHz, 4096
    // against 1000 MB, 4 against 4 processors), so the class is 6.
    return {.uniqueIdentifier = "local-device",
            .processorMHz = 2000,
            .processorCount = 4,
            .memoryMB = 4096};
}

void LocalReview::RequestReviewFlow(Completion completion) {
    Later([completion = std::move(completion)] { completion({.error = "", .ticket = "local"}); });
}

void LocalReview::LaunchReviewFlow(const std::string& /*ticket*/, Completion completion) {
    Later([completion = std::move(completion)] { completion({}); });
}

}  // namespace vorl
