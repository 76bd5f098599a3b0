/*
 * Packs pictures into one sheet in three steps. PackAtlas first fills the lists of the atlas and
 * notes, for each picture, a pointer to the region it will get; Arrange then chooses the places
 * and writes them through those pointers; Paint finally copies the pixels there. Outlines are
 * stored as numbers and take no room on the sheet.
 */
#include "bake/atlas_packer.h"

#include <algorithm>

#include <fmt/format.h>

namespace vorl {
namespace {

constexpr int kWidth = 1024;
constexpr int kGreatestHeight = 4096;
constexpr int kMargin = 1;

// Owns neither side: the picture must live until Paint is done, and the region must stay where it
// is in the atlas.
struct Placement {
    const Picture* picture = nullptr;
    AtlasRegion* region = nullptr;
};

/// Fills shelves from the tallest picture down, and answers the height used.
int Arrange(std::vector<Placement>& placements) {
    // With the tallest first, the first picture of a shelf sets its height. Equal heights keep
    // their order, so the same input gives the same layout.
    std::ranges::stable_sort(placements, std::greater(),
                             [](const Placement& placement) { return placement.picture->height; });
    int x = 0;
    int shelfTop = 0;
    int shelfBottom = 0;
    for (const auto& [picture, region] : placements) {
        const int width = picture->width + 2 * kMargin;
        // Pictures 600 and 400 wide take 602 + 402 = 1004; one 30 wide needs 32 more, passes 1024
        // and opens a new shelf.
        if (x + width > kWidth) {
            x = 0;
            shelfTop = shelfBottom;
        }
        *region = {x + kMargin, shelfTop + kMargin, picture->width, picture->height};
        x += width;
        shelfBottom = std::max(shelfBottom, shelfTop + picture->height + 2 * kMargin);
    }
    return shelfBottom;
}

void Paint(Picture& sheet, const Picture& picture, const AtlasRegion& region) {
    // A picture without pixels has no edge to copy, and a width of 0 would reverse the bounds of
    // the clamp.
    if (picture.pixels.empty()) return;
    for (int y = -kMargin; y < picture.height + kMargin; ++y) {
        for (int x = -kMargin; x < picture.width + kMargin; ++x) {
            sheet.at(region.x + x, region.y + y) = picture.at(std::clamp(x, 0, picture.width - 1),
                                                              std::clamp(y, 0, picture.height - 1));
        }
    }
}

void AddOutline(BakedAtlas& atlas, char32_t code, const GlyphOutline& outline) {
    constexpr auto kUnits = static_cast<float>(BakedAtlas::kOutlineUnitsPerEm);
    atlas.outlines.push_back({code, static_cast<std::uint32_t>(outline.contourEnds.size())});
    std::uint32_t first = 0;
    // The ends are running totals, but the atlas holds counts: ends 4 and 10 become 4 and 6.
    for (const std::uint32_t end : outline.contourEnds) {
        atlas.outlineContours.push_back(end - first);
        first = end;
    }
    const auto unit = [&](float ems) {
        return static_cast<std::int16_t>(std::clamp(std::lround(ems * kUnits), -32768L, 32767L));
    };
    for (const Vec2 point : outline.points)
        atlas.outlinePoints.push_back({unit(point.x), unit(point.y)});
}

}  // namespace

BakedAtlas PackAtlas(std::span<const SpriteArt> sprites, const GlyphSet& glyphs) {
    BakedAtlas atlas;
    std::vector<Placement> placements;

    const auto addSprite = [&](const SpriteArt& sprite) {
        std::vector<BakedFrame>& frames = atlas.sprites[sprite.name];
        // The list gets its full size before pointers to its regions are taken.
        frames.assign(sprite.frames.size(), {{}, sprite.pivot, sprite.border});
        for (std::size_t i = 0; i < frames.size(); ++i) {
            if (sprite.frames[i].width + 2 * kMargin > kWidth) {
                sprite.header.Fail("this sprite is wider than the atlas");
            }
            placements.push_back({&sprite.frames[i], &frames[i].region});
        }
    };
    // The placements point at this picture too, so it must outlive the painting below.
    const SpriteArt white{.name = std::string(BakedAtlas::kWhiteSprite),
                          .frames = {Picture::Filled(1, 1, kWhitePixel)}};
    addSprite(white);
    std::ranges::for_each(sprites, addSprite);

    // The placements point into this list, so it must not move.
    std::size_t pictures = 0;
    // One entry for the glyph and one for each further design, all under the same code.
    for (const auto& [code, art] : glyphs) pictures += 1 + art.designs.size();
    atlas.glyphs.reserve(pictures);
    const auto addGlyph = [&](char32_t code, const GlyphArt& art) {
        atlas.glyphs.push_back({code, {}, art.left, art.bottom, art.advance, art.pixelsPerEm});
        placements.push_back({&art.picture, &atlas.glyphs.back().region});
    };
    for (const auto& [code, art] : glyphs) {
        addGlyph(code, art);
        for (const GlyphArt& design : art.designs) addGlyph(code, design);
        for (const GlyphOutline& outline : art.outlines) AddOutline(atlas, code, outline);
    }

    atlas.width = kWidth;
    atlas.height = Arrange(placements);
    // Checked before the sheet is allocated.
    if (atlas.height > kGreatestHeight) {
        throw std::runtime_error(fmt::format("the atlas outgrows {}x{}", kWidth, kGreatestHeight));
    }
    Picture sheet = Picture::Filled(atlas.width, atlas.height);
    for (const auto& [picture, region] : placements) Paint(sheet, *picture, *region);
    atlas.pixels = std::move(sheet.pixels);
    return atlas;
}

}  // namespace vorl
