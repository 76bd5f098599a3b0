#pragma once

#include <functional>
#include <string>

namespace vorl {

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

/// The small things that the game asks of the phone.
class NativePlatform {
public:
    using IdentifierCallback = std::function<void(const std::string& advertisingId,
                                                  bool trackingEnabled, const std::string& error)>;
    struct Hardware {
        std::string uniqueIdentifier;
        int processorMHz = 0;
        int processorCount = 0;
        int memoryMB = 0;
    };

    virtual ~NativePlatform() = default;

    virtual void RequestAdvertisingIdentifier(IdentifierCallback completion) = 0;
    virtual NetworkReachability reachability() const = 0;
    /// Hands an http or https address to the browser, and refuses any other.
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual Hardware hardware() const = 0;
};

}  // namespace vorl
