/*
 * Checks the strict reading of JSON by its messages: a text either passes or is refused with the
 * line, the column and the reason. A helper turns the exception into a string, so that one table
 * can hold accepted and refused texts alike. A second test ties the nesting limit to
 * JSONParser::kMaxDepth, so that nesting which passes here is also read in full by the parser.
 */
#include "framework/json/json_strict.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/json/json_parser.h"

namespace vorl {
namespace {

using namespace std::literals;
using testing::StartsWith;

/// What the check says of a text; empty when it passes.
std::string Verdict(std::string_view text) {
    try {
        // The check reports by throwing alone, so reaching the next line means the text passed. An
        // exception of another type is not caught here and fails the test.
        CheckStrictJson(text);
        return "";
    } catch (const JsonError& error) {
        return error.what();
    }
}

TEST(StrictJsonTest, PassesTheStandardAndNamesWhereAnythingElseGoesWrong) {
    // Columns count characters from 1 and start again after a line feed: the three bytes
    // \xe6\x97\xa5 take one column, so the 1 after that string stands in column 5. A bad sequence
    // is reported at its first byte. Numbers are checked for form, not range, which is why 1e400
    // passes. One literal is split before its A because the hexadecimal escape would otherwise
    // swallow that letter.
    const struct {
        // A view rather than a C string, since the last text contains a zero byte; the sv suffix
        // there keeps it in the length, where a plain literal would end before it.
        std::string_view text;
        std::string_view verdict;
    } cases[] = {
        {R"({"ShieldCost": 5})", ""},
        {" \t\r\n[1, -0, 0.5, -12.5e+3, 1E-2, 1e400, true, false, null, {}, []] \n", ""},
        {R"({"a": {"b": [{"c": "\"\\\/\b\f\n\r\t\u00e9\uD83D\uDE00"}]}})", ""},
        {"\"caf\xc3\xa9 \xe6\x97\xa5 \xf0\x9f\x98\x80\"", ""},
        {"5", ""},
        {R"({"ShieldCost": 5} xyz)",
         "line 1, column 19: expected the end of the text but found 'x'"},
        {R"({"ShieldCost": 5}{"ShieldCost": 7})",
         "line 1, column 18: expected the end of the text but found '{'"},
        {R"({"ShieldCost": 5,})",
         "line 1, column 18: expected a key in double quotes but found '}'"},
        {"5,,,", "line 1, column 2: expected the end of the text but found ','"},
        {"05", "line 1, column 2: a number does not start with 0 before digits"},
        {R"("\q5")", R"(line 1, column 2: '\q' is not an escape)"},
        {R"("\x35")", R"(line 1, column 2: '\x' is not an escape)"},
        {R"("\u12")", "line 1, column 2: \\u needs four hexadecimal digits"},
        {"[1,\n 2,\n ]", "line 3, column 2: expected a value but found ']'"},
        {"[1 2]", "line 1, column 4: expected ',' or ']' but found '2'"},
        {R"({"a" 1})", "line 1, column 6: expected ':' after the key but found '1'"},
        {"{1: 2}", "line 1, column 2: expected a key in double quotes but found '1'"},
        {"{'a': 2}", "line 1, column 2: expected a key in double quotes but found '''"},
        {R"({"a": 1 // a comment
            })",
         "line 1, column 9: expected ',' or '}' but found '/'"},
        {"[.5]", "line 1, column 2: expected a value but found '.'"},
        {"[1.]", "line 1, column 4: expected a digit after '.' but found ']'"},
        {"[1e]", "line 1, column 4: expected a digit in the exponent but found ']'"},
        {"[-]", "line 1, column 3: expected a digit but found ']'"},
        {"[+1]", "line 1, column 2: expected a value but found '+'"},
        {"[0x10]", "line 1, column 3: a number is followed by 'x'"},
        {"[NaN, Infinity]", "line 1, column 2: expected a value but found 'N'"},
        {"[True]", "line 1, column 2: expected a value but found 'T'"},
        {"[nul]", "line 1, column 2: expected a value but found 'n'"},
        {"", "line 1, column 1: expected a value but found the end of the text"},
        {"{", "line 1, column 2: expected a key in double quotes but found the end of the text"},
        {R"(["open)", "line 1, column 7: the text ends inside a string"},
        {"[\"a\tb\"]",
         "line 1, column 4: a string holds the control character U+0009, which must be written "
         "as an escape"},
        {"[\"\xe9t\xe9\"]", "line 1, column 3: a string holds the byte 0xE9, which is not UTF-8"},
        {"[\"\xc0\xaf\"]", "line 1, column 3: a string holds the byte 0xC0, which is not UTF-8"},
        {"[\"\xed\xa0\x80\"]",
         "line 1, column 3: a string holds the byte 0xED, which is not UTF-8"},
        // Overlong, beyond U+10FFFF, broken off, or a byte that continues nothing; DEL is text.
        {"[\"\xe0\x80\xaf\"]",
         "line 1, column 3: a string holds the byte 0xE0, which is not UTF-8"},
        {"[\"\xf0\x8f\xbf\xbf\"]",
         "line 1, column 3: a string holds the byte 0xF0, which is not UTF-8"},
        {"[\"\xf4\x90\x80\x80\"]",
         "line 1, column 3: a string holds the byte 0xF4, which is not UTF-8"},
        {"[\"\xe6\x97"
         "A\"]",
         "line 1, column 3: a string holds the byte 0xE6, which is not UTF-8"},
        {"[\"\x80\"]", "line 1, column 3: a string holds the byte 0x80, which is not UTF-8"},
        {"\"\xe6\x97", "line 1, column 2: a string holds the byte 0xE6, which is not UTF-8"},
        {"[\"\x7f\xf4\x8f\xbf\xbf\"]", ""},
        {"\"\xe6\x97\xa5\" 1", "line 1, column 5: expected the end of the text but found '1'"},
        {"\xef\xbb\xbf{}", "line 1, column 1: expected a value but found the byte 0xEF"},
        {"[1]\0"sv, "line 1, column 4: expected the end of the text but found the byte 0x00"},
    };
    for (const auto& [text, verdict] : cases) EXPECT_EQ(Verdict(text), verdict) << text;
}

TEST(StrictJsonTest, NamesNestingDeeperThanTheReaderTakesWithoutOverflowingTheStack) {
    // A depth of 2 gives [[]]; the opening brackets come first, so the number of a level is also
    // its column.
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_EQ(Verdict(nested(JSONParser::kMaxDepth)), "");
    // Both sides have to agree on the limit: were the parser's lower, a text could pass the check
    // and still be read as nothing.
    EXPECT_EQ(JSONParser::Parse(nested(JSONParser::kMaxDepth)).As<JsonArray>()->size(), 1)
        << "the reader sees all of what passes";
    EXPECT_EQ(Verdict(nested(JSONParser::kMaxDepth + 1)),
              "line 1, column 101: it nests deeper than 100 levels");
    // The brackets are never closed, yet the depth is what gets named: the check stops at the
    // 101st, long before the missing end.
    EXPECT_THAT(Verdict(std::string(1'000'000, '[')), StartsWith("line 1, column 101: it nests"));
    // The object is a level of its own and its opening takes 5 characters, so the 100th bracket is
    // level 101, in column 105.
    EXPECT_THAT(Verdict(R"({"a":)" + nested(JSONParser::kMaxDepth) + "}"),
                StartsWith("line 1, column 105: it nests"));
}

}  // namespace
}  // namespace vorl
