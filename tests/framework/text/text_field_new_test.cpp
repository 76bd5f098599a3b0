/*
 * Drives labels and a button through real frames and checks their text, size and colour. Text
 * comes either from a language key with parameters or from a literal, and is then shrunk to a
 * width limit. One test compares the room a label claims with the pixels it inks in a screenshot,
 * since the two are worked out in different units.
 */
#include "framework/text/text_field_new.h"

#include "engine/device/device.h"
#include "engine/render/screenshot.h"
#include "engine/resources/localisation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/widgets/push_button.h"
#include "support/engine_fixture.h"

namespace vorl {
namespace {

using testing::ElementsAre;

class TextFieldNewTest : public EngineTest {
protected:
    SceneObject& root = SceneObject::Create("root");
};

TEST(FormatText, FillsPadsAndLeavesWhatItCannotFill) {
    // Placeholders choose arguments by index, so their order in the text is free. D2 and 00 both
    // pad a whole number to two digits.
    EXPECT_EQ(FormatText("{1} of {0}", {3, "one"}), "one of 3");
    EXPECT_EQ(FormatText("{0:D2}:{1:00} {2}", {4, 5, 1.5f}), "04:05 1.5");
    // Doubled braces become literal ones. An index past the last argument, a name in place of a
    // number and an unclosed brace all stay as written.
    EXPECT_EQ(FormatText("{{0}} {3} {x} {0", {1}), "{0} {3} {x} {0");
}

TEST_F(TextFieldNewTest, FollowsTheLanguageUntilItIsGivenALiteralText) {
    auto& label = AddLabel(root, "label", {.key = "str.stageValue"});
    label.SetParams({7});
    EXPECT_EQ(label.text(), "STAGE 7");

    // The language changes while the label is inactive, so the label has to catch up when it is
    // switched on again.
    root.setActive(false);
    Localisation::SetLanguage("ru");
    root.setActive(true);
    EXPECT_EQ(label.text(), "ЭТАП 7");

    // A literal replaces the key, so the next change of language leaves it alone. Upper case turns
    // ß into two letters, which a conversion of one character to one character could not do.
    label.setText("straße");
    Localisation::SetLanguage("en");
    EXPECT_EQ(label.text(), "STRASSE");

    // An unknown key is reported and the text already shown stays.
    label.setTextKey("str.nothing");
    EXPECT_EQ(label.text(), "STRASSE");
    EXPECT_THAT(Console::TakeFaults(), ElementsAre("Wrong key: str.nothing"));
}

TEST_F(TextFieldNewTest, ShrinksToItsLimitAndReportsOnlyRealChanges) {
    auto& label = AddLabel(root, "label", {.text = "abc", .maxWidth = 40});
    label.textOpacityFromBg = true;
    int resizes = 0;
    label.textFieldDidResized = [&](TextFieldNew&) { ++resizes; };
    // The callback was set after the label was made, yet it still hears of the first layout. The
    // frames after that change nothing and must stay silent.
    RunFrames(3);
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(label.textScale(), 1);

    // The width lands exactly on the limit. A scale under 0.6 means that the text at full size
    // would want more than about 40 / 0.6 = 67 units.
    label.setText("abc abc abc abc");
    RunFrames(3);
    EXPECT_EQ(resizes, 2);
    EXPECT_FLOAT_EQ(label.width(), 40);
    EXPECT_LT(label.textScale(), 0.6f);
}

// At 2.7 pixels to the unit, 8 units are 21.6 pixels, but the glyphs come out 24 high, about a
// ninth larger. Room measured from the units alone would be too narrow for the ink.
TEST_F(TextFieldNewTest, ALabelTakesTheRoomThatItDrawsAndAShrunkOneDrawsNoMore) {
    // 2.7 screen pixels to the canvas unit, where the letters of 8 units are drawn 24 pixels high.
    Device::current().screenSize = {432, 768};
    root.Add<Canvas>();
    // Screen columns, from the left.
    const auto inkedColumns = [&] {
        RunFrames();
        const auto picture = Screenshot(engine->drawList());
        // The corner pixel stands for the background, so no text may reach it.
        const Pixel background = picture->pixel(0, 0);
        // The range starts inside out, so the first inked pixel sets both ends. The second end is
        // exclusive, and a blank picture gives the width and -1.
        std::pair columns{picture->width(), -1};
        for (int y = 0; y < picture->height(); ++y) {
            for (int x = 0; x < picture->width(); ++x) {
                if (picture->pixel(x, y) == background) continue;
                columns = {std::min(columns.first, x), std::max(columns.second, x + 1)};
            }
        }
        return columns;
    };
    const auto screenColumns = [](const Rect& bounds) {
        return std::pair{Canvas::ToScreen(bounds.min()).x, Canvas::ToScreen(bounds.max()).x};
    };

    auto& free = AddLabel(root, "label", {.text = "free chests", .color = kWhite});
    const auto [left, right] = inkedColumns();
    const auto [roomLeft, roomRight] = screenColumns(free.object().rect().worldBounds());
    EXPECT_LE(roomLeft, static_cast<float>(left));
    EXPECT_GE(roomRight, static_cast<float>(right));

    // Made to shrink a little, it could keep its glyphs' size on screen, but not its room.
    const float width = free.width();
    // The first label is hidden so that the next screenshot holds the ink of the shrunk one alone.
    free.object().setActive(false);
    auto& shrunk = AddLabel(root, "shrunk",
                            {.text = "free chests", .color = kWhite, .maxWidth = width * 0.95f});
    const auto [shrunkLeft, shrunkRight] = inkedColumns();
    // At a scale of 0.95 the letters ask for 8 * 0.95 * 2.7 = 20.5 pixels. If they were still
    // drawn 24 high, the ink would be as wide as before, so the scale has to fall further than the
    // limit suggests.
    EXPECT_LT(shrunk.textScale(), 0.95f);
    EXPECT_LE(static_cast<float>(shrunkRight - shrunkLeft), width * 0.95f * 2.7f);
    const auto [limitLeft, limitRight] = screenColumns(shrunk.object().rect().worldBounds());
    EXPECT_LE(limitLeft, static_cast<float>(shrunkLeft));
    EXPECT_GE(limitRight, static_cast<float>(shrunkRight));
}

TEST_F(TextFieldNewTest, APresetSizesTheFontAndABackgroundLendsItsOpacity) {
    const std::pair<TextFontSize, float> presets[] = {{TextFontSize::Small, 8},
                                                      {TextFontSize::Medium, 12},
                                                      {TextFontSize::Big, 16},
                                                      {TextFontSize::SuperSmall, 6}};
    for (const auto& [preset, fontSize] : presets) {
        auto& label = AddLabel(root, "label", {.text = "a", .size = preset});
        EXPECT_EQ(label.textComponent->fontSize(), fontSize) << static_cast<int>(preset);
    }

    // Built as a screen is, so that the labels wake with the flag set; only the first has an image.
    constexpr Color kInk{1, 0.5f, 0, 1};
    // The scene objects own the labels; these pointers are for the checks after the screen is
    // built.
    std::vector<TextFieldNew*> labels;
    const auto build = [&](SceneObject& screen) {
        for (const bool withImage : {true, false}) {
            TextFieldNew& label = AddLabel(screen, "digit", {.text = "3", .color = kInk});
            label.textOpacityFromBg = true;
            if (withImage) label.object().Add<Image>();
            labels.push_back(&label);
        }
    };
    Instantiate({"screen", build}, &root);
    for (TextFieldNew* label : labels) label->setBgColor(kBlack.WithAlpha(0.25f));
    RunFrames();
    // Only the alpha of the background is taken, and the ink keeps its own red, green and blue.
    // Without an image the label ignores the background and stays opaque.
    EXPECT_EQ(labels[0]->textComponent->color, kInk.WithAlpha(0.25f));
    EXPECT_EQ(labels[1]->textComponent->color, kInk);
}

TEST_F(TextFieldNewTest, AButtonKeepsItsCaptionAndIconCentredAndInside) {
    auto& button = AddButton(root, "button",
                             {.size = {60, 20}, .text = "a long caption", .icon = "ui/icon_video"});
    const auto boundsOf = [](const Component& part) { return part.object().rect().worldBounds(); };
    RunFrames();
    // The button reaches from -30 to 30. A margin of 4 at both ends leaves -26 to 26 for the icon,
    // a gap of 4 and the caption, which must shrink to fit what is left.
    EXPECT_FLOAT_EQ(boundsOf(*button.icon).x, -26);
    EXPECT_FLOAT_EQ(boundsOf(*button.caption).x, boundsOf(*button.icon).max().x + 4);
    EXPECT_FLOAT_EQ(boundsOf(*button.caption).max().x, 26);

    button.setIcon("");
    // No frame runs after the icon is removed, so the caption must be centred at once. The
    // tolerance is absolute because a relative one allows almost nothing around zero.
    EXPECT_NEAR(boundsOf(*button.caption).center().x, 0, 1e-4);
}

}  // namespace
}  // namespace vorl
