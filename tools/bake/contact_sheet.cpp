/*
 * Draws each sprite as a card with its name and enlarged frames, and lays the cards out on one
 * sheet. Cards are collages themselves, flattened before they go into the larger one.
 */
#include "bake/contact_sheet.h"

#include "bake/collage.h"

namespace vorl {
namespace {

constexpr int kZoom = 4;
constexpr int kGap = 8;
constexpr Pixel kBehindFrame{14, 14, 20, 255};

Picture Enlarge(const Picture& frame) {
    Picture large = Picture::Filled(frame.width * kZoom, frame.height * kZoom);
    for (int y = 0; y < large.height; ++y) {
        for (int x = 0; x < large.width; ++x) {
            const Pixel pixel = frame.at(x / kZoom, y / kZoom);
            // Alpha 0 gives the backdrop and 255 the colour of the frame; 255 over 14 at alpha 128
            // gives 134. The result is opaque, so the clear parts of a frame still show its extent
            // on the paper.
            const auto blend = [&](int over, int under) {
                return static_cast<std::uint8_t>(under + (over - under) * pixel.a / 255);
            };
            large.at(x, y) = {blend(pixel.r, kBehindFrame.r), blend(pixel.g, kBehindFrame.g),
                              blend(pixel.b, kBehindFrame.b), 255};
        }
    }
    return large;
}

Picture DrawCard(const SpriteArt& sprite, const GlyphSet& glyphs) {
    Collage card;
    card.AddCaption(sprite.name, glyphs);
    for (const Picture& frame : sprite.frames) card.Append(Enlarge(frame), kGap / 2);
    return card.Flatten();
}

}  // namespace

Picture DrawContactSheet(std::span<const SpriteArt> sprites, const GlyphSet& glyphs) {
    Collage sheet;
    for (const SpriteArt& sprite : sprites) sheet.Append(DrawCard(sprite, glyphs), 2 * kGap);
    return sheet.Flatten();
}

}  // namespace vorl
