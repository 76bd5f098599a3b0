#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/storage/page_scan.h"
#include "engine/storage/preference_value.h"

namespace vorl {

/// What is wrong with a preferences file as a whole.
enum class FileDamage : std::uint8_t {
    None,
    /// Pages or rows that do not read.
    Damaged,
    /// Nothing in it reads as a database.
    Unreadable,
    /// A table, a trigger or a header that would refuse or undo the game's writes.
    Refused,
    /// A change cut short, whose rollback journal cannot undo it.
    Unfinished,
    /// Larger than any save, and not read.
    TooLarge,
    /// Enough rows, nearly all of keys that the game does not know.
    Strangers,
    /// Rows of another table than the game's, none of them of the game's keys.
    NotASave,
};

/// Everything that a launch found in a preferences file.
struct FoundRows {
    std::vector<StoredRow> rows;
    /// Keys that the file names without a row that could be read, as a damaged file's index does.
    std::set<std::string> indexed;
    /// False when damage may have taken rows that nothing in the file still names.
    bool whole = true;
    FileDamage damage = FileDamage::None;
    /// The size of a file too large to read.
    std::uintmax_t bytes = 0;
    /// Commits of a damaged journal that are lost.
    int droppedCommits = 0;
    /// Said of values that a damaged journal held, which were lost.
    std::set<std::string> laterValuesLost;
    /// Where a journal that does not belong to the file was set aside; empty for none.
    std::string foreignJournal;
    /// True when the rows came from a table of another name than the game's.
    bool foreignTable = false;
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
    FileDamage damage = FileDamage::None;
    std::uintmax_t bytes = 0;
    int droppedCommits = 0;
    std::string foreignJournal;
    /// Of a file of strangers: their count, the rows', and one of their keys.
    std::size_t strangers = 0;
    std::size_t rows = 0;
    std::string stranger;

    /// True when the file must be set aside and written anew.
    bool rebuilt() const {
        return damage != FileDamage::None || droppedCommits > 0 || !respelled.empty() ||
               !empty.empty() || !mended.empty();
    }
    /// True when nothing of the file is kept.
    bool afresh() const {
        return values.empty() && (damage != FileDamage::None || droppedCommits > 0);
    }
};

/// Fewer rows than this are no sign, however few of them the game knows; more of the game's own
/// keys than this make a file the game's, however many others it holds.
inline constexpr std::size_t kFewestTelling = 16;

/// Takes the newest row of each key, as the check spells it, and the values that the check lets
/// through or mends. A file of rows of which the game knows next to none is damage.
SettledRows Settle(FoundRows found, const PreferenceCheck& check);

/// What the box says of a file that was rebuilt, starting with its name. `unwritten` is why the
/// rebuild could not be written, or empty when it was.
std::string Told(const SettledRows& settled, std::string_view file,
                 std::string_view unwritten = {});

}  // namespace vorl
