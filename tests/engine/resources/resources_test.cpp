/*
 * Checks how assets are found, verified and replaced when missing or damaged, and how glyph
 * designs, text tables and textures are read. The damage tests get hold of the shipped assets
 * first, then point the device at a folder of their own and write altered copies there for the
 * next lookup to load. Faults gather in the console until TakeFaults hands them over, and two
 * tests compare that list in order. The checksum and texture tests need no assets.
 */
#include "engine/resources/resources.h"

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/resources/baked_formats.h"
#include "engine/resources/checksum.h"
#include "engine/resources/files.h"
#include "engine/resources/font.h"
#include "engine/resources/localisation.h"
#include "support/engine_fixture.h"

namespace vorl {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ResourcesTest : public EngineTest {
protected:
    // Lookups go to the returned folder from here on, so a test that needs shipped bytes must read
    // them, or note the old assetsDir, before it calls this.
    std::filesystem::path UseEmptyAssets() {
        const auto folder = UseDataDir();
        Device::current().assetsDir = folder;
        return folder;
    }
};

TEST_F(ResourcesTest, WhatIsMissingIsReportedOnceAndReplaced) {
    // Two rounds of the same lookups must leave one fault for each missing thing, in the order of
    // the first round, so the second round has to be silent.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Resources::GetSprite("no/sprite"), Resources::white());
        EXPECT_EQ(Resources::GetClip("no/clip"), nullptr);
        EXPECT_EQ(&Resources::font().GetGlyph(U'ก'), &Resources::font().GetGlyph(U'?'));
        EXPECT_EQ(Localisation::GetText("no.text"), "");
    }
    EXPECT_THAT(Console::TakeFaults(), ElementsAre(HasSubstr("no/sprite"), HasSubstr("no/clip"),
                                                   HasSubstr("U+0E01"), HasSubstr("no.text")));
}

TEST_F(ResourcesTest, DamagedFilesAreReportedAndHarmless) {
    const Bytes atlas = Resources::ReadFile("atlas.bin").value();
    const Bytes clip = Resources::ReadFile("sounds/jump.wav").value();
    const auto folder = UseEmptyAssets();
    std::filesystem::create_directory(folder / "sounds");
    WriteBytes(folder / "atlas.bin", std::span(atlas).first(atlas.size() - 1));
    WriteBytes(folder / "sounds/jump.wav", std::span(clip).first(clip.size() - 2));

    EXPECT_NE(Resources::white()->texture, nullptr);
    EXPECT_EQ(Resources::GetClip("jump"), nullptr);
    EXPECT_THAT(Console::TakeFaults(), ElementsAre(HasSubstr("atlas.bin"), HasSubstr("jump")));
}

TEST_F(ResourcesTest, AFlippedBitInAnyBakedFileIsReportedAsDamageByName) {
    const auto shipped = Device::current().assetsDir;
    const auto folder = UseEmptyAssets();
    for (const char* path : {"atlas.bin", "sounds/jump.wav", "text/en.bin"}) {
        Bytes bytes = ReadBytes(shipped / path).value();
        // One bit changes and the length stays the same, so a check of sizes alone would miss it.
        bytes[bytes.size() / 3] ^= 0x10;
        std::filesystem::create_directories((folder / path).parent_path());
        WriteBytes(folder / path, bytes);
    }
    EXPECT_NE(Resources::white()->texture, nullptr);
    EXPECT_EQ(Resources::GetClip("jump"), nullptr);
    EXPECT_EQ(Localisation::GetText("play"), "");
    const std::string_view damaged = ": its checksum does not match it";
    EXPECT_THAT(Console::TakeFaults(),
                testing::IsSupersetOf({HasSubstr(fmt::format("Damaged asset atlas.bin{}", damaged)),
                                       HasSubstr(fmt::format("sounds/jump.wav{}", damaged)),
                                       HasSubstr(fmt::format("text table en{}", damaged))}));
}

TEST(Checksum, FindsChangesThatAMultiplicationAloneWouldLetCancel) {
    // Seven words of eight bytes, and five bytes after them.
    Bytes bytes(61);
    // As 37 is odd, the 61 bytes all differ modulo 256 (byte 7 is 259 - 256 = 3). No two words are
    // alike, so swapping two of them is a real change.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 37);
    // Bytes 7 and 23 end the first and third words. A flipped top bit stays in the top bit under
    // multiplication by an odd number, so two such flips would cancel in a plain sum. Byte 58 lies
    // in the tail, bytes 56 to 60.
    const std::vector<std::pair<const char*, std::function<void(Bytes&)>>> damages{
        {"the highest bits of two words", [](Bytes& b) { b[7] ^= 0x80, b[23] ^= 0x80; }},
        {"two words swapped", [](Bytes& b) { std::swap_ranges(&b[0], &b[8], &b[8]); }},
        {"a byte after the last word", [](Bytes& b) { b[58] ^= 0x01; }},
    };
    for (const auto& [what, damage] : damages) {
        Bytes damaged = Sealed(bytes);
        damage(damaged);
        EXPECT_THROW(Unsealed(damaged), std::runtime_error) << what;
    }
    EXPECT_NO_THROW(Unsealed(Sealed(bytes)));
}

TEST_F(ResourcesTest, GlyphsStandUprightOnTheSpritesTexture) {
    const Font& font = Resources::font();
    ASSERT_EQ(font.texture, Resources::white()->texture);
    const Glyph& letter = font.GetGlyph(U'L');
    // Takes a point as fractions of the glyph's box, with y upwards, and tells whether its texel
    // has ink. Pixel rows run downwards, hence 1 - uv.y. On an L the lower right is the foot and
    // the upper right is clear, so a flipped glyph fails both checks.
    const auto inked = [&](Vec2 part) {
        const Vec2 uv = letter.uv.min() + letter.uv.size() * part;
        const glm::ivec2 at(Vec2(uv.x, 1 - uv.y) *
                            Vec2(font.texture->width(), font.texture->height()));
        return font.texture->pixel(at.x, at.y).a != 0;
    };
    EXPECT_TRUE(inked({0.95f, 0.05f}));
    EXPECT_FALSE(inked({0.95f, 0.95f}));
    EXPECT_EQ(letter.bounds.max().y, font.capHeight);

    // The cedilla reaches below the baseline at 0 and the accent rises above the capitals, so
    // bounds must follow the ink and not a fixed line height.
    EXPECT_LT(font.GetGlyph(U'Ç').bounds.y, 0);
    EXPECT_GT(font.GetGlyph(U'É').bounds.max().y, font.capHeight);
    EXPECT_EQ(font.GetGlyph(U'語').advance, 1);
}

TEST_F(ResourcesTest, EachSizeOnScreenTakesTheDesignThatComesNearestInWholePixels) {
    struct Case {
        char32_t code;
        float pixelsPerEm;
        float texelsPerEm;
        int scale;
    };
    // Letters have one design; ideographs and Hangul have several and keep within their em, or
    // within the letters' where those outgrow it (at 21.6 and 13.7 pixels the letters take 24
    // and 16).
    const std::array cases{
        Case{U'L', 18, 8, 2},      Case{U'L', 21.6f, 8, 3},   Case{U'L', 36, 8, 4},
        Case{U'語', 18, 16, 1},    Case{U'語', 21.6f, 12, 2}, Case{U'語', 24, 12, 2},
        Case{U'語', 48, 12, 4},    Case{U'한', 21.6f, 12, 2}, Case{U'한', 24, 12, 2},
        Case{U'語', 13.7f, 16, 1}, Case{U'語', 8, 12, 1},     Case{U'L', 0, 8, 1},
    };
    // At 21.6 pixels the ideograph takes 12 texels at scale 2, which is 24 pixels, and its ratio
    // is 24 / 21.6, about 1.11. A size of 0 still gets scale 1, but its ratio is left unchecked,
    // as the expected value would divide by zero.
    for (const Case& at : cases) {
        SCOPED_TRACE(
            fmt::format("U+{:04X} at {}", static_cast<std::uint32_t>(at.code), at.pixelsPerEm));
        const Glyph::Drawn drawn = Resources::font().GetGlyph(at.code).DrawnAt(at.pixelsPerEm);
        EXPECT_EQ(drawn.design->texelsPerEm, at.texelsPerEm);
        EXPECT_EQ(drawn.scale, at.scale);
        if (at.pixelsPerEm > 0) {
            EXPECT_FLOAT_EQ(drawn.ratio, at.texelsPerEm * at.scale / at.pixelsPerEm);
        }
    }
}

TEST_F(ResourcesTest, TextsFollowTheLanguageAndAnUnknownOneChangesNothing) {
    const auto folder = UseEmptyAssets() / "text";
    std::filesystem::create_directory(folder);
    WriteBytes(folder / "en.bin", Sealed(EncodeTextTable({{"play", "Play"}})));
    WriteBytes(folder / "ru.bin",
               Sealed(EncodeTextTable({{"play", "Играть"}, {"coins.5", "монет"}})));

    // The key coins.5 is in the Russian table alone, so HasKey answers for the current language. A
    // language without a file is refused and leaves Russian in place.
    EXPECT_EQ(Localisation::GetText("play"), "Play");
    EXPECT_FALSE(Localisation::HasKey("coins.5"));
    EXPECT_TRUE(Localisation::SetLanguage("ru"));
    EXPECT_FALSE(Localisation::SetLanguage("xx"));
    EXPECT_EQ(Localisation::language(), "ru");
    EXPECT_EQ(Localisation::GetText("play"), "Играть");
    EXPECT_TRUE(Localisation::HasKey("coins.5"));
}

TEST(TextureTest, APngRoundTripsAndOtherBytesDecodeToNothing) {
    Texture texture(3, 2);
    // Index 5 in a texture 3 wide is x 2, y 1, since 1 * 3 + 2 = 5. The low alpha shows that
    // colours come back without being multiplied by it.
    texture.EditPixels()[5] = {1, 2, 3, 4};
    const Bytes png = texture.EncodePng();

    const auto decoded = Texture::Decode(png);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->pixel(2, 1), (Pixel{1, 2, 3, 4}));
    EXPECT_FALSE(Texture::Decode(std::span(png).first(png.size() / 2)));
    EXPECT_FALSE(Texture::Decode({}));
}

}  // namespace
}  // namespace vorl
