/*
 * Describes the real machine to the game and finds its folders on a Linux system. RealDevice
 * gathers clock, time zone, language and browser into a Device and leaves its folders empty;
 * FindAssetsDir and DefaultDataDir answer those separately. Both throw when they find no place, so
 * a caller gets a usable path or an exception.
 */
#include "engine/host/machine.h"

#include <array>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include <SDL2/SDL_error.h>
#include <SDL2/SDL_misc.h>
#include <fmt/format.h>

#include "engine/resources/baked_formats.h"

namespace vorl {
namespace {

namespace fs = std::filesystem;

constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kLanguages{{
    {"de", "German"},
    {"es", "Spanish"},
    {"fr", "French"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"pt", "Portuguese"},
    {"ru", "Russian"},
    {"zh", "Chinese"},
}};

/// Empty when it is not set.
std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string_view UserLocale() {
    // The first variable that is set and not empty wins, so LC_ALL outranks LANG.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const std::string_view locale = Environment(name); !locale.empty()) return locale;
    }
    return {};
}

int UtcOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The offset includes summer time and is stored as a number, so a Device keeps the one from
    // when it was made.
    return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

void OpenInBrowser(const std::string& url) {
    if (!IsWebAddress(url)) {
        Console::Write(LogLevel::Warning, "not a web address, so not opened: " + url);
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        Console::Alert(fmt::format("cannot open {}: {}", url, SDL_GetError()));
    }
}

}  // namespace

Device RealDevice() {
    Device device;
    device.utcNow = [] {
        return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    device.utcOffset = UtcOffset();
    device.systemLanguage = LanguageOfLocale(UserLocale());
    device.openUrl = OpenInBrowser;
    return device;
}

fs::path FindAssetsDir(std::string_view game) {
    // The link names the running program, so the working directory does not matter. A program at
    // /usr/bin/x gives the prefix /usr.
    const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    for (const fs::path& folder : {prefix / "assets", prefix / "share" / "games" / game}) {
        // The atlas stands for the whole set: a folder without it is passed over.
        if (fs::exists(folder / BakedAtlas::kFile)) return folder;
    }
    throw std::runtime_error("cannot find the game's assets under " + prefix.string());
}

fs::path DefaultDataDir(std::string_view game) {
    // An unset or relative path falls through to the home folder; a relative one would change with
    // the working directory.
    if (const fs::path data = Environment("XDG_DATA_HOME"); data.is_absolute()) return data / game;
    const fs::path home = Environment("HOME");
    if (home.empty()) throw std::runtime_error("there is no home folder: give --data-dir");
    return home / ".local" / "share" / game;
}

std::string LanguageOfLocale(std::string_view locale) {
    // Cuts at the first separator, so "pt_BR.UTF-8" gives "pt" and the list "de:en" gives "de".
    // Without a separator the whole text is compared.
    const std::string_view wanted = locale.substr(0, locale.find_first_of("_-.@:"));
    for (const auto& [code, name] : kLanguages) {
        if (code == wanted) return std::string(name);
    }
    return "English";
}

bool IsWebAddress(std::string_view url) {
    // As unsigned values, the bytes of non-ASCII letters lie above the blank; as signed ones they
    // could be negative and count as control characters.
    return (url.starts_with("http://") || url.starts_with("https://")) &&
           std::ranges::none_of(url, [](unsigned char c) { return c <= ' '; });
}

bool MayHaveGraphicsCard(const fs::path& devices) {
    if (const char* software = std::getenv("LIBGL_ALWAYS_SOFTWARE")) {
        if (!std::string_view(software).empty() && std::string_view(software) != "0") return false;
    }
    // Mesa's drivers reach a card through the nodes in dri/, the other vendor's through its own.
    // A folder that cannot be read may hold a card.
    std::error_code unread;
    const fs::path dri = devices / "dri";
    // A missing dri folder leaves `unread` clear, so the search goes on to the other node. A
    // folder that denies access sets it, and the answer is true.
    return (fs::exists(dri, unread) && !fs::is_empty(dri, unread)) || unread ||
           fs::exists(devices / "nvidiactl", unread);
}

}  // namespace vorl
