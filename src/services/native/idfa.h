#pragma once

#include <string>

#include "framework/core/singleton_behaviour.h"

namespace vorl {

/// Holds the advertising identifier. It asks again at every return to the game, since the player
/// may have allowed tracking meanwhile.
class IDFA : public SingletonBehaviour<IDFA> {
public:
    static inline Event<const std::string&> OnIDFAChanged;

    void Initialize();
    void FetchIDFA();
    /// The last one received while tracking was allowed.
    const std::string& value() const { return idfa_; }

    void OnApplicationFocus(bool focus);
    void AdvertisingIdentifierCallback(const std::string& advertisingId, bool trackingEnabled,
                                       const std::string& errorMsg);

protected:
    void OnEnable() override;

private:
    std::string idfa_;
};

}  // namespace vorl
