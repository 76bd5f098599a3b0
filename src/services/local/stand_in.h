#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/handle.h"

namespace vorl {

/// The base of the local services. Like the real ones they answer on a later frame, and never once
/// they are gone.
class StandIn : public Tracked {
protected:
    ~StandIn() = default;

    /// No sooner than the next frame in which the game runs.
    void Later(std::function<void()> answer, float seconds = 0) const {
        Post(lifeline(), std::move(answer), seconds);
    }

    /// A callback for a card, which holds the answer back until the game runs again.
    template <class Answer>
    auto AfterCard(Answer answer) const {
        return [sender = lifeline(), answer](auto... results) {
            Post(
                sender, [answer, results...] { answer(results...); }, 0);
        };
    }

private:
    static void Post(std::weak_ptr<const void> sender, std::function<void()> answer, float seconds);
};

}  // namespace vorl
