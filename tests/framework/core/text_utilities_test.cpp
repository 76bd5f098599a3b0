/*
 * Pins the exact results of the text, time and path helpers on odd input. Each check calls a
 * static helper and compares what it returns, with no fixture and no order between the tests.
 */
#include <gtest/gtest.h>

#include "framework/core/path_utils.h"
#include "framework/core/string_ext.h"
#include "framework/core/time_span_extension.h"

namespace vorl {
namespace {

TEST(StringExtTest, PicksNumbersOutOfAnyText) {
    // Digits are gathered across other characters, so 12:3 gives 123, and a minus counts when it
    // stands before them. 4294967297 is 2^32 + 1 and wraps to 1.
    const std::map<std::string, int> cases{{"12:3", 123}, {"a-5", -5},      {"5-", 5},
                                           {"--7", -7},   {"-", 0},         {"", 0},
                                           {"1.5", 15},   {"4294967297", 1}};
    for (const auto& [text, number] : cases) EXPECT_EQ(StringExt::ToInt(text), number) << text;
    EXPECT_EQ(StringExt::ToLong("-4294967297"), -4294967297);
    // 300 keeps its low eight bits: 300 - 256 = 44.
    EXPECT_EQ(StringExt::ToByte("300"), 44);
    EXPECT_FLOAT_EQ(StringExt::ToFloat("1,25"), 1.25f);
    EXPECT_FLOAT_EQ(StringExt::ToFloat("-1.2.3"), -1.23f);
    EXPECT_EQ(StringExt::ToVector2("3"), Vec2(3, 0));
    EXPECT_EQ(StringExt::ToVector2("1.5,2.5,9"), Vec2(1.5f, 2.5f));
}

TEST(StringExtTest, VerifiesOnlyAnUntouchedSignedText) {
    EXPECT_EQ(StringExt::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // What is signed is the salt, the lines without their line ends, and the salt again; the note,
    // the blank line and the timestamp line stay out.
    const std::string signature = StringExt::Md5Sum("salt one twosalt");
    const std::string text = " one\r\n  # note\n\ntimestamp\t " + signature + "\n two";
    EXPECT_EQ(StringExt::VerifySignature(text, "salt"), signature);
    EXPECT_FALSE(StringExt::VerifySignature(text, "pepper"));
    // These have a changed line, a timestamp without a signature, and no timestamp at all.
    for (const std::string& bad : {text + "!", std::string("one\ntimestamp"), std::string()}) {
        EXPECT_FALSE(StringExt::VerifySignature(bad, "salt")) << bad;
    }
}

TEST(StringExtensionTest, CutsLongNumbersShortWithoutRounding) {
    // Digits are cut: 1050 is 1.0k, written 1k, and -1999 is -1.9k. From 100 of a unit on, the
    // decimal goes; past millions there is no larger unit.
    EXPECT_EQ(StringExtension::GetShortNumberForm(
                  "999 1000 1050 -1999 12345 123456 1234567 123456789 1234567890x"),
              "999 1k 1k -1.9k 12.3k 123k 1.2M 123M 1234Mx");
}

TEST(StringExtensionTest, RemovingControlCharactersKeepsLineFeedsAndAccents) {
    EXPECT_EQ(StringExtension::RemoveCharsControl("é\t a\r\n"), "é a\n");
}

TEST(TimeSpanExtensionTest, DropsLargerUnitsAndNegativeSpans) {
    const std::chrono::seconds span(25 * 3600 + 2 * 60 + 3);
    EXPECT_EQ(TimeSpanExtension::ToHHMMSS(span), "01:02:03");
    EXPECT_EQ(TimeSpanExtension::ToHHMM(span), "01:02");
    EXPECT_EQ(TimeSpanExtension::ToMMSS(span), "02:03");
    EXPECT_EQ(TimeSpanExtension::ToMMSS(-span), "00:00");
}

TEST(PathUtilsTest, CutsAtTheLastMarkThatIsNotAtAnEnd) {
    EXPECT_EQ(PathUtils::RemoveLastPathComponent("a/b/"), "a");
    EXPECT_EQ(PathUtils::RemoveLastPathComponent("/a"), "");
    // The last dot counts even inside a folder name.
    EXPECT_EQ(PathUtils::RemovePathExtention("a/b.c/d"), "a/b");
    EXPECT_EQ(PathUtils::RemovePathExtention("plain"), "");
    EXPECT_EQ(PathUtils::AppendWWWFilePrefix("jar:file://a"), "jar:file://a");
    EXPECT_EQ(PathUtils::AppendWWWJARPrefix("file://a"), "jar:file://a");
}

}  // namespace
}  // namespace vorl
