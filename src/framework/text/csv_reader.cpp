/*
 * Turns CSV text into a grid of cells, and writes rows of keys and values to files. Reading drops
 * the comment rows, splits each remaining row into fields and puts these into the grid. Quotes are
 * unescaped before a row is split, but escaped commas stay whole until afterwards, because the
 * quote before such a comma is what keeps it from separating. The writers join key and value as
 * given, so a value with quotes or commas has to go through GetJsonStringWithCsvFormat first.
 */
#include "framework/text/csv_reader.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

#include "framework/assets/resource.h"
#include "framework/core/custom_debug.h"
#include "framework/core/string_ext.h"

namespace vorl {
namespace {

constexpr std::string_view kEscapedComma = R"(",")";
constexpr std::string_view kEscapedQuote = R"("")";
constexpr const char* kProjectTexts = "Assets/Resources/Texts";

/// Escaped commas are stepped over whole, or the quotes between two of them would read as a pair.
std::string UnescapeQuotes(std::string_view line) {
    std::string result;
    while (!line.empty()) {
        const std::size_t kept = line.starts_with(kEscapedComma) ? kEscapedComma.size() : 1;
        result += line.substr(0, kept);
        // A doubled quote adds one character to the result but takes two off the line, so ""hi""
        // becomes "hi".
        line.remove_prefix(line.starts_with(kEscapedQuote) ? kEscapedQuote.size() : kept);
    }
    return result;
}

std::string FormatRow(std::string_view key, std::string_view value) {
    return fmt::format("{},{}\n", key, value);
}

void WriteText(const std::filesystem::path& file, std::string_view text, std::ios::openmode mode) {
    std::ofstream stream(file, mode);
    stream << text;
    stream.close();
    // Closing flushes what is still buffered, so a write that fails only then is caught too, as is
    // a file that did not open.
    if (!stream) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

CsvGrid CSVReader::SplitCsvGrid(std::string_view csvText) {
    const auto rows = SplitCsvGridByRows(csvText);
    // Every column is a copy of this one, so all have the same height: two rows of two fields give
    // three columns of three cells. Cells that a shorter row does not reach stay nullopt, whereas
    // an empty field is an empty string.
    const CsvGrid::value_type emptyColumn(rows.size() + 1);
    CsvGrid grid{emptyColumn};
    for (std::size_t row = 0; row < rows.size(); ++row) {
        auto fields = SplitCsvLine(rows[row]);
        grid.resize(std::max(grid.size(), fields.size() + 1), emptyColumn);
        for (std::size_t column = 0; column < fields.size(); ++column) {
            grid[column][row] = std::move(fields[column]);
        }
    }
    return grid;
}

std::vector<std::string> CSVReader::SplitCsvGridByRows(std::string_view csvText) {
    auto rows = Split(csvText, '\n');
    std::erase_if(
        rows, [](const std::string& row) { return row.find(COMMENT_KEY) != std::string::npos; });
    return rows;
}

std::vector<std::string> CSVReader::SplitCsvLine(std::string_view line) {
    const std::string row = UnescapeQuotes(line);
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const bool last = i + 1 == row.size();
        // The row k,a","b splits at its first comma only, into k and a","b, and the second field
        // then becomes a,b.
        const bool separator = row[i] == ',' && (i == 0 || row[i - 1] != '"');
        if (!last && !separator) continue;
        // The row's last character belongs to the field, so the end lies one past it. An empty row
        // never enters the loop and gives no fields.
        const std::size_t end = last ? row.size() : i;
        fields.push_back(ReplaceAll(row.substr(start, end - start), kEscapedComma, ","));
        start = i + 1;
    }
    return fields;
}

std::string CSVReader::GetJsonStringWithCsvFormat(std::string_view json) {
    // Quotes are doubled first; the other way round, the quotes that escape the commas would be
    // doubled as well.
    return ReplaceAll(ReplaceAll(json, "\"", kEscapedQuote), ",", kEscapedComma);
}

void CSVReader::SaveCSV(const std::vector<std::pair<std::string, std::string>>& keysData,
                        const std::string& path) {
    std::string text;
    for (const auto& [key, value] : keysData) text += FormatRow(key, value);
    WriteText(path, text, std::ios::trunc);
}

void CSVReader::SaveLineToCSV(std::string_view key, std::string_view value,
                              std::string_view fileName) {
    const auto file = PathInside(kProjectTexts, fmt::format("{}.csv", fileName));
    if (!file) throw std::invalid_argument(fmt::format("\"{}\" is not a table's name", fileName));
    WriteText(*file, FormatRow(key, value), std::ios::app);
}

void CSVReader::DebugOutputGrid(const CsvGrid& grid) {
    // Both bounds leave out the spare row and column. A row whose first cell is empty is not
    // logged.
    for (std::size_t row = 0; !grid.empty() && row + 1 < grid[0].size(); ++row) {
        if (grid[0][row].value_or("").empty()) continue;
        std::string line;
        for (std::size_t column = 0; column + 1 < grid.size(); ++column) {
            line += grid[column].at(row).value_or("") + ", ";
        }
        CustomDebug::Log(line);
    }
}

}  // namespace vorl
