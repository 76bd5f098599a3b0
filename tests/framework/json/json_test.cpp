/*
 * Covers the lenient JSON layer in both directions: what broken text turns into, and how numbers,
 * enums, maps, dates and classes are written and read back. Classes take part through a static
 * Fields() that lists their members, and enums through an EnumNames specialisation; the small
 * types at the top exist to exercise these two hooks. Reading yields an optional or throws
 * JsonError, depending on what is wrong with the text.
 */
#include "framework/json/json.h"

#include <array>
#include <cstdint>
#include <limits>
#include <map>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vorl {
namespace {

enum class Side { Left, Right };

struct Named {
    std::string name = "unnamed";

    static constexpr auto Fields() { return std::tuple{Field("name", &Named::name)}; }
};

struct Sample : Named {
    int x = 7;
    std::uint8_t small = 0;
    Side side = Side::Left;
    std::optional<std::vector<float>> weights;
    int secret = 1;

    static constexpr auto Fields() {
        // The order here is the order of output: own fields first, then the inherited name.
        // NonPublic keeps secret from being written or set.
        return std::tuple_cat(
            std::tuple{Field("x", &Sample::x), Field("small", &Sample::small),
                       Field("side", &Sample::side), Field("weights", &Sample::weights),
                       Field<NonPublic>("secret", &Sample::secret)},
            Named::Fields());
    }
};

template <class T>
void ExpectRoundTrip(const T& value, std::string_view text) {
    EXPECT_EQ(Json::Serialize(value), text);
    // Comparing the optional with the value makes an empty result count as a mismatch.
    EXPECT_TRUE(Json::Deserialize<T>(text) == value) << text;
}

}  // namespace

// The unnamed namespace is closed for this, because a specialisation has to stand in a namespace
// that encloses the template it specialises.
template <>
struct EnumNames<Side> {
    static constexpr std::array kMembers{std::pair{Side::Left, "Left"},
                                         std::pair{Side::Right, "Right"}};
};

namespace {

TEST(Json, ForgivesWhatItCanAndReadsTheRestAsNothing) {
    // Empty places and trailing text are skipped, an unknown escape disappears, and a lone
    // surrogate becomes U+FFFD. An unknown word is null as a member's value but voids a whole
    // array. The last text nests 100,000 deep and has to come back as null without exhausting the
    // stack.
    const std::vector<std::pair<std::string, std::string>> cases{
        {" [1,,2,] trailing", "[1,2]"},
        {R"({,"a":1, "b":maybe, "a":[true,null]})", R"({"a":[true,null],"b":null})"},
        {R"("a\qb\/)", R"("ab/")"},
        {R"("\ud800x")", R"("\ufffdx")"},
        {"", "null"},
        {"[1:2]", "null"},
        {"[1,maybe]", "null"},
        {R"({"a" 1})", "null"},
        {R"({"a":[1)", "null"},
        {R"({"__type":"DateTime","iso":"2026-02-30T00:00:00Z"})", "null"},
        {std::string(100'000, '[') + std::string(100'000, ']'), "null"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Json::Serialize(Json::Deserialize(text)), expected) << text.substr(0, 60);
    }
}

// How fast a large object reads is measured by scripts/bench.py; this holds what the index keeps.
TEST(Json, ARepeatedKeyKeepsItsFirstPlaceAndItsLastValue) {
    constexpr int kKeys = 1000;
    std::string text = "{";
    for (int i = 0; i < kKeys; ++i) text += fmt::format(R"("k{}":{},)", i, i);
    text += R"("k7":"last","k0":0})";

    const JsonValue value = JSONParser::Parse(text);
    const auto& members = *value.As<JsonObject>();
    ASSERT_EQ(members.size(), kKeys);
    EXPECT_EQ(members[0].key, "k0");
    // Both values of k0 are 0, so the proof that the last one wins is k7.
    EXPECT_EQ(members[0].value.As<JsonNumber>()->As<int>(), 0);
    EXPECT_EQ(members[7].key, "k7");
    EXPECT_EQ(*members[7].value.As<std::string>(), "last");
    EXPECT_EQ(members[kKeys - 1].key, fmt::format("k{}", kKeys - 1));
}

TEST(Json, ReadsBackEverythingItWrites) {
    // Floats take the shortest text that reads back the same: 0.1f needs one digit, 0.1 + 0.2 as a
    // double needs seventeen.
    ExpectRoundTrip(0.00001f, "1E-05");
    ExpectRoundTrip(0.1f, "0.1");
    ExpectRoundTrip(0.1 + 0.2, "0.30000000000000004");
    ExpectRoundTrip(-std::numeric_limits<float>::infinity(), "-Infinity");
    ExpectRoundTrip(3'000'000'000U, "3000000000");
    ExpectRoundTrip(std::numeric_limits<std::uint64_t>::max(), "18446744073709551615");
    ExpectRoundTrip(std::int8_t{-5}, "-5");
    ExpectRoundTrip('c', R"("c")");
    ExpectRoundTrip(std::string("\"\\\n\x01é😀"), R"("\"\\\n\u0001\u00e9\ud83d\ude00")");
    ExpectRoundTrip(std::map<int, bool>{{-1, true}, {2, false}}, R"({"-1":true,"2":false})");
    // An enum is written by name as a key but by number as a value.
    ExpectRoundTrip(std::map<Side, Side>{{Side::Right, Side::Right}}, R"({"Right":1})");
    ExpectRoundTrip(Guid::Parse("0123456789ABCDEF0123456789abcdef").value(),
                    R"("01234567-89ab-cdef-0123-456789abcdef")");
    // 86,461 is one day of 86,400 seconds plus 61.
    ExpectRoundTrip(DateTime::FromSeconds(86'461),
                    R"({"__type":"DateTime","iso":"1970-01-02T00:01:01Z"})");

    const Keyframe key{0.5f, 2, 3, 4, 1};
    const std::string keyText =
        R"({"inTangent":3,"outTangent":4,"tangentMode":1,"time":0.5,"value":2})";
    ExpectRoundTrip(key, keyText);
    ExpectRoundTrip(AnimationCurve{{key}},
                    R"({"__type":"AnimationCurve","keys":[)" + keyText + "]}");
}

TEST(Json, TellsFloatsFromIntegersWhenNoTypeIsAskedFor) {
    const JsonValue value = Json::Deserialize(R"({"a":1.5,"b":2,"c":1E-05})").value();
    EXPECT_TRUE(value.FindAs<JsonNumber>("a")->isFloat());
    EXPECT_FALSE(value.FindAs<JsonNumber>("b")->isFloat());
    EXPECT_TRUE(value.FindAs<JsonNumber>("c")->isFloat());
    // The fraction is not cut to 1; the result holds 0 instead.
    EXPECT_EQ(Json::Deserialize<int>("1.5"), 0);
}

TEST(Json, WritesAClassByItsPublicFieldsThatHoldSomething) {
    EXPECT_EQ(JsonConvert::SerializeObject(Sample{}),
              R"({"x":7,"small":0,"side":0,"name":"unnamed"})");
    EXPECT_THAT(Json::Serialize(Sample{}, {.serializeEnumAsString = true}),
                testing::HasSubstr(R"("side":"Left")"));
}

TEST(Json, SetsOnlyThePublicFieldsWhoseValueFits) {
    // The text for x is no int, so x keeps its default of 7; secret is skipped as NonPublic and
    // other as unknown.
    const auto read = JsonConvert::DeserializeObject<Sample>(
        R"({"x":"5","small":200,"side":"Right","weights":[1,2.5],"secret":9,"other":{},"name":"n"})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->x, 7);
    EXPECT_EQ(read->small, 200);
    EXPECT_EQ(read->side, Side::Right);
    EXPECT_EQ(read->weights, (std::vector{1.0f, 2.5f}));
    EXPECT_EQ(read->secret, 1);
    EXPECT_EQ(read->name, "n");
}

TEST(Json, ThrowsForTextsThatMakeNoSense) {
    EXPECT_THROW(Json::Deserialize(R"("\u12)"), JsonError);
    EXPECT_THROW(Json::Deserialize(R"("\u12g4")"), JsonError);
    EXPECT_THROW(Json::Deserialize<Side>(R"("Up")"), JsonError);
    EXPECT_THROW(Json::Deserialize<Guid>(R"("01234567")"), JsonError);
}

}  // namespace
}  // namespace vorl
