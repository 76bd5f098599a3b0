/*
 * Passes log lines to the sink and collects the faults and warnings that others fetch later.
 * `Alert` and `Refuse` go through `Show`, which may also print to standard error; `Warn` and
 * `Report` build on `Alert` and store the message as well. The lists are kept per game and emptied
 * by the `Take` calls.
 */
#include "engine/core/console.h"

#include <set>
#include <utility>

#include <fmt/format.h>

#include "engine/core/per_game.h"

namespace vorl {
namespace {

struct ConsoleState {
    Console::Sink sink;
    bool showAlerts = true;
    std::set<std::string, std::less<>> reported;
    std::vector<std::string> faults;
    std::vector<std::string> warnings;
};

/// A line that is logged, and shown on standard error unless a sink keeps it.
void Show(LogLevel level, std::string_view line) {
    Console::Write(level, line);
    if (PerGame<ConsoleState>().showAlerts) fmt::print(stderr, "vorl: {}\n", line);
}

}  // namespace

std::string LogLine(LogLevel level, std::string_view line) {
    switch (level) {
        case LogLevel::Info: return std::string(line);
        case LogLevel::Warning: return fmt::format("warning: {}", line);
        case LogLevel::Error: return fmt::format("error: {}", line);
    }
    return std::string(line);
}

void Console::Write(LogLevel level, std::string_view line) {
    if (const Sink& sink = PerGame<ConsoleState>().sink) sink(level, line);
}

void Console::Alert(std::string_view line) {
    Show(LogLevel::Error, line);
}

void Console::Refuse(std::string_view line) {
    Show(LogLevel::Warning, line);
}

void Console::Warn(std::string_view line) {
    Alert(line);
    PerGame<ConsoleState>().warnings.emplace_back(line);
}

std::vector<std::string> Console::TakeWarnings() {
    return std::exchange(PerGame<ConsoleState>().warnings, {});
}

void Console::Report(std::string_view fault) {
    auto& state = PerGame<ConsoleState>();
    // A fault raised every frame is thus listed and shown only once.
    if (!state.reported.emplace(fault).second) return;
    state.faults.emplace_back(fault);
    Alert(fault);
}

std::vector<std::string> Console::TakeFaults() {
    auto& state = PerGame<ConsoleState>();
    // Forgets the messages too, so a fault that happens again after this call is reported anew.
    state.reported.clear();
    return std::exchange(state.faults, {});
}

void Console::setSink(Sink sink, bool showAlerts) {
    auto& state = PerGame<ConsoleState>();
    // Read before the sink is moved away. An empty sink forces alerts on, so that they are not
    // lost.
    state.showAlerts = showAlerts || !sink;
    state.sink = std::move(sink);
}

}  // namespace vorl
