#include "framework/toolkit/atlas/batching.h"
#include "framework/toolkit/clickable_text.h"
#include "framework/toolkit/toolkit_camera.h"
#include "support/toolkit_fixture.h"

namespace vorl {
namespace {

using TextMeshTest = ToolkitTest;

TEST_F(TextMeshTest, FormattingReadsMarkupGroupsNumbersAndFitsTheWidth) {
    using enum LineBreakMode;
    // At 10 units a letter, a limit of 60 leaves room for three letters and the dots, and the dots
    // appear even where they do not fit. A word longer than the limit is kept whole on its own
    // line, and so is a grouped number, whose spaces are no places to break. Markup that is cut
    // short or malformed must not stop the text around it.
    const std::pair<vexaTextMeshData, const char*> cases[] = {
        {{.text = "1234567 -1000 1234:123"}, "1 234 567 -1 000 1 234:123"},
        {{.text = "1234567", .disableNumberGrouping = true}, "1234567"},
        {{.text = "x1500 ^cF00F123456789", .useShortNumbers = true}, "x1.5k 123M"},
        {{.text = "a^^b^3c^g00001111d^xé"}, "a^bcdxé"},
        {{.text = "a^C12"}, "aC12"},
        {{.text = "a^GFFFFFFFF0^"}, "aGFFFFFFFF0"},
        {{.text = "a<color=rgb(25"}, "a"},
        {{.text = "a<color=>b<color=hsv(1;2;3)>c<color=hex(1;2)>d<color=)"}, "abcd"},
        {{.text = "abcdefghijkl", .maxTextLength = 60, .breakMode = ThreeDots}, "abc..."},
        {{.text = "abc", .maxTextLength = 5, .breakMode = ThreeDots}, "..."},
        {{.text = "aaa bbb ccc", .maxTextLength = 70, .breakMode = LineBreak}, "aaa bbb\nccc"},
        {{.text = "a verylongword b c\nddd e", .maxTextLength = 50, .breakMode = LineBreak},
         "a\nverylongword\nb c\nddd e"},
        {{.text = "a 1234567", .maxTextLength = 50, .breakMode = LineBreak}, "a\n1 234 567"},
        {{.text = "aaa bbb", .maxTextLength = 10, .breakMode = DoNothing}, "aaa bbb"}};
    for (const auto& [data, shown] : cases) {
        EXPECT_EQ(AddText(Place({0, 0}), data).formattedText().ToString(), shown);
    }
}

TEST_F(TextMeshTest, TheBoundsFollowScalingKerningAndSpacing) {
    // A text too large for its limits shrinks evenly by the stronger of the two: 40 by 40 against
    // a height of 10 gives a quarter, so 10 by 10. With shouldScaleInCellSize it may grow as well,
    // from 20 by 20 to 60 by 60. An empty text has no width to scale by and keeps the height of a
    // line.
    const std::pair<vexaTextMeshData, Vec2> cases[] = {
        {{.text = "abcd", .maxTextLength = 20}, {20, 10}},
        {{.text = "abcd\nab", .maxTextHeight = 10}, {10, 10}},
        {{.text = "abcd\nab", .maxTextLength = 20, .maxTextHeight = 10}, {10, 10}},
        {{.text = "ab", .maxTextLength = 100, .maxTextHeight = 60, .shouldScaleInCellSize = true},
         {60, 60}},
        {{.text = "", .maxTextLength = 100, .shouldScaleInCellSize = true}, {0, 20}},
        {{.text = "AVA", .scale = {2, 1, 1}, .spacing = 1, .kerning = true}, {60, 20}},
        {{.text = "a\nb", .lineSpacing = 50}, {10, 50}}};
    for (const auto& [data, size] : cases) {
        EXPECT_EQ(Vec2(AddText(Place({0, 0}), data).currentMeshBounds().size), size) << data.text;
    }
}

TEST_F(TextMeshTest, LinesAreAlignedAndColouredWordByWord) {
    auto& text = AddText(
        Place({0, 0}),
        {.text = "<color=rgb(255;0;0)>1234</color>a\n<color=flt(0;1;0)>b<color=hex(00;00;FF)>c",
         .anchor = TextAnchor::UpperRight});
    // The first line is shown as "1 234a", six places that end at x 0. The 1 is therefore at -56,
    // the grouping space at -46 and the uncoloured a at -6. The second line is aligned to the same
    // right edge by itself.
    EXPECT_EQ(DrawnAt({-56, -10}), kRed);
    EXPECT_EQ(DrawnAt({-46, -10}), kNothing);
    EXPECT_EQ(DrawnAt({-16, -10}), kRed);
    EXPECT_EQ(DrawnAt({-6, -10}), kPlain);
    EXPECT_EQ(DrawnAt({-16, -30}), kGreen);
    EXPECT_EQ(DrawnAt({-6, -30}), kBlue);
    EXPECT_EQ(text.lastLetterVertices()[3], Vec3(-2, -40, 0));

    text.setText("a");
    // The gradient runs from the text's colour at the top vertices to color2 at the bottom ones.
    // With premultiplied alpha, the half transparent blue is stored as 128 in both its blue and
    // its alpha.
    text.setUseGradient(true);
    text.setColor2({0, 0, 1, 0.5f});
    text.font()->premultipliedAlpha = true;
    RunFrames();
    EXPECT_EQ(text.meshColors32()[1], (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(text.meshColors32()[2], (Pixel{0, 0, 128, 128}));
}

TEST_F(TextMeshTest, ChangesWaitForOneRebuildThatReusesPrewarmedRoom) {
    // Room for 20 letters means 80 vertices and 120 triangle indices, although the text has just
    // 12 visible letters.
    auto& text = AddText(Place({0, 0}), {.text = "abcdef\nabcdef", .prewarmedCharactersCount = 20});
    RunFrames();
    EXPECT_EQ(text.meshVertices().size(), 80U);
    EXPECT_EQ(text.meshTriangles().size(), 120U);
    const Vec3* const room = text.meshVertices().data();

    text.setText("abcdefghijklmno");
    text.setColor(kBlack);
    text.setScale(Vec3(2));
    // Three changes leave a single entry in the queue, and the mesh is untouched until a frame
    // runs.
    EXPECT_EQ(vexaUpdateManager::Instance().queueLength(), 1U);
    // Vertex 57 belongs to the fifteenth letter, which the old text does not have. The longer text
    // fills it, while vertex 60, the start of the sixteenth, stays zero.
    EXPECT_EQ(room[57], Vec3(0));
    RunFrames();
    // The pointer may be read again only if the buffer has not moved, so this check has to stop
    // the test on failure.
    ASSERT_EQ(text.meshVertices().data(), room);
    EXPECT_EQ(room[57], Vec3(146, 12, 0));
    EXPECT_EQ(room[60], Vec3(0));
}

TEST_F(TextMeshTest, ATextWaitsInTheQueueForItsFontAndADestroyedOneLeavesIt) {
    // Without a font the text cannot be built and keeps its place in the queue, while the
    // destroyed one next to it must not be left there. Once the font arrives, the waiting text is
    // drawn and the queue empties.
    auto& text = Place({0, 0}).Add<vexaTextMesh>(vexaTextMeshData{.text = "a"});
    Place({0, 0}).Add<vexaTextMesh>().object().Destroy();
    RunFrames(2);
    EXPECT_EQ(vexaUpdateManager::Instance().queueLength(), 1U);
    text.setFont(vexaFontData::Load("art/blocks"));
    EXPECT_EQ(DrawnAt({0, 0}), kPlain);
    EXPECT_EQ(vexaUpdateManager::Instance().queueLength(), 0U);
}

TEST_F(TextMeshTest, AFontDrawsWithItsPlatformsVariant) {
    // The platform is 2x, so the second variant is taken, and the first, which does not exist,
    // does no harm.
    PutFile("font.json", R"({"type": "vexaFontData", "hasPlatformData": true,
                             "fontPlatforms": ["4x", "2x"], "fontPlatformGUIDs": ["gone", "b"]})");
    PutFile("vexa/vexa_b.json", R"({"objectReference": "art/blocks"})");
    AddText(Place({0, 0}), {.font = vexaFontData::Load("font"), .text = "a"});
    EXPECT_EQ(DrawnAt({0, 0}), kPlain);
}

TEST_F(TextMeshTest, APackedFontShowsEachGlyphsChannelAlone) {
    const auto font = vexaFontData::Load("art/blocks");
    font->isPacked = true;
    font->material->SetColor(Material::kColor, Color::FromHex(kCyan));
    vexaFontChar glyph{.p0 = {0, 20, 0}, .p1 = {20, 0, 0}, .uv0 = {0, 1}, .uv1 = {1.0f / 3, 0}};
    glyph.advance = 20;
    // Adds the same glyph under four keys that differ in their channel. Keys and values have to
    // stay in step, as they are matched by index.
    for (; glyph.channel < 4; ++glyph.channel) {
        font->charDictKeys.push_back("rgba"[glyph.channel]);
        font->charDictValues.push_back(glyph);
    }
    AddText(Place({0, 0}), {.text = "rgba", .anchor = TextAnchor::LowerLeft});

    // All four lie on the picture that is red and green over blue and yellow.
    const auto row = [&](float y) {
        std::string shown;
        for (int half = 0; half < 8; ++half) {
            const int color = DrawnAt({5 + 10 * half, y});
            shown += color == kCyan ? '#' : color == kNothing ? '.' : '?';
        }
        return shown;
    };
    EXPECT_EQ(row(15), "#..#..##");
    EXPECT_EQ(row(5), ".#.##.##");
    // With just the green channel left, the second letter alone is filled. The change is made to
    // the texture after the text was drawn.
    std::ranges::fill(font->texture->EditPixels(), Pixel{0, 255, 0, 0});
    EXPECT_EQ(row(5), "..##....") << "it follows a picture that arrives later";
}

TEST_F(TextMeshTest, AGradientFontTintsEachGlyphByItsColumnAlsoInABatch) {
    const auto font = vexaFontData::Load("art/blocks");
    const auto texel = [](int color) { return ToColor32(Color::FromHex(color)); };
    font->gradientTexture = std::make_shared<Texture>(
        2, 2, std::vector{texel(kRed), texel(kGreen), texel(kBlue), texel(kYellow)});
    font->textureGradients = true;
    font->gradientCount = 2;
    // The u of 0.25 is the middle of the first of two columns. Choosing column 1 moves it half a
    // picture on, to the green over yellow side.
    font->charDictValues[0].gradientUv = {{0.25f, 1}, {0.25f, 1}, {0.25f, 0}, {0.25f, 0}};

    SceneObject& object = Place({0, 0});
    auto& link = object.Add<tmBatchObject>();
    AddText(object,
            {.text = "a^0b^1^cF0FFc", .textureGradient = 1, .anchor = TextAnchor::LowerLeft});
    // The first round draws through the batch and the second without it, after the link is
    // disabled, and both must look the same. The last letter takes column 1 tinted with magenta,
    // so green turns to nothing and yellow to red.
    for (const bool batched : {true, false}) {
        const auto row = [&](float y) {
            return std::array{DrawnAt({4, y}), DrawnAt({14, y}), DrawnAt({24, y})};
        };
        EXPECT_EQ(row(9.5f), (std::array{kGreen, kRed, kNothing}));
        EXPECT_EQ(row(6.5f), (std::array{kYellow, kBlue, kRed}));
        EXPECT_EQ(link.batched(), batched);
        link.setEnabled(false);
    }
}

TEST_F(TextMeshTest, ACellGivesLimitsAndAnchorAndACameraGivesThePixelSize) {
    auto& text = AddText(Place({3, 4}), {.text = "abcdefgh"});
    // Eight letters of 10 shrink from 80 to the cell's 40, and the height follows from 20 to 10.
    // The text is anchored to the right edge at 20 and extends to the left, so the centre of its
    // bounds is at -20.
    text.RepositionForCell({.anchor = AnchorType::Right, .cellRect = {0, 0, 40, 30}});
    EXPECT_EQ(text.object().localPosition(), Vec2(20, 4));
    EXPECT_EQ(text.currentMeshBounds(), (Bounds{{-20, 0, 0}, {40, 10, 0}}));

    text.setScale({-1, 1, 1});
    text.MakePixelPerfect();
    EXPECT_EQ(text.scale(), Vec3(-427, 427, 427));
    // This camera's mask leaves out the text's layer, so the text has to take its measure from the
    // second camera.
    Place({0, 0}).Add<vexaCamera>().cullingMask = LayerBit(5);
    auto& camera = Place({0, 0}, -160).Add<vexaCamera>();
    camera.orthographicPixelsPerMeter = 4;
    // At 4 pixels per unit a pixel is 0.25 units. The negative sign of the scale is kept, so a
    // mirrored text stays mirrored.
    text.MakePixelPerfect();
    EXPECT_EQ(text.scale(), Vec3(-0.25f, 0.25f, 0.25f));
    camera.projection = vexaCamera::Projection::Perspective;
    camera.fieldOfView = 90;
    text.MakePixelPerfect();
    // At 90 degrees the view is twice as high as it is far away, 320 units at a distance of 160.
    // Spread over 640 pixels that makes half a unit for each.
    EXPECT_FLOAT_EQ(text.scale().y, 2.0f * 160 / 640);
}

TEST_F(TextMeshTest, LinksAreColouredUnderlinedAndCoveredInTheFrameOfTheirLayout) {
    // The first letter takes two bytes, so byte positions and letter positions differ from there
    // on. The link's word also consists of letters that occur in the colour marks around it and
    // must not be looked for in them.
    auto& text = AddText<vexaTextMeshClickable>(Place({0, 0}), {.text = "é\nsee FF"});
    text.clickableColor = Color::FromHex(kRed);
    text.lineThickness = 1;
    text.lineUpOffset = -10;
    text.clickables = {{"FF", text.object().Add<BoxCollider>()},
                       {"absent", text.object().Add<BoxCollider>()},
                       {""}};
    text.SetColors();
    // Lays the text out at once: the checks on the text and the colliders follow without a frame
    // in between.
    text.RepositionForCell({.cellRect = {0, 0, 200, 100}});

    EXPECT_EQ(text.text(), "é\nsee ^CFF0000FFFF^CFFFFFFFF");
    // "see FF" is centred, so the link starts at x 10, and its last letter ends at 28. That puts
    // the middle at 19 with 9 to each side.
    EXPECT_EQ(text.clickables[0].boxCollider->offset(), Vec2(19, -12));
    EXPECT_EQ(text.clickables[0].boxCollider->halfSize(), Vec2(9, 2.5f));
    // A word that does not occur in the text keeps empty bounds, although it has a collider.
    EXPECT_EQ(text.clickables[1].bounds, Bounds());
    EXPECT_EQ(DrawnAt({-26, -12}), kPlain);
    EXPECT_EQ(DrawnAt({14, -12}), kRed);
    // Between the two letters of the link, where just the underline is drawn; the point at 5 lies
    // before its start.
    EXPECT_EQ(DrawnAt({19, -24.5f}), kRed);
    EXPECT_EQ(DrawnAt({5, -24.5f}), kNothing);
}

}  // namespace
}  // namespace vorl
