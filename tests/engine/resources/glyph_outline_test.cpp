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

TEST(GlyphOutlineTest, TheBoldestWeightThatClosesNoGapIsDrawn) {
    // Two bars with a gap between: the middle weight narrows the gap, the boldest closes it.
    const std::vector<GlyphOutline> weights{
        Boxes({{0.0f, 0.0f, 0.2f, 1.0f}, {0.48f, 0.0f, 0.2f, 1.0f}}),
        Boxes({{0.0f, 0.0f, 0.3f, 1.0f}, {0.4f, 0.0f, 0.28f, 1.0f}}),
        Boxes({{0.0f, 0.0f, 0.36f, 1.0f}, {0.34f, 0.0f, 0.34f, 1.0f}}),
    };
    const std::vector<std::string> rows = Rows(DrawBoldest(weights, 10));
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), "###.###");

    // Where every bolder weight closes the gap, the face's own is widened without closing it.
    const std::vector<GlyphOutline> tooBold{weights[0], weights[2]};
    const std::vector<std::string> widened = Rows(DrawBoldest(tooBold, 10));
    ASSERT_FALSE(widened.empty());
    EXPECT_EQ(widened.front(), "###..###");
}

}  // namespace
}  // namespace vorl
