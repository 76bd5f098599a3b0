#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/resources/glyph_outline.h"

namespace vorl {
namespace {

/// Rectangles from corner to corner in ems, each its own contour, wound anticlockwise.
GlyphOutline Boxes(const std::vector<Rect>& boxes) {
    GlyphOutline outline;
    for (const Rect& box : boxes) {
        for (const Vec2 corner :
             {box.min(), Vec2(box.max().x, box.y), box.max(), Vec2(box.x, box.max().y)}) {
            outline.points.push_back(corner);
        }
        outline.contourEnds.push_back(static_cast<std::uint32_t>(outline.points.size()));
    }
    return outline;
}

std::vector<std::string> Rows(const GlyphOutlineMask& mask) {
    std::vector<std::string> rows;
    for (int y = 0; y < mask.ink.height(); ++y) {
        std::string& row = rows.emplace_back();
        for (int x = 0; x < mask.ink.width(); ++x) row += mask.ink(x, y) ? '#' : '.';
    }
    return rows;
}

TEST(GlyphOutlineTest, APixelIsInkWhereItsCentreIsInside) {
    // At 10 pixels to the em, from 0.12 to 0.58 across and 0.04 to 0.26 up: the centres of columns
    // 1 to 5 and of rows 0 to 2 lie inside; a hole from 0.3 to 0.4 across takes the centre of
    // column 3.
    GlyphOutline outline = Boxes({{0.12f, 0.04f, 0.46f, 0.22f}});
    const GlyphOutlineMask solid = DrawOutline(outline, 10);
    EXPECT_EQ(solid.left, 1);
    EXPECT_EQ(solid.bottom, 0);
    EXPECT_EQ(Rows(solid), (std::vector<std::string>{"#####", "#####", "#####"}));

    // Wound the other way, an inner contour cuts a hole.
    for (const Vec2 corner :
         {Vec2(0.3f, 0.0f), Vec2(0.3f, 0.3f), Vec2(0.4f, 0.3f), Vec2(0.4f, 0.0f)}) {
        outline.points.push_back(corner);
    }
    outline.contourEnds.push_back(static_cast<std::uint32_t>(outline.points.size()));
    EXPECT_EQ(Rows(DrawOutline(outline, 10)),
              (std::vector<std::string>{"##.##", "##.##", "##.##"}));
}

/// Each row `tall` times over, in a clear frame of `room` pixels.
GlyphOutlineMask FromRows(const std::vector<std::string>& rows, int tall, int room) {
    const auto width = static_cast<int>(rows.front().size());
    const auto height = static_cast<int>(rows.size()) * tall;
    GlyphOutlineMask mask{0, 0, InkGrid(width + 2 * room, height + 2 * room)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (rows[static_cast<std::size_t>(y / tall)][static_cast<std::size_t>(x)] == '#') {
                mask.ink.Set(x + room, y + room);
            }
        }
    }
    return mask;
}

/// The narrowest clear run between ink along any row or column.
int NarrowestGap(const InkGrid& ink) {
    int narrowest = std::max(ink.width(), ink.height());
    const auto walk = [&](int lines, int length, auto inked) {
        for (int line = 0; line < lines; ++line) {
            int lastInk = -1;
            for (int i = 0; i < length; ++i) {
                if (!inked(line, i)) continue;
                if (lastInk >= 0 && i - lastInk > 1)
                    narrowest = std::min(narrowest, i - lastInk - 1);
                lastInk = i;
            }
        }
    };
    walk(ink.height(), ink.width(), [&](int y, int x) { return ink(x, y); });
    walk(ink.width(), ink.height(), [&](int x, int y) { return ink(x, y); });
    return narrowest;
}

TEST(GlyphOutlineTest, StrokesGrowToTheirWeightButKeepEveryGapOpen) {
    // A lone stroke two pixels wide, a pair with a gap of six between them, a box round a hole of
    // three, a stroke whose end stops two pixels short of another and two bars a pixel apart, with
    // room to grow round them; and the pair again filling its frame.
    const GlyphOutlineMask lone = FromRows({"##"}, 40, 4);
    const GlyphOutlineMask pair = FromRows({"##......##"}, 40, 4);
    const GlyphOutlineMask framedPair = FromRows({"##......##"}, 40, 0);
    const GlyphOutlineMask box = FromRows({"#####", "#...#", "#...#", "#...#", "#####"}, 1, 4);
    const GlyphOutlineMask nearMiss = FromRows({"#########", ".........", "....#...."}, 2, 4);
    const GlyphOutlineMask slit =
        FromRows({"########", "########", "........", "########", "########"}, 1, 4);
    // A pair whose gap is already narrower than the least, beside two lone strokes: the pair
    // grows on its outer sides only, so the others grow on to bring the glyph to its weight.
    const GlyphOutlineMask heldAndFree = FromRows({"###..###..........###..........###"}, 40, 6);
    struct Case {
        const char* name;
        const GlyphOutlineMask& mask;
        float weight;
        int leastGap;
        bool reaches;
    };
    for (const Case& c :
         {Case{"lone", lone, 4, 3, true}, Case{"pair", pair, 4, 3, true},
          Case{"pair held apart", framedPair, 4, 5, false}, Case{"box", box, 3, 3, false},
          Case{"near miss", nearMiss, 3, 2, false}, Case{"slit", slit, 4, 2, false},
          Case{"held and free", heldAndFree, 6, 3, true}}) {
        SCOPED_TRACE(c.name);
        const auto [inkBefore, gapsBefore] = CountComponents(c.mask.ink);
        const GlyphOutlineMask bold = Emboldened(c.mask, c.weight, c.leastGap);
        EXPECT_GE(StrokeWeight(bold.ink), StrokeWeight(c.mask.ink));
        EXPECT_EQ(StrokeWeight(bold.ink) >= c.weight, c.reaches) << StrokeWeight(bold.ink);
        EXPECT_EQ(CountComponents(bold.ink), std::pair(inkBefore, gapsBefore));
        EXPECT_GE(NarrowestGap(bold.ink), std::min(c.leastGap, NarrowestGap(c.mask.ink)));
    }
    // The glyph's edge columns gain no ink, so that it keeps clear of the next, and it grows at
    // most a pixel higher and lower.
    const GlyphOutlineMask bold = Emboldened(FromRows({".#....", "....#."}, 20, 0), 4, 3);
    ASSERT_EQ(bold.ink.width(), 6);
    int edgeInk = 0;
    for (int y = 0; y < bold.ink.height(); ++y) edgeInk += bold.ink(0, y) + bold.ink(5, y);
    EXPECT_EQ(edgeInk, 0);
    EXPECT_GT(StrokeWeight(bold.ink), 2);
    EXPECT_EQ(bold.ink.height(), 42);
    EXPECT_EQ(bold.left, 0);
    EXPECT_EQ(bold.bottom, -1);
}

}  // namespace
}  // namespace vorl
