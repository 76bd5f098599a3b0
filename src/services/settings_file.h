#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vorl {

struct JsonValue;

/// A key as JSON writes it, in double quotes, so that a message shows every character of it.
std::string QuotedKey(std::string_view key);

/// Hands each member of the JSON object in a file of the data folder to `accept`, which answers
/// false for one that it cannot use. False when there is no such file; also, with a warning that
/// names the file, when anything in it is wrong, such as text that is not strictly JSON. Of a key
/// written more than once, `accept` sees the last value; `repeated`, if given, gets those keys.
bool ReadSettingsFile(
    const std::filesystem::path& dataDir, std::string_view fileName,
    const std::function<bool(const std::string& key, const JsonValue& value)>& accept,
    std::vector<std::string>* repeated = nullptr);

}  // namespace vorl
