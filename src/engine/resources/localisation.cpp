/*
 * Keeps one language's text table at a time and answers lookups from it, though AllTexts may read
 * another table for a single call. The state is per game: it starts out as the first language, and
 * SetLanguage replaces code and table together before it raises the event.
 */
#include "engine/resources/localisation.h"

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/per_game.h"
#include "engine/resources/baked_formats.h"
#include "engine/resources/resources.h"

namespace vorl {
namespace {

constexpr std::string_view kFirstLanguage = "en";

// A missing file passes silently here and a damaged one is reported, yet both give nothing, so
// callers cannot tell them apart.
std::optional<TextTable> LoadTable(std::string_view code) {
    try {
        const auto bytes = Resources::ReadFile(fmt::format("text/{}.bin", code));
        if (!bytes) return std::nullopt;
        return DecodeTextTable(*bytes);
    } catch (const std::runtime_error& error) {
        Console::Report(fmt::format("Damaged text table {}: {}", code, error.what()));
        return std::nullopt;
    }
}

struct CurrentLanguage {
    std::string code{kFirstLanguage};
    // Where even this table cannot be read, the game goes on with an empty one.
    TextTable table = LoadTable(kFirstLanguage).value_or(TextTable{});
};

}  // namespace

const std::string& Localisation::language() {
    return PerGame<CurrentLanguage>().code;
}

bool Localisation::SetLanguage(std::string_view code) {
    // Loaded before anything is replaced, so that a failure leaves the current language as it was.
    auto table = LoadTable(code);
    if (!table) return false;
    PerGame<CurrentLanguage>() = {std::string(code), std::move(*table)};
    // Last, so that listeners already find the new table.
    changed.Raise();
    return true;
}

bool Localisation::HasKey(std::string_view key) {
    return PerGame<CurrentLanguage>().table.contains(key);
}

std::string Localisation::AllTexts(std::string_view code) {
    const CurrentLanguage& current = PerGame<CurrentLanguage>();
    const std::optional<TextTable> other =
        code.empty() || code == current.code ? std::nullopt : LoadTable(code);
    std::string all;
    for (const auto& [key, text] : other ? *other : current.table) all += text;
    return all;
}

std::string Localisation::GetText(std::string_view key) {
    const TextTable& table = PerGame<CurrentLanguage>().table;
    if (const auto found = table.find(key); found != table.end()) return found->second;
    Console::Report(fmt::format("Missing text: {}", key));
    return {};
}

}  // namespace vorl
