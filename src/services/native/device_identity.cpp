/*
 * Splits the application's identifier into company and game, rates the hardware, and picks between
 * a production and a development identifier. The bundle names and device facts are read from the
 * current Services at each call, so the services must be set up first.
 */
#include "services/native/device_identity.h"

#include <optional>

#include "data/data_manager.h"
#include "services/native/native_platform.h"
#include "services/services.h"

namespace vorl {
namespace {

constexpr int kCapableClass = 6;
constexpr int kCapableMHz = 1400;
constexpr int kCapableMemoryMB = 1000;
constexpr int kCapableProcessors = 4;

// In "com.maker.game" the dots stand at 3 and 9, so the answer is 9. A leading dot or a lone dot
// gives nothing.
std::optional<std::size_t> SecondDot(const std::string& id) {
    const auto first = id.find('.');
    if (first == 0 || first == std::string::npos) return std::nullopt;
    const auto second = id.find('.', first + 1);
    return second == std::string::npos ? std::nullopt : std::optional(second);
}

}  // namespace

const std::string& BundlePrefix::BundleID() {
    return Services::current().settings.applicationId;
}

std::string BundlePrefix::BundleCompanyID() {
    return BundleID().substr(0, SecondDot(BundleID()).value_or(0));
}

std::string BundlePrefix::BundleAppID() {
    const auto dot = SecondDot(BundleID());
    // Everything after the second dot belongs to the game, so "com.maker.game.lite" gives
    // "game.lite".
    return dot ? BundleID().substr(*dot + 1) : "";
}

std::string DeviceInfo::UUID() {
    return Services::current().platform->hardware().uniqueIdentifier;
}

int DeviceInfo::CurrentClass() {
    const auto hardware = Services::current().platform->hardware();
    // All three must hold: 3000 MHz and 8 processors with only 512 MB still give 0.
    const bool capable = hardware.processorMHz >= kCapableMHz &&
                         hardware.memoryMB >= kCapableMemoryMB &&
                         hardware.processorCount >= kCapableProcessors;
    return capable ? kCapableClass : 0;
}

const std::string& CrossPlatformID::value() const {
    const bool development = activeIdType == ActiveIdType::Development ||
                             (activeIdType == ActiveIdType::Automatically && IsDebugTarget());
    // An empty development identifier falls back to the production one. The result refers to a
    // member, so it must not outlive this object.
    return development && !devAndroid.empty() ? devAndroid : android;
}

bool CrossPlatformID::IsDebugTarget() {
    return DataManager::debugBuild;
}

}  // namespace vorl
