/*
 * Gives the ten languages fixed lower-case names; as a choice is saved under its name, changing
 * one would leave earlier saves with a name that matches no language here.
 */
#pragma once

#include <string_view>

namespace vorl {

/// The names under which a language is chosen and saved.
struct Language {
    static constexpr std::string_view Eng = "english";
    static constexpr std::string_view Chi = "chinese";
    static constexpr std::string_view Fre = "french";
    static constexpr std::string_view Ger = "german";
    static constexpr std::string_view Ita = "italian";
    static constexpr std::string_view Jap = "japanese";
    static constexpr std::string_view Kor = "korean";
    static constexpr std::string_view Por = "portuguese";
    static constexpr std::string_view Rus = "russian";
    static constexpr std::string_view Spa = "spanish";
};

}  // namespace vorl
