/*
 * Unpacks one baked atlas into a texture, named sprites and a font, which callers then use through
 * pointers and references, and reads sound clips one by one as they are asked for. Glyph outlines
 * come in two steps: building the atlas gives each glyph empty slots, and FillOutlines must run
 * before their points are read. Missing or damaged assets are reported and replaced by a white
 * pixel or a null clip.
 */
#include "engine/resources/resources.h"

#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/device/device.h"
#include "engine/resources/baked_formats.h"
#include "engine/resources/checksum.h"
#include "engine/resources/files.h"
#include "engine/resources/font.h"
#include "engine/resources/wav.h"

namespace vorl {
namespace {

/// The unified ideographs, their extension and the compatibility ones.
bool IsIdeograph(char32_t code) {
    // Both ranges leave out their upper bound: 0x9fff counts, 0xa000 does not.
    return (code >= 0x3400 && code < 0xa000) || (code >= 0xf900 && code < 0xfb00);
}

/// Without a readable atlas the game still has its white pixel.
BakedAtlas LoadAtlas() {
    try {
        if (const auto bytes = Resources::ReadFile(BakedAtlas::kFile)) {
            return BakedAtlas::Decode(*bytes);
        }
        Console::Report(fmt::format("Missing asset: {}", BakedAtlas::kFile));
    } catch (const std::runtime_error& error) {
        Console::Report(fmt::format("Damaged asset {}: {}", BakedAtlas::kFile, error.what()));
    }
    // Reached after a missing file as well as a damaged one. The sprite is registered under the
    // white name because the Atlas constructor looks it up with at, which throws where it is
    // absent.
    BakedAtlas blank{.width = 1, .height = 1, .pixels = {{255, 255, 255, 255}}};
    blank.sprites[std::string(BakedAtlas::kWhiteSprite)] = {{.region = {0, 0, 1, 1}}};
    return blank;
}

struct Atlas {
    // Taken by value, so that the pixels and the outline arrays can be moved out rather than
    // copied.
    explicit Atlas(BakedAtlas baked = LoadAtlas())
        : texture(baked.width, baked.height, std::move(baked.pixels)) {
        texture.name = "atlas";
        for (const auto& [name, frames] : baked.sprites) {
            std::vector<Sprite>& made = sprites[name];
            for (const BakedFrame& frame : frames) made.push_back(MakeSprite(frame));
        }
        // The font and the sprites point at this object's own texture, so an Atlas must stay at
        // one address once built.
        font.texture = &texture;
        // The first picture of a character is the one that lays out the text; any more are the
        // same character drawn for other sizes.
        for (const BakedGlyph& glyph : baked.glyphs) {
            const auto [found, first] = font.glyphs.try_emplace(glyph.code, MakeGlyph(glyph));
            if (!first) found->second.designs.push_back(MakeGlyph(glyph));
        }
        AddOutlines(baked);
        white = &sprites.at(std::string(BakedAtlas::kWhiteSprite)).at(0);
    }

    /// Each glyph that has outlines gets as many as it has, empty, and the points stay as the file
    /// has them, half the size, until `FillOutlines`.
    void AddOutlines(BakedAtlas& baked) {
        for (const BakedOutline& outline : baked.outlines) {
            if (const auto glyph = font.glyphs.find(outline.code); glyph != font.glyphs.end()) {
                // One slot for each outline record of this character, in the file's order;
                // FillOutlines relies on that count and order.
                glyph->second.outlines.emplace_back();
                glyph->second.dense = IsIdeograph(outline.code);
            }
        }
        outlines = std::move(baked.outlines);
        outlineContours = std::move(baked.outlineContours);
        outlinePoints = std::move(baked.outlinePoints);
    }

    // Contours and points lie in one run for all outlines, so two cursors walk them in step with
    // the records. An outline with contours of 4 and 3 points gets contour ends 4 and 7, and the
    // next outline reads on from there.
    void FillOutlines() {
        std::unordered_map<char32_t, std::size_t> filled;
        std::size_t contour = 0;
        std::uint32_t point = 0;
        for (const BakedOutline& outline : outlines) {
            GlyphOutline made;
            for (std::uint32_t i = 0; i < outline.contours; ++i, ++contour) {
                // The end is worked out once, before the cursor moves.
                for (std::uint32_t end = point + outlineContours[contour]; point < end; ++point) {
                    const BakedPoint& at = outlinePoints[point];
                    made.points.push_back(Vec2(at.x, at.y) / float{BakedAtlas::kOutlineUnitsPerEm});
                }
                made.contourEnds.push_back(static_cast<std::uint32_t>(made.points.size()));
            }
            // An outline whose character has no glyph is dropped only here, after its points were
            // walked, as the cursors would otherwise be wrong for the next one.
            if (const auto glyph = font.glyphs.find(outline.code); glyph != font.glyphs.end()) {
                // The count by character sends its first record to slot 0, its second to slot 1
                // and so on.
                glyph->second.outlines.at(filled[outline.code]++) = std::move(made);
            }
        }
        // Having no outlines left is what tells Resources::FillOutlines that the work is done.
        outlines = {};
        outlineContours = {};
        outlinePoints = {};
    }

    // Regions count rows from the top, texture coordinates from the bottom. In a texture 100 high,
    // a region at row 10 that is 20 high has its lower edge at 100 - 10 - 20 = 70, so its corner
    // is at 0.7.
    Rect ToUv(const AtlasRegion& region) const {
        const Vec2 whole(texture.width(), texture.height());
        const Vec2 corner = Vec2(region.x, texture.height() - region.y - region.height) / whole;
        const Vec2 size = Vec2(region.width, region.height) / whole;
        return {corner.x, corner.y, size.x, size.y};
    }

    Sprite MakeSprite(const BakedFrame& frame) const {
        return {&texture, ToUv(frame.region), Vec2(frame.region.width, frame.region.height),
                frame.pivot, frame.border};
    }

    // Measures are divided by the design's own size, so that designs of different sizes share one
    // unit: an advance of 6 pixels at 12 to the em is 0.5.
    Glyph MakeGlyph(const BakedGlyph& glyph) const {
        const auto ems = [&](int pixels) {
            return static_cast<float>(pixels) / static_cast<float>(glyph.pixelsPerEm);
        };
        const Rect bounds{ems(glyph.left), ems(glyph.bottom), ems(glyph.region.width),
                          ems(glyph.region.height)};
        return {bounds, ToUv(glyph.region), ems(glyph.advance),
                static_cast<float>(glyph.pixelsPerEm)};
    }

    Texture texture;
    std::map<std::string, std::vector<Sprite>, std::less<>> sprites;
    Font font;
    // Points into the sprites above, which must not change after construction.
    const Sprite* white = nullptr;
    // Until `FillOutlines`.
    std::vector<BakedOutline> outlines;
    // The number of points in each contour, not the index where it ends.
    std::vector<std::uint32_t> outlineContours;
    std::vector<BakedPoint> outlinePoints;
};

/// A clip that could not be read is remembered too, so that the disk is asked once.
struct Clips {
    // Map entries keep their addresses as others are added, so clip pointers already handed out
    // stay valid.
    std::map<std::string, std::optional<AudioClip>, std::less<>> byName;
};

/// Reports a clip that is missing or damaged, once, as the disk is asked once.
std::optional<AudioClip> LoadClip(std::string_view name) {
    const std::string path = fmt::format("sounds/{}.wav", name);
    try {
        const auto bytes = Resources::ReadFile(path);
        auto clip = bytes ? DecodeWav(*bytes) : std::nullopt;
        // This also covers a file that was read but decoded to no clip.
        if (!clip) Console::Report(fmt::format("Missing clip: {}", name));
        if (clip) clip->name = name;
        return clip;
    } catch (const std::runtime_error& error) {
        Console::Report(fmt::format("Damaged asset {}: {}", path, error.what()));
        return std::nullopt;
    }
}

}  // namespace

const Sprite* Resources::GetSprite(std::string_view name) {
    return GetFrames(name).data();
}

Frames Resources::GetFrames(std::string_view name) {
    const auto& sprites = PerGame<Atlas>().sprites;
    if (const auto found = sprites.find(name); found != sprites.end()) return found->second;
    Console::Report(fmt::format("Missing sprite: {}", name));
    // One white frame stands in for an unknown name, so that the caller still has something to
    // draw.
    return {white(), 1};
}

bool Resources::HasSprite(std::string_view name) {
    return PerGame<Atlas>().sprites.contains(name);
}

const Sprite* Resources::white() {
    return PerGame<Atlas>().white;
}

const Font& Resources::font() {
    return PerGame<Atlas>().font;
}

void Resources::FillOutlines() {
    Atlas& atlas = PerGame<Atlas>();
    // Calls after the first find nothing to do, so callers may ask each time before they read
    // outlines. The first one writes to the glyphs without a lock, so it must be over before other
    // threads read them.
    if (!atlas.outlines.empty()) atlas.FillOutlines();
}

const AudioClip* Resources::GetClip(std::string_view name) {
    auto& clips = PerGame<Clips>().byName;
    auto found = clips.find(name);
    // A failed load is stored as an empty entry, which gives null from then on without another
    // read or report.
    if (found == clips.end()) found = clips.emplace(name, LoadClip(name)).first;
    return found->second ? &*found->second : nullptr;
}

std::optional<std::vector<std::uint8_t>> Resources::ReadFile(std::string_view path) {
    const auto bytes = ReadBytes(Device::current().assetsDir / path);
    if (!bytes) return std::nullopt;
    const auto content = Unsealed(*bytes);
    return Bytes(content.begin(), content.end());
}

}  // namespace vorl
