#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "playtest/playtest.h"

namespace vorl {

/// The scripts of the tour of every screen and popup, each from a fresh install.
inline const std::filesystem::path kTourScripts = "tests/screens/tour";

/// Plays a tour script in `language` on `screen` ("WxH", or "WxH+banner" with ads shown), and calls
/// `look` at each stop that it names with `look NAME`. Besides playtest's commands a script may say
/// `show THING`, for what no button leads to.
void WalkTour(const std::filesystem::path& script, const std::string& language,
              const std::string& screen,
              const std::function<void(Playtest&, const std::string&)>& look);

/// The size in pixels of a screen named as `WalkTour` takes it.
Vec2 TourScreenSize(const std::string& screen);

}  // namespace vorl
