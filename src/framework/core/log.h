#pragma once

#include <string_view>

#include "engine/core/console.h"

namespace vorl {

/// The game's trace. Only `Error`, `Red` and `Green` reach the log.
class Log {
public:
    static void Error(std::string_view text) { Console::Write(LogLevel::Error, text); }
    static void Red(std::string_view text) { Error(text); }
    static void Green(std::string_view text) { Error(text); }

    static void Info(std::string_view /*text*/) {}
    static void Warning(std::string_view /*text*/) {}
    static void Blue(std::string_view /*text*/) {}
    static void Yellow(std::string_view /*text*/) {}
    static void White(std::string_view /*text*/) {}
    static void Magenta(std::string_view /*text*/) {}
    static void Violet(std::string_view /*text*/) {}
    static void Black(std::string_view /*text*/) {}
};

}  // namespace vorl
