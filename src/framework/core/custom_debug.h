/*
 * Sends messages to the console at info, warning or error level. They all pass through `Write`,
 * which drops them when `Enable` is false; that is fixed at compile time, so logging cannot be
 * switched on in a running program.
 */
#pragma once

#include <string_view>

#include <fmt/format.h>

#include "engine/core/console.h"

namespace vorl {

class SceneObject;

/// The framework's debug log. It prints nothing unless the build defines `DEBUG_TARGET`.
class CustomDebug {
public:
    static constexpr std::string_view DEFINE_DEBUG = "DEBUG_TARGET";
#ifdef DEBUG_TARGET
    static constexpr bool Enable = true;
#else
    static constexpr bool Enable = false;
#endif

    static void Log(std::string_view message, const SceneObject* /*context*/ = nullptr) {
        Write(LogLevel::Info, message);
    }
    static void LogWarning(std::string_view message, const SceneObject* /*context*/ = nullptr) {
        Write(LogLevel::Warning, message);
    }
    static void LogError(std::string_view message, const SceneObject* /*context*/ = nullptr) {
        Write(LogLevel::Error, message);
    }
    template <class... Args>
    static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
        // Tested here as well as in `Write`, so that a silent build skips the formatting. The
        // arguments themselves are still evaluated by the caller.
        if (Enable) Log(fmt::format(format, std::forward<Args>(args)...));
    }

private:
    static void Write(LogLevel level, std::string_view message) {
        if (Enable) Console::Write(level, message);
    }
};

}  // namespace vorl
