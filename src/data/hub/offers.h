#pragma once

#include <cstdint>
#include <optional>

#include "data/saved.h"
#include "engine/core/event.h"

namespace vorl {

/// Timed bundles of coins and spins: one global offer, the same for everyone, and this device's
/// endless cycle of local offers. The global one comes first.
class Offers {
public:
    // The kinds of offer.
    static constexpr int kNoOffer = -1;
    static constexpr int kGlobalOffer = 0;
    static constexpr int kLocalOffer = 1;

    struct Offer {
        int kind = kNoOffer;
        /// In UTC seconds. It is also what tells one offer from another.
        std::int64_t start = 0;
        int length = 0;
        int coins = 0;
        int spins = 0;
    };

    /// Raised once for each offer that is ended, when the next is already scheduled.
    static inline Event<> SpecialOfferDisabled;

    /// The kind that runs. Asking moves the cycle on from a local offer that has expired.
    int specialOfferAvailable();
    // Of the local offer while it runs, else of the global one.
    int specialOfferCoins() { return CurrentOffer().coins; }
    int specialOfferSpins() { return CurrentOffer().spins; }
    float specialOfferTimeRest();

    /// Counts up for ever.
    int localOfferIndex() const { return Saved::kLocalOfferIndex.Get(); }
    void setLocalOfferIndex(int index) { Saved::kLocalOfferIndex.Set(index); }
    /// Which of the distinct local offers that is.
    int offerIndex() const;

    /// Schedules the present local offer, or the next, counting its delay from now.
    void ResetLocalOffer(bool incrementIndex);
    /// Ends the offer of that kind. One that has not started is never ended, so a late or repeated
    /// call is harmless.
    void DisableSpecialOffer(int offerType);

    // For a countdown, which must stay with its own offer even when another has begun.

    std::optional<Offer> RunningOffer();
    /// In whole seconds, from 0 to its length.
    static float TimeLeft(const Offer& offer);
    /// Does nothing for one that has been ended. One that the clock has been moved back before,
    /// and the global one once its window is over, are only taken off the screens.
    void EndOffer(const Offer& offer);

private:
    friend class Purchases;
    friend class Reminders;

    Offer GlobalOffer() const;
    Offer LocalOffer() const;
    Offer CurrentOffer();
    /// The local offer that a screen can be showing: the one that has started, else `expired_`.
    std::optional<Offer> ShownLocalOffer() const;

    /// A local offer that the cycle has moved on from, though the screens have not been told.
    std::optional<Offer> expired_;
};

}  // namespace vorl
