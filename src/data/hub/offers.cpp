/*
 * Decides which timed offer runs, how long it has left and when the next local one begins. The
 * global offer comes from remote settings, while the start and length of the local one are saved.
 * Asking for the available offer can itself schedule the next local one; the expired one is then
 * held in `expired_` until it is ended. Ending an offer marks its start as finished, and this mark
 * keeps it from running again.
 */
#include "data/hub/offers.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "data/data_manager.h"
#include "data/hub/lists.h"
#include "data/time_manager.h"
#include "framework/core/log.h"

namespace vorl {
namespace {

using R = RSettings;

constexpr int kFinished = 2;

std::int64_t Now() {
    return TimeManager::Instance()->CurrentTime();
}

/// Negative before the start.
std::int64_t SecondsSince(std::int64_t start) {
    return Now() - start;
}

bool IsFinished(std::int64_t start) {
    // The mark is filed under the start time, so offers that begin in the same second share it.
    return Saved::kOfferState.Get(start) == kFinished;
}

bool IsRunning(std::int64_t start, int length) {
    // The end is excluded: an offer that starts at 1000 and lasts 3600 seconds runs through 4599
    // and is over at 4600.
    return !IsFinished(start) && SecondsSince(start) >= 0 && SecondsSince(start) < length;
}

}  // namespace

int Offers::specialOfferAvailable() {
    const Offer global = GlobalOffer();
    if (IsRunning(global.start, global.length)) return kGlobalOffer;
    const Offer local = LocalOffer();
    if (IsRunning(local.start, local.length)) return kLocalOffer;

    // A start of 0 means that no local offer has been scheduled, so there is nothing to expire.
    if (local.start > 0 && SecondsSince(local.start) >= 0 && !IsFinished(local.start)) {
        // Kept before the reset, which overwrites the saved start and length.
        expired_ = local;
        ResetLocalOffer(true);
    }
    return kNoOffer;
}

float Offers::specialOfferTimeRest() {
    return TimeLeft(CurrentOffer());
}

std::optional<Offers::Offer> Offers::RunningOffer() {
    if (specialOfferAvailable() == kNoOffer) return std::nullopt;
    return CurrentOffer();
}

float Offers::TimeLeft(const Offer& offer) {
    // Before its start, as when the clock has been moved back, an offer has no time at all.
    const std::int64_t since = SecondsSince(offer.start);
    if (since < 0) return 0;
    return std::max(0.0f, static_cast<float>(offer.length - since));
}

int Offers::offerIndex() const {
    // The count of time limits sets how many local offers there are. With three of them, index 7
    // gives offer 1; a negative index is taken as 0.
    return std::max(localOfferIndex(), 0) %
           static_cast<int>(RemoteEntries(R::LocalOfferTimeLimits).size());
}

void Offers::ResetLocalOffer(bool incrementIndex) {
    // The index moves first, because the delay and the length below are read for the new one.
    setLocalOfferIndex(localOfferIndex() + (incrementIndex ? 1 : 0));
    const int offset = R::GetInt(R::LocalOfferTimeOffsets, localOfferIndex(), true);
    Log::Black(fmt::format("ts: {}, to: {}", Now(), offset));

    // An offer that shared its start with a finished one would stop the cycle for good.
    std::int64_t start = Now() + offset;
    while (IsFinished(start)) ++start;
    Saved::kLocalOfferStart.Set(start);
    Saved::kLocalOfferLength.Set(R::GetInt(R::LocalOfferTimeLimits, offerIndex(), true));
    Log::Black(fmt::format("localOfferTimestamp: {}", start));
    HubOf(*this).RescheduleNotifications();
}

void Offers::DisableSpecialOffer(int offerType) {
    if (const Offer global = GlobalOffer(); offerType == kGlobalOffer) {
        // An early call leaves the global offer unmarked, so it can still run when its time comes.
        if (SecondsSince(global.start) >= 0) EndOffer(global);
    } else if (const auto local = ShownLocalOffer(); local && offerType == kLocalOffer) {
        EndOffer(*local);
    }
}

void Offers::EndOffer(const Offer& offer) {
    // A second call stops here, so the event is not raised twice for one offer.
    if (IsFinished(offer.start)) return;
    // One that the clock has been moved back before only leaves the screens, and so does the global
    // offer at the end of its window, which a clock set back opens again.
    const std::int64_t since = SecondsSince(offer.start);
    if (since >= 0 && (offer.kind != kGlobalOffer || since < offer.length)) {
        Saved::kOfferState.Set(offer.start, kFinished);
        if (offer.kind == kLocalOffer) {
            // The screens are about to be told, so the offer need not be remembered any longer.
            expired_.reset();
            // If the saved start differs, the cycle has already moved on, and another reset would
            // skip the offer that is now scheduled.
            if (offer.start == Saved::kLocalOfferStart.Get()) ResetLocalOffer(true);
        }
    }
    Log::Black("SpecialOfferDisabled");
    // Raised last, so listeners that ask for the available offer already see the new state.
    SpecialOfferDisabled.Raise();
}

Offers::Offer Offers::GlobalOffer() const {
    return {.kind = kGlobalOffer,
            .start = R::GetInt(R::SpecialOfferTimestamp),
            .length = R::GetInt(R::SpecialOfferTimeLimit),
            .coins = R::GetInt(R::SpecialOfferCoins),
            .spins = R::GetInt(R::SpecialOfferSpins)};
}

Offers::Offer Offers::LocalOffer() const {
    return {.kind = kLocalOffer,
            .start = Saved::kLocalOfferStart.Get(),
            .length = Saved::kLocalOfferLength.Get(),
            .coins = R::GetInt(R::LocalOfferCoins, offerIndex(), true),
            .spins = R::GetInt(R::LocalOfferSpins, offerIndex(), true)};
}

Offers::Offer Offers::CurrentOffer() {
    // The global offer also stands in when none runs, so callers that need to know must ask
    // `specialOfferAvailable` or `RunningOffer`.
    return specialOfferAvailable() == kLocalOffer ? LocalOffer() : GlobalOffer();
}

std::optional<Offers::Offer> Offers::ShownLocalOffer() const {
    const Offer local = LocalOffer();
    // A newer local offer that has begun takes precedence over `expired_`. The result is empty
    // when there is neither.
    return local.start > 0 && SecondsSince(local.start) >= 0 ? local : expired_;
}

}  // namespace vorl
