#include <atomic>
#include <map>
#include <mutex>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "engine/resources/font.h"
#include "engine/resources/glyph_painter.h"

namespace vorl {
namespace {

/// A mask as wide as the size it was drawn at, which counts the glyphs that it draws.
struct CountingDraw {
    std::mutex mutex;
    std::map<std::pair<const Glyph*, int>, int> draws;
    std::atomic<bool> failing = false;

    GrownMasks operator()(const Glyph& glyph, int pixelsPerEm) {
        if (failing) throw std::runtime_error("out of memory");
        const std::scoped_lock lock(mutex);
        ++draws[{&glyph, pixelsPerEm}];
        return {{.left = 1, .bottom = -2, .ink = InkGrid(pixelsPerEm, 3)}};
    }
};

TEST(GlyphPainter, GivesEachGlyphDrawnOnceWhereverItWasDrawnAndForgetsIt) {
    CountingDraw counting;
    const std::vector<Glyph> glyphs(20);
    {
        GlyphPainter painter([&](const Glyph& glyph, int size) { return counting(glyph, size); });
        for (const Glyph& glyph : glyphs) {
            for (const int size : {30, 41}) {
                painter.DrawAhead(glyph, size);
                painter.DrawAhead(glyph, size);
            }
        }
        // Taken before, while or after a thread draws it, each is the same.
        for (const Glyph& glyph : glyphs) {
            for (const int size : {41, 30}) {
                const auto masks = painter.Take(glyph, size);
                ASSERT_TRUE(masks);
                ASSERT_EQ(masks->size(), 1u);
                EXPECT_EQ(masks->front().ink.width(), size);
                EXPECT_EQ(masks->front().left, 1);
                EXPECT_FALSE(painter.Take(glyph, size)) << "taken twice";
            }
        }
        EXPECT_FALSE(painter.Take(glyphs.front(), 12)) << "never queued";
    }
    EXPECT_EQ(counting.draws.size(), glyphs.size() * 2);
    for (const auto& [key, count] : counting.draws) EXPECT_EQ(count, 1) << key.second;
}

TEST(GlyphPainter, LeavesToTheCallerWhatItsThreadsFailedToDrawAndStopsWithWorkQueued) {
    CountingDraw counting;
    counting.failing = true;
    const std::vector<Glyph> glyphs(200);
    GlyphPainter painter([&](const Glyph& glyph, int size) { return counting(glyph, size); });
    for (const Glyph& glyph : glyphs) painter.DrawAhead(glyph, 40);
    // A failure on a thread is no mask, so that the caller draws the glyph itself; a glyph that no
    // thread had come to is drawn on the caller's thread, and fails there.
    int unmasked = 0;
    for (int i = 0; i < 5; ++i) {
        try {
            unmasked += painter.Take(glyphs[i], 40) ? 0 : 1;
        } catch (const std::runtime_error&) {
            ++unmasked;
        }
    }
    EXPECT_EQ(unmasked, 5);
    // The rest are still queued or being drawn as the painter goes.
}

}  // namespace
}  // namespace vorl
