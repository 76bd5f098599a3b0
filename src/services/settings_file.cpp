/*
 * Reads a JSON object from the data folder and offers its members one at a time to the caller's
 * function. Trouble found on the way is thrown as `JsonError`, and a single handler turns it into
 * one warning and a false result.
 */
#include "services/settings_file.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/resources/files.h"
#include "framework/json/json_parser.h"
#include "framework/json/json_serializer.h"
#include "framework/json/json_strict.h"

namespace vorl {
namespace {

/// Some editors start a file with it.
constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

JsonValue ReadJson(const std::filesystem::path& file, std::vector<std::string>& repeatedKeys) {
    const auto bytes = ReadBytes(file);
    if (!bytes) throw JsonError("it cannot be read");
    std::string text(bytes->begin(), bytes->end());
    // Taken off before the strict check, so that the check and the parser both see text that
    // begins with the JSON itself.
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    CheckStrictJson(text);
    return JSONParser::Parse(text, repeatedKeys);
}

}  // namespace

std::string QuotedKey(std::string_view key) {
    return JSONSerializer::Serialize({std::string(key)});
}

bool ReadSettingsFile(
    const std::filesystem::path& dataDir, std::string_view fileName,
    const std::function<bool(const std::string& key, const JsonValue& value)>& accept,
    std::vector<std::string>* repeated) {
    const auto file = dataDir / fileName;
    // A missing file is an ordinary case and gives no warning. With an error code `exists` does
    // not throw, and a failed look-up counts as no file.
    if (std::error_code ignored; dataDir.empty() || !exists(file, ignored)) return false;
    try {
        std::vector<std::string> repeatedKeys;
        const JsonValue root = ReadJson(file, repeatedKeys);
        const auto* members = root.As<JsonObject>();
        if (!members) throw JsonError("it is not a JSON object");
        for (const auto& [key, value] : *members) {
            // The first refusal ends the reading, but earlier members have already been handed
            // over: a caller that stores values as they come holds some of them when the result is
            // false.
            if (!accept(key, value))
                throw JsonError(QuotedKey(key) + " is unknown or has a bad value");
        }
        // Reached only once every member is accepted; on false, `repeated` keeps what it held.
        if (repeated) *repeated = std::move(repeatedKeys);
        return true;
    } catch (const JsonError& error) {
        Console::Refuse(
            fmt::format("{} is malformed: {}. Using the defaults.", file.string(), error.what()));
        return false;
    }
}

}  // namespace vorl
