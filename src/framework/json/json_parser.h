#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/json/json_value.h"

namespace vorl {

/// A forgiving reader: stray commas are skipped, a broken structure or an unknown word reads as
/// nothing, and whatever follows the first value is ignored.
class JSONParser {
public:
    static constexpr std::string_view WORD_BREAK = "{}[],:\"";
    /// A text that nests deeper reads as nothing.
    static constexpr int kMaxDepth = 100;

    /// Throws `JsonError` for a bad "\u" escape. Of a key written twice in an object, the last
    /// value stands.
    static JsonValue Parse(std::string_view jsonString);
    /// Also adds to `repeatedKeys` each key that the outermost object has more than once, once,
    /// in the order of their second writing.
    static JsonValue Parse(std::string_view jsonString, std::vector<std::string>& repeatedKeys);

private:
    enum class Token {
        None,
        CurlyOpen,
        CurlyClose,
        SquaredOpen,
        SquaredClose,
        Colon,
        Comma,
        String,
        Number,
        True,
        False,
        Null
    };

    explicit JSONParser(std::string_view json) : json_(json) {}

    /// Consumes the token; of a string, only the opening mark.
    Token NextToken();
    Token NextTokenAfterCommas();
    Token ReadWord();

    JsonValue ParseValue(Token token, int depth);
    JsonValue ParseObject(int depth);
    JsonValue ParseArray(int depth);
    std::string ParseString();
    char32_t ParseCodePoint();
    char32_t ParseCodeUnit();
    char Take();

    /// What is left to read.
    std::string_view json_;
    /// The text of the last word token.
    std::string_view word_;
    std::vector<std::string>* repeatedKeys_ = nullptr;
};

}  // namespace vorl
