#pragma once

#include <string_view>

#include "engine/core/console.h"
#include "framework/core/custom_debug.h"

namespace vorl {

/// The game's trace, written as it is. `Error`, `Red` and `Green` are trace whatever their names
/// say: each writes a plain line at the console's trace level, never an "error:" line. A failure
/// goes out through `Console::Report` or `Console::Alert`, a refusal through `Console::Refuse`.
/// The other colours are debug lines, written only where the build defines `DEBUG_TARGET`, as
/// `CustomDebug`'s are.
class Log {
public:
    /// Trace, not a failure: see above.
    static void Error(std::string_view text) { Console::Write(LogLevel::Info, text); }
    static void Red(std::string_view text) { Error(text); }
    static void Green(std::string_view text) { Error(text); }

    static void Info(std::string_view text) { Debug(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Debug(LogLevel::Warning, text); }
    static void Blue(std::string_view text) { Info(text); }
    static void Yellow(std::string_view text) { Info(text); }
    static void White(std::string_view text) { Info(text); }
    static void Magenta(std::string_view text) { Info(text); }
    static void Violet(std::string_view text) { Info(text); }
    static void Black(std::string_view text) { Info(text); }

private:
    static void Debug(LogLevel level, std::string_view text) {
        if (CustomDebug::Enable) Console::Write(level, text);
    }
};

}  // namespace vorl
