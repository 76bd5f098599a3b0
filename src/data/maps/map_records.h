#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "data/maps/section_index.h"
#include "data/maps/stage_info.h"

namespace vorl {

struct SectionRecord {
    SectionType type;
    Tiles tiles;
};

/// "Maps/sections" is a run of records (kind, tile count, tiles), of which the first thousand are
/// read; "Maps/stages" one of (lava speed, width, height, tiles). Whatever does not fit the format
/// throws a `MapError` that names the resource and the record.
std::vector<SectionRecord> DecodeSections(std::span<const std::uint8_t> bytes);
std::vector<StageInfo> DecodeStages(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> EncodeSections(std::span<const SectionRecord> sections);
std::vector<std::uint8_t> EncodeStages(std::span<const StageInfo> stages);

/// Nothing unless the whole text is a decimal number from 0 to 255.
std::optional<std::uint8_t> ParseByte(std::string_view text);

}  // namespace vorl
