/*
 * Reads sprites from text sources and checks them. ReadFile walks the lines of one source: a
 * header opens a sprite, colour lines feed the grid reader, and other lines are pixel rows whose
 * pictures go to the newest sprite. ReadArt gathers the sources into one list, then checks names
 * and borders across it.
 */
#include "bake/art.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/resources/baked_formats.h"

namespace vorl {
namespace {

constexpr float kLargestOption = 1000;

// Six digits get an opaque alpha, so ff8000 becomes 255, 128, 0, 255. Parsing must reach the end
// of the word, which rejects a stray letter after valid digits.
Pixel ReadColor(const SourceLine& line) {
    std::string hex = line.words.size() == 3 && line.words[1].size() == 1 ? line.words[2] : "";
    if (hex.size() == 6) hex += "ff";
    std::uint32_t rgba = 0;
    const char* end = hex.data() + hex.size();
    if (hex.size() != 8 || std::from_chars(hex.data(), end, rgba, 16).ptr != end) {
        line.Fail("expected 'color X rrggbb' or 'color X rrggbbaa'");
    }
    const auto channel = [rgba](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
    return {channel(24), channel(16), channel(8), channel(0)};
}

SpriteArt ReadHeader(const SourceLine& line) {
    SpriteArt sprite{line.ToName(), line};
    for (const std::string& word : line.arguments()) {
        const Option option(word);
        const auto values = SplitViews(option.value, ',');
        const auto value = [&](int i, float least) {
            return line.ToNumber(values[i], least, kLargestOption);
        };
        if (option.key == "pivot" && values.size() == 2) {
            sprite.pivot = {value(0, -kLargestOption), value(1, -kLargestOption)};
        } else if (option.key == "border" && values.size() == 4) {
            sprite.border = {value(0, 0), value(1, 0), value(2, 0), value(3, 0)};
        } else {
            line.Fail(fmt::format("'{}' is neither pivot=x,y nor border=l,b,r,t", word));
        }
    }
    return sprite;
}

void ReadFile(const Source& source, std::vector<SpriteArt>& sprites) {
    // Pixels are refused until this source names a sprite of its own; otherwise they would join
    // the last sprite of the source before.
    const std::size_t earlier = sprites.size();
    GridReader grid;
    for (const SourceLine& line : source.Lines()) {
        if (line.blank() || line.startsBlock()) {
            // Frames are handed over before a new header is added, while back() is still their
            // sprite.
            for (Picture& frame : grid.Take()) sprites.back().frames.push_back(std::move(frame));
            if (line.startsBlock()) sprites.push_back(ReadHeader(line));
        } else if (line.words[0] == "color") {
            // ReadColor also checks that the key is one byte long, so it comes before words[1][0].
            const Pixel color = ReadColor(line);
            grid.setColor(line.words[1][0], color);
        } else if (sprites.size() == earlier) {
            line.Fail("pixels before the first @name");
        } else {
            grid.AddRow(line);
        }
    }
}

void CheckFrames(const SpriteArt& sprite) {
    if (sprite.frames.empty()) sprite.header.Fail("this sprite has no pixels");
    const Sprite::Border& border = sprite.border;
    for (const Picture& frame : sprite.frames) {
        const Vec2 size(frame.width, frame.height);
        if (border.left + border.right > size.x || border.bottom + border.top > size.y) {
            sprite.header.Fail("the border is larger than the sprite");
        }
    }
}

}  // namespace

std::vector<SpriteArt> ReadArt(std::span<const Source> sources) {
    std::vector<SpriteArt> sprites;
    for (const Source& source : sources) ReadFile(source, sprites);

    // The atlas keys its frames by name, so a name may occur once across all sources, and the
    // white sprite holds its own from the start.
    std::map<std::string_view, std::string_view> owners{{BakedAtlas::kWhiteSprite, "the baker"}};
    for (const SpriteArt& sprite : sprites) {
        const auto [owner, isNew] = owners.emplace(sprite.name, sprite.header.place);
        if (!isNew)
            sprite.header.Fail(fmt::format("{} is taken by {}", sprite.name, owner->second));
        CheckFrames(sprite);
    }
    return sprites;
}

}  // namespace vorl
