/*
 * Packs sections and stages into plain byte runs and unpacks them again. Decoding walks a
 * `RecordReader` along the bytes, each take shortening what is left, until nothing remains or the
 * section limit is reached. There are no separators, so each record's length follows from its own
 * first bytes, and encoder and decoder must agree on the order of fields.
 */
#include "data/maps/map_records.h"

#include <charconv>

#include <fmt/format.h>

#include "data/maps/map_error.h"

namespace vorl {
namespace {

constexpr std::string_view kSections = "Maps/sections";
constexpr std::string_view kStages = "Maps/stages";
constexpr std::size_t kMaxSections = 1000;
// The tile count of a section is stored in one byte.
constexpr std::size_t kMaxSectionTiles = 255;

[[noreturn]] void Fail(std::string_view resource, std::size_t record, std::string_view what) {
    throw MapError(fmt::format("{}: record {} {}", resource, record, what));
}

/// What is left of a resource.
struct RecordReader {
    std::span<const std::uint8_t> Take(std::size_t count) {
        // Checked before `bytes` is shortened. The span returned points into the caller's buffer
        // and owns nothing.
        if (count > bytes.size()) Fail(resource, record, "is cut short");
        const auto taken = bytes.first(count);
        bytes = bytes.subspan(count);
        return taken;
    }

    std::uint8_t TakeByte() { return Take(1).front(); }

    Tiles TakeTiles(std::size_t count) {
        Tiles tiles;
        for (const std::uint8_t code : Take(count)) tiles.push_back(LevelTileType{code});
        return tiles;
    }

    std::string_view resource;
    std::span<const std::uint8_t> bytes;
    // Counted from 0, as error messages give it.
    std::size_t record = 0;
};

void Append(std::vector<std::uint8_t>& bytes, const Tiles& tiles) {
    for (const LevelTileType tile : tiles) bytes.push_back(static_cast<std::uint8_t>(tile));
}

}  // namespace

std::vector<SectionRecord> DecodeSections(std::span<const std::uint8_t> bytes) {
    std::vector<SectionRecord> sections;
    // Bytes after the thousandth record are ignored, whatever they hold.
    for (RecordReader in{kSections, bytes}; !in.bytes.empty() && in.record < kMaxSections;
         ++in.record) {
        const std::uint8_t kind = in.TakeByte();
        if (kind >= kSectionTypeCount)
            Fail(kSections, in.record, fmt::format("has the unknown kind {}", kind));
        // The count is read before the tiles it measures. The bytes 2, 3, 7, 7, 0 make one record
        // of kind 2 with the tiles 7, 7 and 0.
        sections.push_back({SectionType{kind}, in.TakeTiles(in.TakeByte())});
    }
    return sections;
}

std::vector<StageInfo> DecodeStages(std::span<const std::uint8_t> bytes) {
    std::vector<StageInfo> stages;
    for (RecordReader in{kStages, bytes}; !in.bytes.empty(); ++in.record) {
        // Read in separate statements because function arguments have no fixed order of
        // evaluation.
        const std::uint8_t lavaSpeed = in.TakeByte();
        const std::uint8_t width = in.TakeByte();
        const std::uint8_t height = in.TakeByte();
        // The size is not stored: 5, 2, 3 means lava speed 5 and a 2 by 3 map, so six tile bytes
        // follow.
        stages.emplace_back(width, height, in.TakeTiles(std::size_t{width} * height), lavaSpeed);
    }
    return stages;
}

std::vector<std::uint8_t> EncodeSections(std::span<const SectionRecord> sections) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const Tiles& tiles = sections[i].tiles;
        // Cast to a byte, 256 would become 0, and the tiles would then be read as further records.
        if (tiles.size() > kMaxSectionTiles) Fail(kSections, i, "has more than 255 tiles");
        bytes.push_back(static_cast<std::uint8_t>(sections[i].type));
        bytes.push_back(static_cast<std::uint8_t>(tiles.size()));
        Append(bytes, tiles);
    }
    return bytes;
}

// Needs sides of at most 255 and exactly width times height tiles, since the decoder finds the
// next record from the two sides alone.
std::vector<std::uint8_t> EncodeStages(std::span<const StageInfo> stages) {
    std::vector<std::uint8_t> bytes;
    for (const StageInfo& stage : stages) {
        bytes.push_back(stage.lavaSpeed);
        bytes.push_back(static_cast<std::uint8_t>(stage.width));
        bytes.push_back(static_cast<std::uint8_t>(stage.height));
        Append(bytes, stage.tiles);
    }
    return bytes;
}

std::optional<std::uint8_t> ParseByte(std::string_view text) {
    std::uint8_t value = 0;
    const char* last = text.data() + text.size();
    const auto result = std::from_chars(text.data(), last, value);
    // "300" fails as out of range, "" and " 7" as no number, and "12a" because the parse stops
    // before the end.
    if (result.ec != std::errc{} || result.ptr != last) return std::nullopt;
    return value;
}

}  // namespace vorl
