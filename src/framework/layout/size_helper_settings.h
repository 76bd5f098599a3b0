/*
 * Holds the design resolution, 640 wide by 1136 high unless changed, and one layout switch as
 * settings that are also listed by name.
 */
#pragma once

#include "framework/core/fields.h"
#include "framework/core/scriptable_singleton.h"

namespace vorl {

struct SizeHelperSettings : ScriptableSingleton<SizeHelperSettings> {
    /// The resolution that screens are designed for, in normalised pixels.
    int baseHeight = 1136;
    int baseWidth = 640;
    bool isLayoutUpdaterUseScreenDimensions = false;

    // The names are plain strings beside the member pointers, so renaming a member leaves its
    // listed name as it was.
    static constexpr auto Fields() {
        return std::tuple{Field("baseHeight", &SizeHelperSettings::baseHeight),
                          Field("baseWidth", &SizeHelperSettings::baseWidth),
                          Field("isLayoutUpdaterUseScreenDimensions",
                                &SizeHelperSettings::isLayoutUpdaterUseScreenDimensions)};
    }
};

}  // namespace vorl
