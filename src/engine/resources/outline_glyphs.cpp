#include "engine/resources/outline_glyphs.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/per_game.h"
#include "engine/resources/font.h"
#include "engine/resources/glyph_painter.h"
#include "engine/resources/resources.h"
#include "engine/resources/stroke_widening.h"
#include "engine/resources/texture.h"

namespace vorl {
namespace {

constexpr int kPageSize = 1024;
/// Enough for every label of the largest screens; past it, the pages are begun again.
constexpr int kMostPages = 6;
/// Clear pixels round each glyph, so that a sample at its edge takes nothing of a neighbour.
constexpr int kMargin = 1;
constexpr Pixel kInk{255, 255, 255, 255};
/// The drawn alphabets beside these glyphs have strokes of about this many of their texels on
/// average (two upright, one level); kana and Hangul grow towards this share of theirs, so that a
/// line that mixes them does not look patched.
constexpr float kLetterStrokeTexels = 1.47f;
constexpr float kShareOfLetterStroke = 0.8f;
/// The face's own strokes are about this share of the em wide, in every script.
constexpr float kOwnStrokeEms = 0.1f;
/// Kana grow by no more pixels than this, one on each side of a stroke, and Hangul, whose letters
/// crowd its em, by one: where a gap holds a stroke back, it then stays within a pixel of its free
/// neighbours, as rounding keeps them anyway, so that a line keeps one weight.
constexpr int kMostGrowth = 2;
constexpr int kMostStackedGrowth = 1;
/// Gaps and holes are kept at least this share of the em wide, and this many pixels, where strokes
/// grow, so that they stay open.
constexpr float kLeastGapEms = 1.0f / 10;
constexpr int kLeastGap = 2;

/// The glyph drawn from its outline at that size; the same on any thread.
GlyphOutlineMask DrawMask(const Glyph& glyph, int pixelsPerEm) {
    // The face's own weight, whose strokes and holes are the glyph's at this size, and which is as
    // even from glyph to glyph as its designers made it. Its heavier weights join strokes in some
    // glyphs and not in others, so that a line would mix them.
    GlyphOutlineMask mask = DrawOutline(glyph.outlines.front(), pixelsPerEm);
    const auto em = static_cast<float>(pixelsPerEm);
    const float letterStroke = kLetterStrokeTexels * static_cast<float>(Glyph{}.DrawnAt(em).scale);
    const int growth = std::clamp(
        static_cast<int>(std::ceil(kShareOfLetterStroke * letterStroke - kOwnStrokeEms * em)), 0,
        glyph.stacked ? kMostStackedGrowth : kMostGrowth);
    if (!glyph.dense && growth > 0) {
        // Every glyph grows by as many pixels; only one that gaps hold back by a pixel or more has
        // its free strokes make up for it.
        constexpr float kBarely = 0.01f;
        mask = Emboldened(mask, StrokeWeight(mask.ink) + static_cast<float>(growth - 1) + kBarely,
                          std::max(kLeastGap, static_cast<int>(std::ceil(em * kLeastGapEms))));
    }
    // Within its place, where there is room, and clear of the column before the next pen, as the
    // drawn alphabets are, so that it touches no neighbour.
    const int step = static_cast<int>(std::lround(glyph.advance * em));
    const int room = step - 1 - mask.ink.width();
    if (room >= 0) mask.left = std::clamp(mask.left, 0, room);
    return mask;
}

struct Pages {
    std::vector<std::unique_ptr<Texture>> textures;
    /// Pages that were begun again stay until the next time, as this frame's list may draw them.
    std::vector<std::unique_ptr<Texture>> retired;
    std::map<std::pair<const Glyph*, int>, OutlineGlyphs::Drawn> drawn;
    /// Pixel fonts' designs by the screen pixels to their texel.
    std::map<std::pair<const Glyph*, int>, OutlineGlyphs::Drawn> widened;
    // Where the next glyph goes on the last page: shelves from the top down.
    int x = 0;
    int y = 0;
    int shelfHeight = 0;

    /// The top left corner of a free place of that size, or nothing when it outgrows a page.
    Texture* Place(int width, int height, int& atX, int& atY) {
        const int w = width + 2 * kMargin;
        const int h = height + 2 * kMargin;
        if (w > kPageSize || h > kPageSize) return nullptr;
        if (!textures.empty() && x + w > kPageSize) {
            x = 0;
            y += shelfHeight;
            shelfHeight = 0;
        }
        if (textures.empty() || y + h > kPageSize) {
            if (std::ssize(textures) == kMostPages) BeginAgain();
            textures.push_back(std::make_unique<Texture>(kPageSize, kPageSize));
            textures.back()->name = "outline glyphs";
            textures.back()->wrap = Texture::Wrap::Clamp;
            x = y = shelfHeight = 0;
        }
        atX = x + kMargin;
        atY = y + kMargin;
        x += w;
        shelfHeight = std::max(shelfHeight, h);
        return textures.back().get();
    }

    void BeginAgain() {
        retired = std::move(textures);
        textures.clear();
        drawn.clear();
        widened.clear();
    }

    /// Puts the ink on a page and says where in `drawn`; nothing where it is blank or too large.
    void Store(const InkGrid& ink, OutlineGlyphs::Drawn& drawn) {
        const int width = ink.width();
        const int height = ink.height();
        drawn.width = width;
        drawn.height = height;
        int atX = 0;
        int atY = 0;
        Texture* page = drawn.blank() ? nullptr : Place(width, height, atX, atY);
        if (!page) {
            drawn.width = drawn.height = 0;
            return;
        }
        const std::span<Pixel> pixels = page->EditPixels();
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) {
                if (ink(column, row)) pixels[(atY + row) * kPageSize + atX + column] = kInk;
            }
        }
        const auto size = static_cast<float>(kPageSize);
        drawn.texture = page;
        drawn.uv = {static_cast<float>(atX) / size,
                    static_cast<float>(kPageSize - atY - height) / size,
                    static_cast<float>(width) / size, static_cast<float>(height) / size};
    }

    /// Last, so that its threads stop before anything else goes.
    GlyphPainter painter{DrawMask};
};

}  // namespace

const OutlineGlyphs::Drawn& OutlineGlyphs::Get(const Glyph& glyph, int pixelsPerEm) {
    Pages& pages = PerGame<Pages>();
    if (const auto found = pages.drawn.find({&glyph, pixelsPerEm}); found != pages.drawn.end()) {
        return found->second;
    }
    Resources::FillOutlines();
    std::optional<GlyphOutlineMask> ahead = pages.painter.Take(glyph, pixelsPerEm);
    const GlyphOutlineMask mask = ahead ? std::move(*ahead) : DrawMask(glyph, pixelsPerEm);
    Drawn drawn{.left = mask.left, .bottom = mask.bottom};
    pages.Store(mask.ink, drawn);
    return pages.drawn.emplace(std::pair(&glyph, pixelsPerEm), drawn).first->second;
}

void OutlineGlyphs::DrawAhead(const Glyph& glyph, int pixelsPerEm) {
    Pages& pages = PerGame<Pages>();
    if (pages.drawn.contains({&glyph, pixelsPerEm})) return;
    // Its threads read the outlines, which are filled here first.
    Resources::FillOutlines();
    pages.painter.DrawAhead(glyph, pixelsPerEm);
}

const OutlineGlyphs::Drawn& OutlineGlyphs::Widened(const Texture& atlas, const Glyph& design,
                                                   int scale) {
    Pages& pages = PerGame<Pages>();
    if (const auto found = pages.widened.find({&design, scale}); found != pages.widened.end()) {
        return found->second;
    }
    // Its place in the atlas, from the top left corner.
    const auto texels = [](float share, int size) {
        return static_cast<int>(std::lround(share * static_cast<float>(size)));
    };
    const int columns = texels(design.uv.width, atlas.width());
    const int rows = texels(design.uv.height, atlas.height());
    const int left = texels(design.uv.x, atlas.width());
    const int top = atlas.height() - rows - texels(design.uv.y, atlas.height());
    InkGrid ink(columns, rows);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            if (atlas.pixel(left + x, top + y).a > 0) ink.Set(x, y);
        }
    }
    // The last column before the next pen stays blank, so that glyphs never touch.
    const auto inEms = [&](float ems) {
        return static_cast<int>(std::lround(ems * design.texelsPerEm));
    };
    const int room = inEms(design.advance) - inEms(design.bounds.x) - 1;
    const InkGrid wider = design.texelsPerEm >= kLeastForBoldLevelStrokes
                              ? WidenUprightStrokes(ink, room)
                              : WidenLevelStrokes(ink);
    InkGrid drawn(wider.width() * scale, wider.height() * scale);
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (wider(x / scale, y / scale)) drawn.Set(x, y);
        }
    }
    Drawn stored{.left = 0, .bottom = -drawn.height()};
    pages.Store(drawn, stored);
    return pages.widened.emplace(std::pair(&design, scale), stored).first->second;
}

}  // namespace vorl
