/*
 * Holds the file name of the notification icon in a shared settings object and describes that
 * field by name through Fields.
 */
#pragma once

#include <string>

#include "framework/core/scriptable_singleton.h"

namespace vorl {

struct NativeNotificationSettings : ScriptableSingleton<NativeNotificationSettings> {
    static const std::string& IconFileName() { return Instance()->iconFileName; }

    std::string iconFileName;

    static constexpr auto Fields() {
        return std::tuple{Field("iconFileName", &NativeNotificationSettings::iconFileName)};
    }
};

}  // namespace vorl
