#pragma once

#include <filesystem>
#include <span>

#include "bake/glyphs.h"
#include "mapbake/map_sources.h"

namespace vorl {

/// Draws maps as diagrams: walls as blocks, everything else as its letter of the legend.
class MapPainter {
public:
    /// The letters come from the game's font, below this folder of asset sources.
    explicit MapPainter(const std::filesystem::path& assets);

    /// Every tile code from 1 on, twelve to a row, for the map editor.
    Picture DrawTileSheet() const;
    /// Each map under its name.
    Picture DrawContactSheet(std::span<const MapSource> maps) const;

private:
    Picture DrawTile(LevelTileType tile, int size) const;
    Picture DrawMap(const StageInfo& map) const;

    GlyphSet glyphs_;
};

}  // namespace vorl
