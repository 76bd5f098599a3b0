/*
 * Builds pictures of maps out of square tile cells. A cell is filled with a ground colour and
 * then, where it fits, marked with a dot or a tinted glyph; the ground and the tint follow from
 * the tile's kind. The editor's sheet and the map diagrams share that one routine and differ in
 * cell size and placement. The glyphs are read once, at construction, and also serve for the
 * captions.
 */
#include "mapbake/map_painter.h"

#include "bake/collage.h"
#include "data/maps/level_tile_type.h"

namespace vorl {
namespace {

constexpr int kEditorTile = 12;
constexpr int kSheetColumns = 12;
constexpr int kSheetRows = 13;
constexpr int kDiagramTile = 9;
constexpr int kDotSize = 3;
constexpr int kGap = 10;

constexpr Pixel kFloor{10, 10, 14, 255};
constexpr Pixel kStone{96, 104, 128, 255};
constexpr Pixel kDangerStone{170, 40, 40, 255};
constexpr Pixel kMovingStone{40, 120, 160, 255};
constexpr Pixel kGold{255, 214, 64, 255};
constexpr Pixel kDanger{255, 96, 96, 255};
constexpr Pixel kDevice{110, 230, 255, 255};

// A tile without a kind gets plain floor here and the device colour in InkOf, so a code that means
// nothing can still be drawn.
Pixel GroundOf(LevelTileType tile) {
    const TileKind* kind = KindOf(tile);
    switch (kind ? kind->ground : TileGround::Floor) {
        case TileGround::Floor: return kFloor;
        case TileGround::Stone: return kStone;
        case TileGround::DangerStone: return kDangerStone;
        case TileGround::MovingStone: return kMovingStone;
    }
    return kFloor;
}

Pixel InkOf(LevelTileType tile) {
    const TileKind* kind = KindOf(tile);
    switch (kind ? kind->ink : TileInk::Device) {
        case TileInk::White: return kWhitePixel;
        case TileInk::Gold: return kGold;
        case TileInk::Danger: return kDanger;
        case TileInk::Device: return kDevice;
    }
    return kDevice;
}

Picture Tinted(Picture picture, Pixel ink) {
    for (Pixel& pixel : picture.pixels) {
        // Partly transparent pixels turn into solid ink too, because the ink's alpha replaces
        // their own.
        if (pixel.a > 0) pixel = ink;
    }
    return picture;
}

}  // namespace

MapPainter::MapPainter(const std::filesystem::path& assets)
    : glyphs_(ReadFont(std::array{Source::Read(assets / "font/pixel.font")}, {})) {}

Picture MapPainter::DrawTile(LevelTileType tile, int size) const {
    Picture cell = Picture::Filled(size, size, GroundOf(tile));
    const auto centre = [&](const Picture& mark) {
        // A mark larger than the cell is left out, and the bare ground remains.
        if (mark.width > size || mark.height > size) return;
        // An odd remainder goes to the far side: a 3-pixel dot in a 12-pixel cell starts at (12 -
        // 3) / 2 = 4 and leaves 5 pixels after it.
        cell.Stamp(mark, (size - mark.width) / 2, (size - mark.height) / 2);
    };
    const auto glyph = glyphs_.find(TileCharacter(tile));
    // Tested before the glyph, so a letter that the font has for the dot is ignored. A wall
    // likewise stays bare ground.
    if (tile == LevelTileType::Dot) {
        centre(Picture::Filled(kDotSize, kDotSize, kGold));
    } else if (tile != LevelTileType::Wall && glyph != glyphs_.end()) {
        centre(Tinted(glyph->second.picture, InkOf(tile)));
    }
    return cell;
}

Picture MapPainter::DrawTileSheet() const {
    Picture sheet = Picture::Filled(kSheetColumns * kEditorTile, kSheetRows * kEditorTile);
    for (int i = 0; i < kSheetColumns * kSheetRows; ++i) {
        // Code 0 is skipped, so cell i shows code i + 1: i = 13 is code 14, in column 1 of row 1,
        // at pixel (12, 12).
        sheet.Stamp(DrawTile(static_cast<LevelTileType>(i + 1), kEditorTile),
                    i % kSheetColumns * kEditorTile, i / kSheetColumns * kEditorTile);
    }
    return sheet;
}

Picture MapPainter::DrawMap(const StageInfo& map) const {
    Picture picture = Picture::Filled(map.width * kDiagramTile, map.height * kDiagramTile);
    for (int row = 0; row < map.height; ++row) {
        for (int column = 0; column < map.width; ++column) {
            // Map row 0 is the bottom one, while picture rows run downwards: in a map of 20 rows,
            // row 0 lands at y = 19 * 9 = 171.
            picture.Stamp(DrawTile(map.at(column, row), kDiagramTile), column * kDiagramTile,
                          (map.height - 1 - row) * kDiagramTile);
        }
    }
    return picture;
}

Picture MapPainter::DrawContactSheet(std::span<const MapSource> maps) const {
    Collage sheet;
    for (const MapSource& source : maps) {
        Collage card;
        card.AddCaption(source.Name(), glyphs_);
        card.Append(DrawMap(source.grid.map), 0);
        // Flattened first, so that the caption and its map are placed as one picture.
        sheet.Append(card.Flatten(), kGap);
    }
    return sheet.Flatten();
}

}  // namespace vorl
