#include <random>

#include <gtest/gtest.h>

#include "engine/render/software/span_blend.h"

namespace vorl {
namespace {

/// Every byte in every channel, and then some pixels as they come.
std::vector<Pixel> Under() {
    std::mt19937 random(3);
    std::vector<Pixel> under(256 + 61);
    for (int byte = 0; byte < 256; ++byte) {
        const auto value = static_cast<std::uint8_t>(byte);
        under[byte] = {value, static_cast<std::uint8_t>(255 - byte), value, 7};
    }
    const auto byte = [&] { return static_cast<std::uint8_t>(random()); };
    for (std::size_t i = 256; i < under.size(); ++i) under[i] = {byte(), byte(), byte(), byte()};
    return under;
}

TEST(SpanBlendTest, PaintsWhatThePixelRulePaintsByteForByte) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0, 1);
    const std::vector<Pixel> under = Under();
    for (const BlendMode blend : {BlendMode::Alpha, BlendMode::Additive, BlendMode::Multiply}) {
        // The dim behind popups first, whose blends lie exactly halfway between two bytes for
        // many a byte under them; then colours of the game's sort: black or white, halves, thirds.
        std::vector<Lanes> colors{Lanes{0, 0, 0, 0.75f}, Lanes{0, 0, 0, 0.7f}, Lanes{0, 0, 0, 0.6f},
                                  Lanes{1, 1, 1, 0}, Lanes{0.5f, 0.5f, 0.5f, 1}};
        for (int color = 0; color < 200; ++color) {
            const std::array<float, 5> usual{0, 1, 0.5f, 1.0f / 3, unit(random)};
            const auto pick = [&] { return usual.at(random() % usual.size()); };
            colors.push_back(Lanes{pick(), pick(), unit(random), pick()});
        }
        std::size_t exact = 0;
        for (const Lanes color : colors) {
            SpanBlend learned(color, blend);
            learned.Learn();
            exact += learned.exact() ? 1 : 0;
            for (const SpanBlend& painter : {SpanBlend(color, blend), learned}) {
                std::vector<Pixel> painted = under;
                // Runs one after another, of every length up to a few eights, from an odd
                // start, so that the last few of a run are painted on their own; a run that
                // reaches beyond its end paints the next one's first pixel twice. The first and
                // the last pixel are left alone.
                std::size_t start = 1;
                for (std::size_t length = 1; start + length < painted.size(); ++length) {
                    painter.Paint(std::span(painted).subspan(start, length));
                    start += length;
                    if (length == 19) length = 0;
                }
                ASSERT_EQ(painted[0], under[0]);
                for (std::size_t i = start; i < painted.size(); ++i)
                    ASSERT_EQ(painted[i], under[i]);
                for (std::size_t i = 1; i < start; ++i) {
                    ASSERT_EQ(painted[i], Mix(under[i], color, blend))
                        << "pixel " << i << " under " << color[0] << ", " << color[1] << ", "
                        << color[2] << " at " << color[3] << ", blend " << static_cast<int>(blend)
                        << (painter.exact() ? ", in whole numbers" : "");
                }
            }
        }
        // Most colours have a line in whole numbers, so that learning them is worth it.
        if (SpanBlend::kFourAtATime) {
            EXPECT_GT(exact, colors.size() * 4 / 5) << static_cast<int>(blend);
        }
    }
}

TEST(SpanBlendTest, LearnsTheDimBehindPopupsInWholeNumbersOfSixteenBits) {
    for (const float alpha : {0.6f, 0.8f}) {
        SpanBlend dim(Lanes{0, 0, 0, alpha}, BlendMode::Alpha);
        dim.Learn();
        EXPECT_EQ(dim.sixteenBits(), SpanBlend::kFourAtATime) << alpha;
    }
}

}  // namespace
}  // namespace vorl
