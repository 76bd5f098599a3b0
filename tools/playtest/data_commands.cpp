/*
 * Commands that read, write or check stored data: preferences, two JSON files in the data
 * directory, scheduled reminders and the tunable keys. The table at the end ties each usage text
 * to its handler. `Get` and `Expect` share one way of reading a preference as text, and `Setting`
 * and `Remote` share one way of changing a file. A check that fails throws a `PlaytestError`.
 */
#include <cstdint>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "data/data_manager.h"
#include "data/r_settings.h"
#include "data/time_manager.h"
#include "engine/resources/files.h"
#include "engine/storage/preferences.h"
#include "framework/core/string_ext.h"
#include "framework/json/json.h"
#include "playtest/command.h"

namespace vorl {
namespace {

constexpr std::string_view kUnset = "(unset)";

/// A preference of whatever kind, as text. Only its own kind does not read as the fallback.
std::string ReadPreference(const std::string& key) {
    // Must come first: an absent key would read as the fallback in every kind and look like a
    // text.
    if (!Preferences::HasKey(key)) return std::string(kUnset);
    // Asks twice with different fallbacks. A stored 7 answers 7 both times, while a text answers 0
    // and then 1 and is passed on to the next kind.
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
    // Compares as text, so "(unset)" is how a script checks that a key is absent.
    if (value != arguments.Rest(1)) throw PlaytestError(fmt::format("it is '{}'", value));
}

JsonValue ToJsonValue(const std::string& word) {
    if (word == "true" || word == "false") return {word == "true"};
    // The number is handed over as the word itself, not as the parsed double.
    if (ParseNumber<double>(word)) return {JsonNumber{word}};
    return {word};
}

/// Changes one member of a JSON file's object, and keeps the others.
void SetMember(const std::filesystem::path& file, const Arguments& arguments) {
    JsonObject members;
    // With no file to read, the object starts empty and the file is created with this one member.
    // A file that holds something other than an object is left as it was.
    if (const auto bytes = ReadBytes(file)) {
        const JsonValue old = JSONParser::Parse(std::string(bytes->begin(), bytes->end()));
        if (!old.As<JsonObject>()) throw PlaytestError(file.string() + " is malformed");
        members = *old.As<JsonObject>();
    }
    // Removes every member of that name before the new one is added at the end, so the key occurs
    // once.
    std::erase_if(members, [&](const auto& member) { return member.key == arguments[0]; });
    members.emplace_back(arguments[0], ToJsonValue(arguments.Rest(1)));
    const std::string text = JSONSerializer::Serialize({members});
    WriteBytes(file, Bytes(text.begin(), text.end()));
}

void Setting(Playtest& game, const Arguments& arguments) {
    SetMember(game.dataDir() / "settings.json", arguments);
}

void Remote(Playtest& game, const Arguments& arguments) {
    SetMember(game.dataDir() / "remote.json", arguments);
}

/// Fails unless a notification of that tag falls due, at most so many seconds from now.
void ExpectReminder(Playtest& game, const Arguments& arguments) {
    game.Begin();
    const std::int64_t now = TimeManager::Instance()->CurrentTime();
    std::vector<std::int64_t> due;
    for (const Reminders::Reminder& reminder : dm().scheduledReminders()) {
        if (reminder.tag == arguments[0]) {
            // Seconds left from now: handed over at 1000 to fire after 600, it has 500 left at
            // 1100.
            due.push_back(reminder.handedAt + reminder.fireAfterSec - now);
        }
    }
    if (due.empty()) throw PlaytestError("there is none");
    // Exactly one reminder may carry the tag, and it must still lie ahead; one that is due this
    // very second fails too. The message lists all the times found.
    if (due.size() > 1 || due[0] <= 0 || due[0] > arguments.Seconds(1)) {
        throw PlaytestError(fmt::format("it falls due in {} s", fmt::join(due, " s, ")));
    }
}

void Tunables(Playtest& game, const Arguments& /*arguments*/) {
    for (const std::string& key : RSettings::Tunables()) {
        // One line per key, split by tabs: the key, what it takes, then its edge values, however
        // many there are.
        game.out() << key << '\t' << RSettings::Takes(key);
        for (const std::string& edge : RSettings::Edges(key)) game.out() << '\t' << edge;
        game.out() << '\n';
    }
}

}  // namespace

Commands DataCommands() {
    // `Command::Takes` reads the usage texts, so their blanks, brackets and closing dots decide
    // which calls are accepted: "expect-reminder TAG S" takes exactly two words.
    return {
        {"set KEY VALUE...", "Write a preference: an int when it reads as one", Set},
        {"get KEY", "Print a preference", Get},
        {"expect KEY VALUE...", "Check a preference; an absent one is (unset)", Expect},
        {"setting KEY VALUE...", "Write to settings.json, which the first frame reads", Setting},
        {"remote KEY VALUE...", "Write to remote.json, likewise", Remote},
        {"expect-reminder TAG S", "Check that the notification falls due within S seconds",
         ExpectReminder},
        {"tunables", "Print each key of remote.json, what it takes, and values at its edges",
         Tunables},
    };
}

}  // namespace vorl
