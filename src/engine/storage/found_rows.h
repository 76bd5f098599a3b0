#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/storage/page_scan.h"
#include "engine/storage/preference_value.h"

namespace vorl {

/// Everything that a launch found in a preferences file.
struct FoundRows {
    std::vector<StoredRow> rows;
    /// Keys that the file names without a row that could be read, as a damaged file's index does.
    std::set<std::string> indexed;
    /// False when damage may have taken rows that nothing in the file still names.
    bool whole = true;
    /// What is wrong with the file as a whole, as the end of a sentence that starts with its name;
    /// empty for nothing.
    std::string damage;
    /// Said of values that a damaged journal held, which were lost.
    std::set<std::string> laterValuesLost;
};

/// One value for each key, and what the box must say of the rest.
struct SettledRows {
    PreferenceValues values;
    /// Keys found in more than one row, in another spelling or as a blob, whose newest row is kept.
    std::vector<std::string> respelled;
    std::vector<std::string> empty;
    std::vector<std::string> mended;
    std::size_t lost = 0;
    /// Of the lost, those kept with an older value.
    std::size_t stale = 0;
    bool whole = true;
    std::string damage;

    /// True when the file must be set aside and written anew.
    bool rebuilt() const {
        return !damage.empty() || !respelled.empty() || !empty.empty() || !mended.empty();
    }
};

/// Fewer rows than this are no sign, however few of them the game knows.
inline constexpr std::size_t kFewestTelling = 16;

/// Takes the newest row of each key, as the check spells it, and the values that the check lets
/// through or mends. A file of enough rows, most of which the game does not know, is damage.
SettledRows Settle(FoundRows found, const PreferenceCheck& check);

/// What the box says of a file that was rebuilt, starting with its name.
std::string Told(const SettledRows& settled, std::string_view file);

}  // namespace vorl
