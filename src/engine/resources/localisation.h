#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace vorl {

/// One text table for each language, of which one is current.
class Localisation {
public:
    /// Such as "en", the first one, or "zh-CHT".
    static const std::string& language();
    /// False, and no change, when there is no such table.
    static bool SetLanguage(std::string_view code);
    /// Raised by `SetLanguage`.
    static inline Event<> changed;

    static bool HasKey(std::string_view key);
    /// A key that the current table lacks is reported as a fault, and its text is empty.
    static std::string GetText(std::string_view key);
    /// Every text of that language's table, or of the current one, one after another; nothing
    /// when there is no such table.
    static std::string AllTexts(std::string_view code = {});
};

}  // namespace vorl
