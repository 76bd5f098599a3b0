#pragma once

#include <string>

namespace vorl {

/// Names derived from the application's identifier, such as "com.maker.game".
struct BundlePrefix {
    static const std::string& BundleID();
    /// "com.maker" and "game"; both are empty unless the identifier has two dots and begins with
    /// none.
    static std::string BundleCompanyID();
    static std::string BundleAppID();

    static std::string PrefixBundleID() { return BundleID() + "."; }
    static std::string PrefixLeaderboardID() { return PrefixBundleID() + "gc.lb."; }
    static std::string PrefixAchievementID() { return PrefixBundleID() + "gc.ach."; }
};

struct DeviceInfo {
    static std::string UUID();
    /// 6 for a capable device, else 0.
    static int CurrentClass();
};

enum class ActiveIdType { Production, Development, Automatically };

/// An identifier that differs by platform, and may differ for development.
struct CrossPlatformID {
    ActiveIdType activeIdType = ActiveIdType::Production;
    std::string ios;
    std::string android;
    std::string devIos;
    std::string devAndroid;

    const std::string& value() const;
    static bool IsDebugTarget();
};

}  // namespace vorl
