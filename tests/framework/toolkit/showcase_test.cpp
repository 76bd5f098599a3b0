/*
 * Builds one scene of sprites, texts, a layout, meshes, progress bars and tweens, then checks the
 * picture in two ways: by the colour at chosen points and by the extent of one colour within an
 * area. The helpers place their objects at fixed world positions, so the numbers in the test
 * depend on the numbers in the helpers, and moving an object means moving its probes. PutLetters()
 * has to run before the texts and the layout, which take their font from it. The tweens are
 * started last, run for half of their second and are then held there while the picture is
 * examined.
 */
#include <cstdlib>

#include "engine/resources/font.h"
#include "engine/resources/resources.h"
#include "framework/layout/gui_layouter.h"
#include "framework/layout/size_helper.h"
#include "framework/toolkit/clickable_text.h"
#include "framework/toolkit/meshes/circle_colored_mesh.h"
#include "framework/toolkit/meshes/tor_mesh.h"
#include "framework/toolkit/meshes/trapezoid_mesh.h"
#include "framework/toolkit/progress_bar.h"
#include "framework/toolkit/sliced_sprite.h"
#include "framework/toolkit/toolkit_tweens.h"
#include "framework/toolkit/ui_mask.h"
#include "support/toolkit_fixture.h"

namespace vorl {
namespace {

/// One scene with everything that the toolkit draws, row by row from the top. With VORL_SHOWCASE
/// set to a file's path, the picture is saved there.
class ShowcaseTest : public ToolkitTest {
protected:
    // World units for one unit of the game font. Glyph boxes and advances are multiplied by it
    // both in the font that PutLetters() writes and in WidthOf(), so expected and drawn widths
    // agree.
    static constexpr float kEm = 16;

    // Adds up plain advances, without kerning, spacing or scale. A caller has to pass the text as
    // it is shown, so a grouped number needs its spaces.
    static float WidthOf(std::string_view text) {
        float width = 0;
        for (const char letter : text) width += Resources::font().GetGlyph(letter).advance * kEm;
        return width;
    }

    /// The game's own letters as the files of a toolkit font.
    void PutLetters() {
        // The real font lies in the assets folder beside the executable's own folder, found
        // through Linux's /proc. The font is asked for while assetsDir points there, and the
        // test's own directory is put back at once, because the files written below belong in it.
        Device::current().assetsDir =
            std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../assets";
        const Font& font = Resources::font();
        Device::current().assetsDir = assets;

        const auto point = [](float x, float y) {
            return fmt::format(R"({{"x": {}, "y": {}}})", x, y);
        };
        // The empty entry stands for code 0 and the loop adds one entry for each code from 1 to
        // 'z', so a letter's index in the list equals its code. Codes that the font lacks get a
        // default glyph, since skipping them would shift the letters after them.
        std::string chars = "{}";
        for (char32_t code = 1; code <= 'z'; ++code) {
            const Glyph glyph = font.glyphs.contains(code) ? font.glyphs.at(code) : Glyph();
            // Raises the glyph by 4 units within its line. Below, p0 becomes the upper left corner
            // and p1 the lower right, and uv0 and uv1 name the same two corners of the picture.
            const Vec2 low = glyph.bounds.min() * kEm + Vec2(0, 4);
            const Vec2 high = glyph.bounds.max() * kEm + Vec2(0, 4);
            chars += fmt::format(R"(, {{"p0": {}, "p1": {}, "uv0": {}, "uv1": {}, "advance": {}}})",
                                 point(low.x, high.y), point(high.x, low.y),
                                 point(glyph.uv.x, glyph.uv.max().y),
                                 point(glyph.uv.max().x, glyph.uv.y), glyph.advance * kEm);
        }
        // The picture and the description that refers to it are both in place before the font is
        // loaded.
        PutTexture("art/glyphs.png", *font.texture);
        PutFile("art/letters.json",
                R"({"type": "vexaFontData", "lineHeight": 24, "texelSize": {"x": 2, "y": 2},
                                        "material": {"texture": "art/glyphs"}, "chars": [)" +
                    chars + "]}");
        letters = vexaFontData::Load("art/letters");
    }

    void AddSprites() {
        // The picture is 20 units wide, so at scale 4 it covers 40 units to each side of its
        // centre, and the probes 20 units off the centre fall into its quarters.
        AddSprite(Place({-150, 350}), "quarters").setScale(Vec3(4));

        // The borders are found under the key "kit+frame", the collection and the sprite, and are
        // fractions of the sprite's size. The file is written before the sliced sprite that needs
        // it is created.
        PutFile("vexaSliceBordersCollector.json",
                R"({"borders": {"pairData": [{"pairKey": "kit+frame", "pairValue":
            {"borderTop": 0.3, "borderBottom": 0.3, "borderLeft": 0.3, "borderRight": 0.3}}]}})");
        AddSprite<vexaSlicedSprite>(Place({0, 350}), "frame").setDimensions({140, 60});

        AddSprite(Place({150, 350}), "quarters").setScale(Vec3(4));
        SceneObject& mask = Place({150, 350});
        // Turned by 45 degrees, the 40 by 40 mask reaches about 28 units straight up but only 20
        // along the diagonal. The point 22 above the centre is therefore hidden, while the one 18
        // right and 18 up, about 25 along the diagonal, stays visible. Without the turn the second
        // point would be hidden too.
        mask.setLocalAngle(45);
        mask.Add<vexaUIMask>().RepositionForCell({.cellRect = {0, 0, 40, 40}});
    }

    void AddTexts() {
        // The limit of 300 from x -200 puts the right edge of the text at 100, which the test uses
        // as the bound for the second line.
        AddText(Place({-200, 280}),
                {.font = letters,
                 .text = "Score <color=rgb(255;255;0)>1234567</color> wraps onto a second line",
                 .maxTextLength = 300,
                 .breakMode = LineBreakMode::LineBreak,
                 .anchor = TextAnchor::UpperLeft});
        auto& link = AddText<vexaTextMeshClickable>(
            Place({0, 200}), {.font = letters, .text = "Read the rules first"});
        link.clickableColor = Color::FromHex(kCyan);
        link.lineThickness = 1;
        link.lineUpOffset = -7;
        // The word and its collider have to be known before SetColors(), which works the link
        // colour into the text, and Rebuild() then makes the mesh from that text.
        link.clickables = {{"rules", link.object().Add<BoxCollider>()}};
        link.SetColors();
        link.Rebuild();
    }

    /// 400 wide: 100 fixed, then one share and two of what is left.
    void AddLayout() {
        SceneObject& row = Place({-200, 120});
        // Adds a cell to the row and returns a child object for its content. The child is entered
        // in layoutHandlerObjects, through which the cell hands its rectangle on to whatever the
        // caller adds to it.
        const auto cell = [&](GUILayoutCellType type, float size) -> SceneObject& {
            auto& slot = row.AddChild("Cell").Add<GUILayoutCell>(type, size);
            return *slot.layoutHandlerObjects.emplace_back(slot.object().AddChild("Content"));
        };
        AddSprite(cell(GUILayoutCellType::FixedSize, 100), "white").setColor(Color::FromHex(kRed));
        AddSprite<vexaSlicedSprite>(cell(GUILayoutCellType::Flexible, 1), "frame");
        AddText(cell(GUILayoutCellType::Flexible, 2), {.font = letters,
                                                       .text = "Too long for its cell by far",
                                                       .breakMode = LineBreakMode::ThreeDots,
                                                       .color = Color::FromHex(kGreen)});
        // The cells exist by now, so the width can be shared out: 300 remain after the fixed 100,
        // giving 100 and 200. The cells run from -200 to -100, from -100 to 0 and from 0 to 200,
        // and stand between y 90 and 150.
        row.Add<GUILayouter>().setOccupiedPixels({0, 0, 400, 60});
    }

    /// Centred, and at its design size whatever the screen's.
    template <class T>
    static T& AddShape(Vec2 position) {
        T& shape = Place(position).template Add<T>();
        shape.vertAnchor = VerticalAnchor::Center;
        shape.horizAnchor = HorizontalAnchor::Center;
        // Cancels the height factor that these shapes take from the screen, so the sizes set by
        // AddMeshes() are world units.
        shape.setScale(Vec2(1 / SizeHelper::HeightFactor()));
        return shape;
    }

    static void AddMeshes() {
        // Spans y -30 to 50 and narrows from 100 to 40. At y 45 it reaches about 22 units from its
        // middle, so x -190 is outside there, yet inside at y -25, where it reaches about 48.
        auto& trapezoid = AddShape<TrapezoidMesh>({-150, 10});
        trapezoid.setTopWidth(40);
        trapezoid.setBottomWidth(100);
        trapezoid.setHeight(80);
        trapezoid.setColor(Color::FromHex(kYellow));

        // With 270 degrees drawn, the upper left quarter stays open. The points 25 off the centre
        // both ways are about 35 away from it, between the radii 25 and 45.
        auto& ring = AddShape<TorMesh>({0, 10});
        ring.smallRadius = 25;
        ring.segmentAngle = 270;
        ring.setBigRadius(45);
        ring.SetBaseMeshColor(Color::FromHex(kGreen));

        // The scale of 42 acts as the radius: a point 25 off both ways is about 35 away and
        // inside, one 35 off both ways is about 49 away and outside.
        auto& disc = AddSprite<CircleColoredMesh>(Place({150, 10}), "quarters");
        disc.vertexCount = 32;
        disc.setScale(Vec3(42));
        disc.Build();

        auto& quad = Place({-150, -100}).Add<ColorQuad>();
        quad.setSize({100, 60});
        quad.setTintColor(Color::FromHex(kCyan));

        // The quad begins at x -58 and is 256 wide, so the probe at 5.5 lies 63.5 along it. That
        // is about 0.248 of the way from red to blue, hence 0xc0 of red and 0x3f of blue.
        auto& gradient = Place({70, -100}).Add<GradientQuad>();
        gradient.gradientColors.colorKeys = {{Color::FromHex(kRed), 0}, {Color::FromHex(kBlue), 1}};
        gradient.setSize({256, 60});
    }

    // One bar for each fill direction, 90 apart and 70 wide. The first is filled for 49 units from
    // its left edge at -215, so up to -166, between its two probes. The last is filled clockwise
    // from the top for 252 degrees, which takes in the probe at about 214 degrees and leaves out
    // the one at about 326.
    static void AddBars() {
        using enum vexaProgressBar::FillDirection;
        float x = -180;
        for (const auto direction : {Horizontal, Vertical, Radial90, Radial180, Radial360}) {
            auto& bar = AddSprite<vexaProgressBar>(Place({x, -210}), "quarters");
            bar.setScale(Vec3(3.5f));
            bar.setFillDirection(direction);
            bar.setFillAmount(0.7f);
            x += 90;
        }
    }

    /// Each takes a second.
    static void StartTweens() {
        SceneObject& growing = AddSprite(Place({-150, -330}), "white").object();
        auto& scale = growing.Add<TweenVexaSpriteScale>();
        scale.endScale = Vec3(8);
        scale.Play(true);
        TweenColor::SetColor(growing, Color::FromHex(kRed), 1);

        auto& belt = Place({100, -330}).Add<ColorQuad>();
        belt.meshRenderer().sharedMaterial()->setMainTexture(Kit()->textures[0].get());
        belt.setSize({180, 60});
        // SetOffset() prepares the tween without running it, which is checked before Play() starts
        // it. Half way, the offset is a third of the picture: the left part of the belt then shows
        // the white sprite, and its right end wraps round to the quarters at the start of the
        // picture.
        EXPECT_FALSE(TweenTextureOffset::SetOffset(belt.object(), 1, {2.0f / 3, 0}).isRun());
        belt.object().Get<TweenTextureOffset>().Play(true);
    }

    /// The box around the pixels of that colour in an area of the world.
    static Rect Extent(const Texture& picture, int color, const Rect& area) {
        // Compares colours exactly, so pixels blended at the edge of a letter do not count. The
        // extents come out a little small, which is why the test compares them with a tolerance.
        std::vector<Vec3> found;
        for (int i = 0; i < picture.width() * picture.height(); ++i) {
            // The picture is stored from its top row down while screen coordinates start at the
            // bottom, so the row is turned over.
            const Vec2 point = Camera::main()->ScreenToWorld(
                glm::ivec2(i % picture.width(), picture.height() - 1 - i / picture.width()));
            if (area.Contains(point) && picture.pixels()[i] == ToColor32(Color::FromHex(color)))
                found.emplace_back(point, 0);
        }
        const Bounds box = Bounds::Around(found);
        return Rect::FromCorners(Vec2(box.min()), Vec2(box.max()));
    }

    // Set by PutLetters() and shared by the texts and the layout.
    std::shared_ptr<vexaFontData> letters;
};

TEST_F(ShowcaseTest, EverythingThatTheToolkitDrawsShowsInItsPlace) {
    PutLetters();
    AddSprites();
    AddTexts();
    AddLayout();
    AddMeshes();
    AddBars();
    StartTweens();
    RunFor(0.5);
    // Further frames take no time, so the tweens stay half way while the probes are read.
    frameTime = 0;

    const auto picture = Screenshot(engine->drawList());
    if (const char* file = std::getenv("VORL_SHOWCASE")) WriteBytes(file, picture->EncodePng());

    // Many probes come in pairs on either side of an edge, so a shape that is too large fails as
    // well as one that is too small. The grown square, for instance, has to cover the point 36
    // from its centre but not the one 43 away, while at its final scale it would reach 80.
    const struct {
        const char* what;
        Vec2 point;
        int color;
    } probes[] = {{"sprite", {-170, 370}, kRed},
                  {"sprite", {-130, 330}, kYellow},
                  {"sliced border", {-68, 350}, kCyan},
                  {"sliced middle", {-60, 350}, kGrey},
                  {"masked", {150, 372}, kNothing},
                  {"beside the mask", {168, 368}, kGreen},
                  {"fixed cell", {-102, 148}, kRed},
                  {"flexible cell", {-98, 120}, kCyan},
                  {"flexible cell", {-2, 120}, kCyan},
                  {"trapezoid", {-190, -25}, kYellow},
                  {"beside the trapezoid", {-190, 45}, kNothing},
                  {"ring", {25, 35}, kGreen},
                  {"ring's hole", {5, 15}, kNothing},
                  {"ring's gap", {-25, 35}, kNothing},
                  {"disc", {175, 35}, kBlue},
                  {"beside the disc", {185, 45}, kNothing},
                  {"colour quad", {-198, -72}, kCyan},
                  {"gradient", {5.5f, -100}, 0xc0003f},
                  {"bar", {-170, -200}, kGreen},
                  {"past the bar", {-160, -200}, kNothing},
                  {"dial", {170, -225}, kBlue},
                  {"past the dial", {170, -195}, kNothing},
                  {"half grown", {-193, -330}, kNothing},
                  {"moved texture", {40, -330}, kPlain},
                  {"moved texture", {175, -315}, kGreen}};
    for (const auto& probe : probes) EXPECT_EQ(DrawnAt(probe.point), probe.color) << probe.what;
    // White on its way to red has lost half of its green and blue. The tolerance allows about 8
    // steps in each of those two, and a single step of red already exceeds it.
    EXPECT_NEAR(DrawnAt({-186, -330}), 0xff8080, 0x808) << "half way to red";

    // The number is "1 234 567" behind "Score ", and the second line ends within the limit.
    const Rect number = Extent(*picture, kYellow, {-240, 220, 480, 70});
    EXPECT_NEAR(number.x, -200 + WidthOf("Score "), 2);
    EXPECT_NEAR(number.width, WidthOf("1 234 567"), 4);
    // A line is 24 high and the text starts at y 280, so the area below 255 holds the second line
    // without the first.
    EXPECT_THAT(Extent(*picture, kPlain, {-240, 230, 480, 25}).max().x,
                testing::AllOf(testing::Gt(-100), testing::Lt(100)));
    EXPECT_NEAR(Extent(*picture, kCyan, {-240, 180, 480, 40}).width, WidthOf("rules"), 4)
        << "the link";
    // The shortened text has to use most of its cell's 200 units without leaving it.
    EXPECT_THAT(Extent(*picture, kGreen, {-240, 90, 480, 60}).width,
                testing::AllOf(testing::Gt(180), testing::Lt(200)));
}

}  // namespace
}  // namespace vorl
