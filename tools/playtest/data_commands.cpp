#include <fstream>
#include <iomanip>
#include <sstream>

#include <fmt/format.h>

#include "engine/storage/preferences.h"
#include "framework/core/string_ext.h"
#include "playtest/command.h"

namespace vorl {
namespace {

constexpr std::string_view kUnset = "(unset)";

/// A preference of whatever kind, as text. Only its own kind does not read as the fallback.
std::string ReadPreference(const std::string& key) {
    if (!Preferences::HasKey(key)) return std::string(kUnset);
    if (Preferences::GetInt(key, 0) == Preferences::GetInt(key, 1)) {
        return fmt::to_string(Preferences::GetInt(key));
    }
    if (Preferences::GetFloat(key, 0) == Preferences::GetFloat(key, 1)) {
        return fmt::to_string(Preferences::GetFloat(key));
    }
    return Preferences::GetString(key);
}

void Set(Playtest& /*game*/, const Arguments& arguments) {
    const std::string value = arguments.Rest(1);
    if (const auto number = ParseNumber<int>(value)) {
        Preferences::SetInt(arguments[0], *number);
    } else {
        Preferences::SetString(arguments[0], value);
    }
}

void Get(Playtest& game, const Arguments& arguments) {
    game.out() << ReadPreference(arguments[0]) << '\n';
}

void Expect(Playtest& /*game*/, const Arguments& arguments) {
    const std::string value = ReadPreference(arguments[0]);
    if (value != arguments.Rest(1)) throw PlaytestError(fmt::format("it is '{}'", value));
}

std::string Quoted(const std::string& text) {
    std::ostringstream quoted;
    quoted << std::quoted(text);
    return quoted.str();
}

/// Adds a member at the end of a JSON file's object, where it overrides any of the same key.
void AddMember(const std::filesystem::path& file, const Arguments& arguments) {
    std::string value = arguments.Rest(1);
    if (value != "true" && value != "false" && !ParseNumber<double>(value)) value = Quoted(value);

    std::string text;
    std::getline(std::ifstream(file), text, '\0');
    text = text.substr(0, text.rfind('}'));
    const bool first = text.find(':') == std::string::npos;
    std::ofstream stream(file);
    stream << (first ? "{" : text + ",\n") << Quoted(arguments[0]) << ": " << value << "}\n";
    if (!stream.flush()) throw PlaytestError("cannot write " + file.string());
}

void Setting(Playtest& game, const Arguments& arguments) {
    AddMember(game.dataDir() / "settings.json", arguments);
}

void Remote(Playtest& game, const Arguments& arguments) {
    AddMember(game.dataDir() / "remote.json", arguments);
}

}  // namespace

Commands DataCommands() {
    return {
        {"set KEY VALUE...", "Write a preference: an int when it reads as one", Set},
        {"get KEY", "Print a preference", Get},
        {"expect KEY VALUE...", "Check a preference; an absent one is (unset)", Expect},
        {"setting KEY VALUE...", "Write to settings.json, which the first frame reads", Setting},
        {"remote KEY VALUE...", "Write to remote.json, likewise", Remote},
    };
}

}  // namespace vorl
