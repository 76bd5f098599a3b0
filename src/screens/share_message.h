#pragma once

#include <string>

#include "data/data_manager.h"
#include "framework/text/format_text.h"

namespace vorl {

/// The player's boast about a score, in the current language.
inline std::string ShareMessageFor(int score) {
    const std::string pointsKey = dm().GetKeyWithPrefixForNumber("str.share.points", score);
    return LocalisedText("str.share.message", {score, LocalisedText(pointsKey)});
}

}  // namespace vorl
