/*
 * Turns an XML tile map into a `StageInfo` and back. Reading takes the size from the layer, makes
 * a map of that many cells and then fills them from the tile list; writing lays out the same
 * attributes and cells anew. Both directions go through `TileIndex`, since a document starts at
 * the top row and a `StageInfo` at the bottom one. Malformed input and failed file access end in
 * `Fail`, which throws.
 */
#include "data/maps/map_document.h"

#include <string_view>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "data/maps/map_error.h"
#include "data/maps/map_records.h"

namespace vorl {
namespace {

namespace fs = std::filesystem;

constexpr int kTilePixels = 12;

[[noreturn]] void Fail(const fs::path& file, std::string_view what) {
    throw MapError(fmt::format("{}: {}", file.string(), what));
}

/// An attribute that is left out reads as 0, as the editor writes an empty cell.
std::uint8_t Byte(const fs::path& file, pugi::xml_node node, const char* name) {
    const std::optional<std::uint8_t> value = ParseByte(node.attribute(name).as_string("0"));
    if (!value)
        Fail(file, fmt::format("the {} of a {} is not a number from 0 to 255", name, node.name()));
    return *value;
}

/// A document lists the top row first.
int TileIndex(const StageInfo& map, int listed) {
    // Flips the row and keeps the column, so one formula serves reading and writing. In a map 13
    // wide and 3 high, listed cell 0 goes to index 26 and listed cell 38 to index 12.
    return (map.height - 1 - listed / map.width) * map.width + listed % map.width;
}

void ReadTiles(const fs::path& file, pugi::xml_node data, StageInfo& map) {
    if (data.attribute("encoding")) Fail(file, "the layer must be saved in the XML format");
    int listed = 0;
    for (const pugi::xml_node tile : data.children()) {
        // Text between the tiles is no cell and must not advance `listed`.
        if (tile.type() != pugi::node_element) continue;
        // Comes before `TileIndex`, so the index stays inside `tiles`, and a map of width 0, which
        // has no cells, never gets to the division by `width`.
        if (listed == std::ssize(map.tiles)) Fail(file, "the layer lists more tiles than it holds");
        map.tiles[TileIndex(map, listed++)] = LevelTileType{Byte(file, tile, "gid")};
    }
}

void SetSize(pugi::xml_node node, const StageInfo& map) {
    node.append_attribute("width") = map.width;
    node.append_attribute("height") = map.height;
}

void SetTileSize(pugi::xml_node node) {
    node.append_attribute("tilewidth") = kTilePixels;
    node.append_attribute("tileheight") = kTilePixels;
}

}  // namespace

std::optional<StageInfo> ReadMapDocument(const fs::path& file) {
    pugi::xml_document document;
    if (const auto result = document.load_file(file.c_str()); !result)
        Fail(file, result.description());
    const pugi::xml_node layer = document.select_node("//layer").node();
    if (!layer) return std::nullopt;

    const std::uint8_t width = Byte(file, layer, "width");
    const std::uint8_t height = Byte(file, layer, "height");
    StageInfo map(width, height, Tiles(std::size_t{width} * height), 0);
    // The speed stays 0 without such a property; of several, the last one counts.
    for (const pugi::xpath_node& property : layer.select_nodes("properties/*[@name='lavaSpeed']")) {
        map.lavaSpeed = Byte(file, property.node(), "value");
    }
    ReadTiles(file, layer.child("data"), map);
    return map;
}

// `ReadMapDocument` takes the result back only if both sides are at most 255, as it reads them as
// bytes.
void WriteMapDocument(const StageInfo& map, const fs::path& file) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("map");
    root.append_attribute("version") = "1.0";
    root.append_attribute("orientation") = "orthogonal";
    SetSize(root, map);
    SetTileSize(root);

    pugi::xml_node sheet = root.append_child("tileset");
    // Tile codes go into `gid` unchanged: counted from 1, code 1 is the sheet's first picture and
    // 0 an empty cell.
    sheet.append_attribute("firstgid") = 1;
    sheet.append_attribute("name") = "tiles";
    SetTileSize(sheet);
    sheet.append_child("image").append_attribute("source") = "../tiles.png";

    pugi::xml_node layer = root.append_child("layer");
    layer.append_attribute("name") = "tiles";
    SetSize(layer, map);
    pugi::xml_node lava = layer.append_child("properties").append_child("property");
    lava.append_attribute("name") = "lavaSpeed";
    // The byte promotes to int here, so it is written as a number and not as a character.
    lava.append_attribute("value") = map.lavaSpeed;

    pugi::xml_node data = layer.append_child("data");
    for (int listed = 0; listed < std::ssize(map.tiles); ++listed) {
        data.append_child("tile").append_attribute("gid") =
            static_cast<int>(map.tiles[TileIndex(map, listed)]);
    }
    if (!document.save_file(file.c_str(), " ")) Fail(file, "cannot be written");
}

}  // namespace vorl
