#include "engine/resources/outline_glyphs.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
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
/// average (two upright, one level); the outlines' strokes grow towards this share of theirs, so
/// that a line that mixes them does not look patched.
constexpr float kLetterStrokeTexels = 1.47f;
constexpr float kShareOfLetterStroke = 0.8f;
/// The face's own strokes are about this share of the em wide, in every script.
constexpr float kOwnStrokeEms = 0.1f;
/// Gaps and holes are kept at least this share of the em wide, half the face's own strokes, and
/// this many pixels, where strokes grow, so that strokes stay apart.
constexpr float kLeastGapEms = kOwnStrokeEms / 2;
constexpr int kLeastGap = 2;
/// In pixels: a glyph takes a growth whole where gaps hold back no more of it than this, on
/// average over its strokes.
constexpr float kMostHeldBack = 0.6f;

/// Where the glyph stands in its place: within it where there is room, and clear of the column
/// before the next pen, as the drawn alphabets are, so that it touches no neighbour.
int LeftInPlace(const Glyph& glyph, int pixelsPerEm, PixelFrame frame) {
    const int step = static_cast<int>(std::lround(glyph.advance * static_cast<float>(pixelsPerEm)));
    const int room = step - 1 - frame.width;
    return room >= 0 ? std::clamp(frame.left, 0, room) : frame.left;
}

/// The glyph drawn from its outline at that size, at each growth that it takes whole; the same on
/// any thread. It starts from the face's own weight, whose strokes and holes are the glyph's at
/// this size, and which is as even from glyph to glyph as its designers made it: the face's
/// heavier weights join strokes in some glyphs and not in others, so that a line would mix them.
GrownMasks DrawGrown(const Glyph& glyph, int pixelsPerEm) {
    GlyphOutlineMask plain = DrawOutline(glyph.outlines.front(), pixelsPerEm);
    plain.left = LeftInPlace(glyph, pixelsPerEm, FrameAt(glyph.outlines.front(), pixelsPerEm));
    // Strokes grow into the clear of the glyph's place, up to the column before the next pen.
    const int step = static_cast<int>(std::lround(glyph.advance * static_cast<float>(pixelsPerEm)));
    const GrowthRoom room{std::max(0, plain.left),
                          std::max(0, step - 1 - plain.left - plain.ink.width())};
    const auto em = static_cast<float>(pixelsPerEm);
    const float letterStroke = kLetterStrokeTexels * static_cast<float>(Glyph{}.DrawnAt(em).scale);
    const int wanted =
        static_cast<int>(std::ceil(kShareOfLetterStroke * letterStroke - kOwnStrokeEms * em));
    const int leastGap = std::max(kLeastGap, static_cast<int>(std::ceil(em * kLeastGapEms)));
    const float own = StrokeWeight(plain.ink);
    GrownMasks grown{plain};
    const StrokeGrowth strokes(plain, leastGap, room);
    for (int growth = 1; growth <= wanted; ++growth) {
        const float weight = own + static_cast<float>(growth) - kMostHeldBack;
        GlyphOutlineMask bold = strokes.Emboldened(weight);
        if (StrokeWeight(bold.ink) < weight) break;
        grown.push_back(std::move(bold));
    }
    return grown;
}

struct Pages {
    std::vector<std::unique_ptr<Texture>> textures;
    /// Pages that were begun again stay until the next time, as this frame's list may draw them.
    std::vector<std::unique_ptr<Texture>> retired;
    /// By glyph and size; kept until the pages are begun again.
    std::map<std::pair<const Glyph*, int>, GrownMasks> grown;
    /// By glyph and size, with the left edge where it stands in its place; small, and kept.
    std::map<std::pair<const Glyph*, int>, PixelFrame> frames;
    /// By glyph, size and growth.
    std::map<std::tuple<const Glyph*, int, int>, OutlineGlyphs::Drawn> drawn;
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
        grown.clear();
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
    GlyphPainter painter{DrawGrown};
};

/// The glyph at each growth that it takes, drawn ahead or drawn now.
const GrownMasks& Grown(Pages& pages, const Glyph& glyph, int pixelsPerEm) {
    const auto key = std::pair(&glyph, pixelsPerEm);
    if (const auto found = pages.grown.find(key); found != pages.grown.end()) return found->second;
    Resources::FillOutlines();
    std::optional<GrownMasks> ahead = pages.painter.Take(glyph, pixelsPerEm);
    return pages.grown.emplace(key, ahead ? std::move(*ahead) : DrawGrown(glyph, pixelsPerEm))
        .first->second;
}

}  // namespace

const OutlineGlyphs::Drawn& OutlineGlyphs::Get(const Glyph& glyph, int pixelsPerEm, int growth) {
    Pages& pages = PerGame<Pages>();
    growth = std::clamp(growth, 0, Heaviest(glyph, pixelsPerEm));
    if (const auto found = pages.drawn.find({&glyph, pixelsPerEm, growth});
        found != pages.drawn.end()) {
        return found->second;
    }
    // A copy, as storing it may begin the pages again, which forgets what was grown.
    const GlyphOutlineMask mask = Grown(pages, glyph, pixelsPerEm)[growth];
    Drawn drawn{.left = mask.left, .bottom = mask.bottom};
    pages.Store(mask.ink, drawn);
    return pages.drawn.emplace(std::tuple(&glyph, pixelsPerEm, growth), drawn).first->second;
}

int OutlineGlyphs::Heaviest(const Glyph& glyph, int pixelsPerEm) {
    return static_cast<int>(Grown(PerGame<Pages>(), glyph, pixelsPerEm).size()) - 1;
}

int OutlineGlyphs::Step(const Glyph& glyph, int pixelsPerEm, int clear) {
    Pages& pages = PerGame<Pages>();
    auto [found, added] = pages.frames.try_emplace({&glyph, pixelsPerEm});
    if (added) {
        Resources::FillOutlines();
        found->second = FrameAt(glyph.outlines.front(), pixelsPerEm);
        found->second.left = LeftInPlace(glyph, pixelsPerEm, found->second);
    }
    const PixelFrame& frame = found->second;
    const int step = static_cast<int>(std::lround(glyph.advance * static_cast<float>(pixelsPerEm)));
    if (frame.width == 0 || frame.height == 0) return step;
    // Grown strokes may reach the column before the next pen.
    const int inkEnd = std::max(frame.left + frame.width, step - 1);
    return std::max(step, inkEnd + clear);
}

void OutlineGlyphs::DrawAhead(const Glyph& glyph, int pixelsPerEm) {
    Pages& pages = PerGame<Pages>();
    if (pages.grown.contains({&glyph, pixelsPerEm})) return;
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
