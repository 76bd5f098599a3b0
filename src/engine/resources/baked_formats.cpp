/*
 * Turns atlases and text tables into bytes and back. The bytes carry no field names, so `Decode`
 * must read in exactly the order in which `Encode` writes. Maps go through a shared pair of
 * helpers as a count followed by keys and values, and decoding throws when the parts contradict
 * one another.
 */
#include "engine/resources/baked_formats.h"

namespace vorl {
namespace {

template <class Map>
void WriteEntries(ByteWriter& writer, const Map& map) {
    writer.Write(static_cast<std::uint32_t>(map.size()));
    for (const auto& [key, value] : map) {
        writer.WriteList(key);
        writer.WriteList(value);
    }
}

template <class Map>
Map ReadEntries(ByteReader& reader) {
    Map map;
    for (auto count = reader.Read<std::uint32_t>(); count > 0; --count) {
        // The key is read in a statement of its own, since the order in which a call's arguments
        // are evaluated is not fixed. A repeated name fails the check below as well, because the
        // comparison is strict.
        auto key = reader.ReadList<std::string>();
        // The baker writes each name once, in order; anything else is damage.
        if (!map.empty() && !(map.rbegin()->first < key))
            throw std::runtime_error("the names are out of order");
        map.emplace_hint(map.end(), std::move(key), reader.ReadList<typename Map::mapped_type>());
    }
    return map;
}

}  // namespace

Bytes BakedAtlas::Encode() const {
    ByteWriter writer;
    writer.Write(width);
    writer.Write(height);
    writer.WriteList(pixels);
    WriteEntries(writer, sprites);
    writer.WriteList(glyphs);
    writer.WriteList(outlines);
    writer.WriteList(outlineContours);
    writer.WriteList(outlinePoints);
    return std::move(writer.bytes);
}

BakedAtlas BakedAtlas::Decode(std::span<const std::uint8_t> bytes) {
    ByteReader reader(bytes);
    BakedAtlas atlas;
    atlas.width = reader.Read<int>();
    atlas.height = reader.Read<int>();
    atlas.pixels = reader.ReadList<decltype(pixels)>();
    // Multiplied in 64 bits, so that a large width and height cannot overflow into a size that
    // happens to match. A negative height never matches.
    if (atlas.width <= 0 || std::ssize(atlas.pixels) != std::int64_t{atlas.width} * atlas.height) {
        throw std::runtime_error("the picture's size is wrong");
    }
    atlas.sprites = ReadEntries<decltype(sprites)>(reader);
    atlas.glyphs = reader.ReadList<decltype(glyphs)>();
    atlas.outlines = reader.ReadList<decltype(outlines)>();
    atlas.outlineContours = reader.ReadList<decltype(outlineContours)>();
    atlas.outlinePoints = reader.ReadList<decltype(outlinePoints)>();
    // Outlines share one list of contours, and contours one list of points, each taking its count
    // in turn. Outlines of 2 and 1 contours need exactly 3 entries. The sums are 64 bits wide so
    // that damaged counts do not wrap round to the right total.
    std::uint64_t contours = 0;
    for (const BakedOutline& outline : atlas.outlines) contours += outline.contours;
    std::uint64_t points = 0;
    for (const std::uint32_t count : atlas.outlineContours) points += count;
    if (contours != atlas.outlineContours.size() || points != atlas.outlinePoints.size()) {
        throw std::runtime_error("the outlines do not add up");
    }
    return atlas;
}

Bytes EncodeTextTable(const TextTable& table) {
    ByteWriter writer;
    WriteEntries(writer, table);
    return std::move(writer.bytes);
}

TextTable DecodeTextTable(std::span<const std::uint8_t> bytes) {
    ByteReader reader(bytes);
    return ReadEntries<TextTable>(reader);
}

}  // namespace vorl
