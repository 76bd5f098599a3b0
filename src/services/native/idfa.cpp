/*
 * Asks the platform for the advertising identifier at initialisation and whenever the game comes
 * to the foreground. Both ways lead through FetchIDFA to one callback, which decides whether the
 * answer replaces the stored identifier and is announced.
 */
#include "services/native/idfa.h"

#include <fmt/format.h>

#include "engine/device/device.h"
#include "framework/core/log.h"
#include "services/native/native_platform.h"
#include "services/services.h"

namespace vorl {

void IDFA::OnEnable() {
    ListenWhileEnabled(Device::current().foregroundChanged,
                       [this](bool focus) { OnApplicationFocus(focus); });
}

void IDFA::Initialize() {
    Log::White("IDFA: Initialize");
    FetchIDFA();
}

void IDFA::FetchIDFA() {
    Log::White("IDFA: FetchIDFA: RequestAdvertisingIdentifierAsync: prevValue:" + idfa_);
    // The callback holds a plain pointer to this object, which must still exist when the answer
    // arrives.
    Services::current().platform->RequestAdvertisingIdentifier(
        std::bind_front(&IDFA::AdvertisingIdentifierCallback, this));
}

void IDFA::OnApplicationFocus(bool focus) {
    Log::White(fmt::format("IDFA: OnApplicationFocus: {}", focus));
    if (focus) FetchIDFA();
}

void IDFA::AdvertisingIdentifierCallback(const std::string& advertisingId, bool trackingEnabled,
                                         const std::string& errorMsg) {
    Log::White(fmt::format("IDFA: AdvertisingIdentifierCallback: trackingEnabled:{}, value: {}",
                           trackingEnabled, advertisingId));
    // Refused tracking or an error leaves the earlier identifier in place. An unchanged one raises
    // nothing, so repeated fetches do not disturb the listeners.
    if (!trackingEnabled || !errorMsg.empty() || advertisingId == idfa_) return;
    // Stored first, so that a listener calling value() sees the new identifier.
    idfa_ = advertisingId;
    OnIDFAChanged.Raise(idfa_);
}

}  // namespace vorl
