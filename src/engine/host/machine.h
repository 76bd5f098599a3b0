#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/device/device.h"

namespace vorl {

// What the real machine has to say. `game` is the name of the game's folders.

/// The real clock, time zone, language and browser, with no folders yet.
Device RealDevice();

/// Beside the program's folder in a build tree, or under `share/games/` once installed. Throws when
/// they are in neither place.
std::filesystem::path FindAssetsDir(std::string_view game);

/// In the user's XDG data folder. Throws when the user has no home.
std::filesystem::path DefaultDataDir(std::string_view game);

/// The English name of the language of a locale such as "de_DE.UTF-8"; "English" when unknown.
std::string LanguageOfLocale(std::string_view locale);

/// Whether it is an http or https address, free of blanks and control characters.
bool IsWebAddress(std::string_view url);

/// False when OpenGL can only draw on the processor: the environment asks it to, or `devices`
/// holds no node through which a driver could reach a graphics card.
bool MayHaveGraphicsCard(const std::filesystem::path& devices = "/dev");

}  // namespace vorl
