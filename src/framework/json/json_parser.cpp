#include "framework/json/json_parser.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>
#include <utility>

#include "engine/core/utf8.h"
#include "framework/json/json_converters.h"

namespace vorl {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr std::string_view kEscapeLetters = "\"\\/bfnrt";
constexpr std::string_view kEscaped = "\"\\/\b\f\n\r\t";
constexpr std::size_t kCodeUnitDigits = 4;

constexpr char32_t kHighSurrogates = 0xd800;
constexpr char32_t kLowSurrogates = 0xdc00;
constexpr char32_t kSurrogatesEnd = 0xe000;
constexpr char32_t kReplacement = 0xfffd;

/// An object whose "__type" names a converter stands for that converter's value.
JsonValue Convert(JsonValue object) {
    const auto* tag = object.FindAs<std::string>("__type");
    const auto* converter = tag ? JSONCustomConverter::For(*tag) : nullptr;
    return converter ? converter->Deserialize(object) : std::move(object);
}

}  // namespace

JsonValue JSONParser::Parse(std::string_view jsonString) {
    JSONParser parser(jsonString);
    return parser.ParseValue(parser.NextToken(), 0);
}

JsonValue JSONParser::Parse(std::string_view jsonString, std::vector<std::string>& repeatedKeys) {
    JSONParser parser(jsonString);
    parser.repeatedKeys_ = &repeatedKeys;
    return parser.ParseValue(parser.NextToken(), 0);
}

char JSONParser::Take() {
    const char next = json_.front();
    json_.remove_prefix(1);
    return next;
}

JSONParser::Token JSONParser::NextToken() {
    json_.remove_prefix(std::min(json_.find_first_not_of(kWhiteSpace), json_.size()));
    if (json_.empty()) return Token::None;
    if (WORD_BREAK.find(json_.front()) == std::string_view::npos) return ReadWord();
    switch (Take()) {
        case '{': return Token::CurlyOpen;
        case '}': return Token::CurlyClose;
        case '[': return Token::SquaredOpen;
        case ']': return Token::SquaredClose;
        case ',': return Token::Comma;
        case ':': return Token::Colon;
        default: return Token::String;
    }
}

JSONParser::Token JSONParser::NextTokenAfterCommas() {
    Token token = NextToken();
    while (token == Token::Comma) token = NextToken();
    return token;
}

JSONParser::Token JSONParser::ReadWord() {
    word_ = json_.substr(0, json_.find_first_of(WORD_BREAK));
    word_ = word_.substr(0, word_.find_first_of(kWhiteSpace));
    json_.remove_prefix(word_.size());

    if (word_ == "true") return Token::True;
    if (word_ == "false") return Token::False;
    if (word_ == "null") return Token::Null;
    const char first = word_.front();
    const bool number =
        first == '-' || (first >= '0' && first <= '9') || word_ == "NaN" || word_ == "Infinity";
    return number ? Token::Number : Token::None;
}

JsonValue JSONParser::ParseValue(Token token, int depth) {
    if (depth > kMaxDepth) {
        json_ = {};  // Every structure around this one now ends too soon.
        return {};
    }
    switch (token) {
        case Token::CurlyOpen: return ParseObject(depth);
        case Token::SquaredOpen: return ParseArray(depth);
        case Token::String: return {ParseString()};
        case Token::Number: return {JsonNumber{std::string(word_)}};
        case Token::True: return {true};
        case Token::False: return {false};
        default: return {};
    }
}

JsonValue JSONParser::ParseObject(int depth) {
    JsonObject members;
    // Where each key stands, so that a repeated one is found without a search, and whether it has
    // been repeated.
    struct Place {
        std::size_t index;
        bool repeated = false;
    };
    std::unordered_map<std::string, Place> places;
    for (Token token{}; (token = NextTokenAfterCommas()) != Token::CurlyClose;) {
        if (token != Token::String && token != Token::Number) return {};
        std::string key = token == Token::String ? ParseString() : std::string(word_);
        if (NextToken() != Token::Colon) return {};
        JsonValue value = ParseValue(NextToken(), depth + 1);

        const auto [place, fresh] = places.try_emplace(key, Place{members.size()});
        if (fresh) {
            members.emplace_back(std::move(key), std::move(value));
            continue;
        }
        members[place->second.index].value = std::move(value);
        if (depth == 0 && repeatedKeys_ && !std::exchange(place->second.repeated, true)) {
            repeatedKeys_->push_back(place->first);
        }
    }
    return Convert({std::move(members)});
}

JsonValue JSONParser::ParseArray(int depth) {
    JsonArray elements;
    for (Token token{}; (token = NextTokenAfterCommas()) != Token::SquaredClose;) {
        if (token == Token::None || token == Token::Colon) return {};
        elements.push_back(ParseValue(token, depth + 1));
    }
    return {std::move(elements)};
}

std::string JSONParser::ParseString() {
    std::string text;
    while (!json_.empty()) {
        const char next = Take();
        if (next == '"') break;
        if (next != '\\') {
            text += next;
        } else if (!json_.empty()) {
            const char letter = Take();
            if (letter == 'u') text += EncodeUtf8(std::u32string(1, ParseCodePoint()));
            const auto escape = kEscapeLetters.find(letter);
            if (escape != std::string_view::npos) text += kEscaped[escape];
        }
    }
    return text;
}

char32_t JSONParser::ParseCodePoint() {
    const char32_t high = ParseCodeUnit();
    if (high < kHighSurrogates || high >= kSurrogatesEnd) return high;
    if (high >= kLowSurrogates || !json_.starts_with("\\u")) return kReplacement;

    const std::string_view afterHigh = json_;
    json_.remove_prefix(2);
    const char32_t low = ParseCodeUnit();
    if (low < kLowSurrogates || low >= kSurrogatesEnd) {
        json_ = afterHigh;
        return kReplacement;
    }
    return 0x10000 + ((high - kHighSurrogates) << 10) + (low - kLowSurrogates);
}

char32_t JSONParser::ParseCodeUnit() {
    const std::string_view digits = json_.substr(0, kCodeUnitDigits);
    const char* const end = digits.data() + digits.size();
    unsigned unit = 0;
    if (digits.size() < kCodeUnitDigits ||
        std::from_chars(digits.data(), end, unit, 16).ptr != end) {
        throw JsonError("\\u needs four hexadecimal digits");
    }
    json_.remove_prefix(kCodeUnitDigits);
    return unit;
}

}  // namespace vorl
