/*
 * Reads maps drawn as text, line by line, into `MapGrid`s. `GridReader` collects header values and
 * raw rows until a blank line, a comment or the end of the text closes the map; only then are the
 * rows measured, checked and turned into tiles through the legend. Headers and legend belong to
 * one map and are reset once it is stored.
 */
#include "data/maps/map_grid.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <utility>

#include <fmt/format.h>

#include "data/maps/level_tile_type.h"
#include "data/maps/map_error.h"
#include "data/maps/map_records.h"

namespace vorl {
namespace {

/// What each character of a map's text stands for.
std::map<char, LevelTileType> Legend() {
    std::map<char, LevelTileType> legend;
    for (const TileKind& kind : TileKinds()) {
        for (const TileForm& form : kind.forms) {
            // `emplace` keeps the first entry, so if two forms share a character the earlier one
            // wins.
            if (form.character != kNoCharacter) legend.emplace(form.character, form.tile);
        }
    }
    return legend;
}

// The records of map_records.cpp hold each side in one byte.
constexpr std::size_t kMaxSide = 255;

std::string_view WithoutIndent(std::string_view text) {
    // The search gives `npos` for a text of spaces only; `min` turns that into the size, and the
    // result is empty.
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

/// Gathers one map after another from the lines of a text.
class GridReader {
public:
    explicit GridReader(std::string_view name) : name_(name) {}

    void ReadLine(std::string_view line) {
        ++line_;
        // Also drops the carriage return of a Windows line ending. For a blank line `npos + 1`
        // wraps to 0, which leaves nothing.
        line = line.substr(0, line.find_last_not_of(" \r") + 1);
        // A comment ends a map just as a blank line does, so the rows of one map are consecutive
        // lines.
        if (line.empty() || WithoutIndent(line).starts_with("//")) return EndMap();
        // Headers count only before the first row. A line with an unknown key is taken as a row.
        if (rows_.empty() && ReadHeader(WithoutIndent(line))) return;
        if (rows_.empty()) grid_.firstLine = line_;
        // Kept with its indentation, because the common indent is known only when the last row is
        // in.
        rows_.emplace_back(line);
    }

    std::vector<MapGrid> Finish() {
        // The last map need not be followed by a blank line.
        EndMap();
        return std::move(grids_);
    }

private:
    [[noreturn]] void Fail(int line, std::string_view what) const {
        throw MapError(fmt::format("{}:{}: {}", name_, line, what));
    }

    std::uint8_t Byte(std::string_view text) const {
        const std::optional<std::uint8_t> value = ParseByte(WithoutIndent(text));
        if (!value) Fail(line_, fmt::format("'{}' is not a number from 0 to 255", text));
        return *value;
    }

    bool ReadHeader(std::string_view line) {
        const std::size_t colon = line.find(": ");
        if (colon == std::string_view::npos) return false;
        const std::string_view key = line.substr(0, colon);
        // Never empty: `ReadLine` has cut trailing spaces, so something else must follow the ": "
        // that was found.
        const std::string_view value = WithoutIndent(line.substr(colon + 1));
        if (key == "title") {
            grid_.title = value;
        } else if (key == "lava") {
            grid_.map.lavaSpeed = Byte(value);
        } else if (key == "tile") {
            // Replaces the character's usual meaning for this map. With `tile: # 12`, the front is
            // `#` and the rest, " 12", reads as 12.
            legend_[value.front()] = static_cast<LevelTileType>(Byte(value.substr(1)));
        } else {
            return false;
        }
        return true;
    }

    void EndMap() {
        // Headers survive blank lines and comments that come before the first row.
        if (rows_.empty()) return;
        std::size_t indent = std::numeric_limits<std::size_t>::max();
        for (const std::string& row : rows_) indent = std::min(indent, row.find_first_not_of(' '));
        const std::size_t width = rows_.front().size() - indent;
        if (width > kMaxSide || rows_.size() > kMaxSide)
            Fail(grid_.firstLine, "a map is at most 255 cells wide and high");

        grid_.map.width = static_cast<int>(width);
        grid_.map.height = static_cast<int>(rows_.size());
        // Tiles are appended, and row 0 of a `StageInfo` is the bottom one, so the last line of
        // text goes first.
        for (int i = grid_.map.height - 1; i >= 0; --i) {
            AddRow(std::string_view(rows_[i]).substr(indent), grid_.firstLine + i);
        }
        grids_.push_back(std::exchange(grid_, {}));
        rows_.clear();
        // Takes back what `tile:` lines have lent, so that the next map starts from the plain
        // legend.
        legend_ = Legend();
    }

    void AddRow(std::string_view row, int line) {
        if (std::ssize(row) != grid_.map.width) {
            Fail(line, fmt::format("this row is {} cells wide, the top row {}", row.size(),
                                   grid_.map.width));
        }
        for (const char character : row) {
            const auto entry = legend_.find(character);
            if (entry == legend_.end()) Fail(line, fmt::format("'{}' is no tile", character));
            grid_.map.tiles.push_back(entry->second);
        }
    }

    // Only a view: the caller's name must outlive the reader.
    std::string_view name_;
    int line_ = 0;
    std::map<char, LevelTileType> legend_ = Legend();
    std::vector<std::string> rows_;
    MapGrid grid_;
    std::vector<MapGrid> grids_;
};

}  // namespace

std::vector<MapGrid> ParseMapGrids(std::string_view text, std::string_view name) {
    GridReader reader(name);
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) reader.ReadLine(line);
    return reader.Finish();
}

StageInfo ParseMapGrid(std::string_view text) {
    std::vector<MapGrid> grids = ParseMapGrids(text, "grid");
    // A text without rows gives 0 maps and fails here too.
    if (grids.size() != 1) throw MapError(fmt::format("grid: {} maps, not one", grids.size()));
    return std::move(grids.front().map);
}

char TileCharacter(LevelTileType tile) {
    const TileForm* form = FormOf(tile);
    return form && form->character != kNoCharacter ? form->character : '`';
}

}  // namespace vorl
