#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorl {

/// Cells as `grid[column][row]`, with one spare column and one spare row that stay empty.
using CsvGrid = std::vector<std::vector<std::optional<std::string>>>;

/// The dialect of the text tables: a row ends at a line feed, `""` is a quote and `","` a comma.
class CSVReader {
public:
    /// A row that holds this anywhere is dropped.
    static constexpr std::string_view COMMENT_KEY = "[@comment]";

    static CsvGrid SplitCsvGrid(std::string_view csvText);
    /// Empty rows and carriage returns stay.
    static std::vector<std::string> SplitCsvGridByRows(std::string_view csvText);
    /// A comma after a quote does not separate, nor does one at the row's end.
    static std::vector<std::string> SplitCsvLine(std::string_view line);

    /// Escapes a text so that it reads back from a row's last field.
    static std::string GetJsonStringWithCsvFormat(std::string_view json);

    // These two escape nothing, and throw when the file cannot be written.
    static void SaveCSV(const std::vector<std::pair<std::string, std::string>>& keysData,
                        const std::string& path);
    /// For authoring: appends to a table in "Assets/Resources/Texts" under the working folder.
    static void SaveLineToCSV(std::string_view key, std::string_view value,
                              std::string_view fileName);

    static void DebugOutputGrid(const CsvGrid& grid);
};

}  // namespace vorl
