#include "services/local/stand_in.h"

#include "framework/core/singleton.h"

namespace vorl {

/// Owns the answers that are on their way.
class LocalServices : public Singleton<LocalServices> {};

void StandIn::Post(std::weak_ptr<const void> sender, std::function<void()> answer, float seconds) {
    auto* carrier = LocalServices::Instance();
    if (!carrier) return;
    carrier->CallAfter(seconds, [sender = std::move(sender), answer = std::move(answer)] {
        if (!sender.expired()) answer();
    });
}

}  // namespace vorl
