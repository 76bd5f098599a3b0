#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vorl {

/// `Info` is the trace of what the game does; `Warning`, something refused or set aside; `Error`,
/// an alert or a fault.
enum class LogLevel { Info, Warning, Error };

/// A line as a log file keeps it: the trace as it is, anything else after its level, so that a
/// failure stands out among the trace.
std::string LogLine(LogLevel level, std::string_view line);

/// The platform log, and the list of the game's own faults.
class Console {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    /// One line of the log. Even at error level it is not a fault.
    static void Write(LogLevel level, std::string_view line);

    /// A failure that the player or the developer must hear of, but that is not a bug: a failed
    /// save, a file that cannot be written. It is logged as an error, and shown on standard error.
    static void Alert(std::string_view line);

    /// Something refused or set aside, such as a value that does not fit, while the game goes on
    /// with what it had. It is logged as a warning, and shown on standard error as an alert is.
    static void Refuse(std::string_view line);

    /// An alert that the player must see even without a terminal, as their progress is at risk.
    /// The window shows it in a message box.
    static void Warn(std::string_view line);

    /// What `Warn` has raised since the last call.
    static std::vector<std::string> TakeWarnings();

    /// A bug: an exception, or a missing text, sprite, glyph or clip. The game goes on, but it
    /// fails a test or a playtest. Each message is raised as an alert once.
    static void Report(std::string_view fault);

    /// The faults reported since the last call.
    static std::vector<std::string> TakeFaults();

    /// Where lines go; without a sink the trace is dropped. With one, alerts are shown on standard
    /// error only if `showAlerts` is set.
    static void setSink(Sink sink, bool showAlerts = false);
};

/// Runs game code so that an exception ends only that code.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Console::Report(std::string("Exception: ") + error.what());
    }
}

}  // namespace vorl
