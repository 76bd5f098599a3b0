/*
 * Turns the rows found in a preferences file into the values to keep, and then into a message
 * about them. Settle groups the rows by the key's proper spelling, judges whether the file is the
 * game's at all, and only then takes and mends the values; Told words the outcome from the
 * SettledRows alone. Both functions of the PreferenceCheck are optional: without them every key
 * counts as known and every value as fit.
 */
#include "engine/storage/found_rows.h"

#include <map>
#include <optional>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "engine/core/console.h"

namespace vorl {
namespace {

/// The box names this many of the keys of each kind, and counts the rest; an alert before it, which
/// the log keeps, names them all.
constexpr std::size_t kNamedKeys = 5;

// Joins the keys as prose: three give "a, b and c", and seven give "a, b, c, d, e and 2 more". The
// "and" inside the loop is used only when the very last key is among those named. `what` goes into
// the alert alone.
std::string Named(const std::vector<std::string>& keys, const char* what) {
    std::string named;
    for (std::size_t n = 0; n < std::min(keys.size(), kNamedKeys); ++n) {
        named += (n == 0 ? "" : n + 1 == keys.size() ? " and " : ", ") + keys[n];
    }
    if (keys.size() > kNamedKeys) {
        named += fmt::format(" and {} more", keys.size() - kNamedKeys);
        std::string all;
        for (const std::string& key : keys) all += (all.empty() ? "" : " ") + key;
        Console::Alert(fmt::format("Keys that {}: {}", what, all));
    }
    return named;
}

std::string Keys(std::size_t count) {
    return fmt::format("{} {}", count, count == 1 ? "key" : "keys");
}

std::string Kept(std::size_t count) {
    return fmt::format("{} {} kept", Keys(count), count == 1 ? "was" : "were");
}

/// How many were kept and lost, as the clause after "rebuilt".
std::string Counts(const SettledRows& settled) {
    // Stale values are in `values`, but a later value of theirs was lost, so they count as lost
    // and not as kept. Ten values of which two are stale, with no other loss, read "8 keys were
    // kept and 2 lost".
    const std::size_t kept = settled.values.size() - settled.stale;
    // When the rows could not all be found, `lost` is only a lower bound, and a zero there says
    // nothing.
    if (!settled.whole) {
        if (settled.lost == 0) {
            return fmt::format(": {}, and how many were lost cannot be told", Kept(kept));
        }
        return fmt::format(": {} and at least {} lost", Kept(kept), settled.lost);
    }
    if (settled.lost > 0) return fmt::format(": {} and {} lost", Kept(kept), settled.lost);
    if (kept == 1) return " with its one key";
    return fmt::format(" with all its {}", Keys(kept));
}

/// What is wrong with the file, as the words after its name; empty for nothing.
std::string Described(const SettledRows& settled) {
    std::string described;
    // The last three cases return at once, since they give the reason for refusing the whole file,
    // and damage to a journal would add nothing. The others fall through to it.
    switch (settled.damage) {
        case FileDamage::None: break;
        case FileDamage::Damaged: described = "was damaged"; break;
        case FileDamage::Unreadable: described = "could not be read"; break;
        case FileDamage::Refused: described = "could not take the game's saves"; break;
        case FileDamage::Unfinished:
            described = "was left with unfinished changes that its journal cannot undo";
            break;
        case FileDamage::TooLarge:
            // Whole megabytes, rounded down: 70,000,000 bytes read as 66 MB.
            return fmt::format("is {} MB, far larger than any save", settled.bytes >> 20);
        case FileDamage::Strangers:
            return fmt::format(
                "holds mostly keys that the game does not know ({} of its {} rows, such as \"{}\")",
                settled.strangers, settled.rows, settled.stranger);
        case FileDamage::NotASave:
            return fmt::format(
                "holds none of the game's keys (such as \"{}\") and is no save of it",
                settled.stranger);
    }
    // Joined to the damage if there is any: "was damaged and has a damaged journal", or else "has
    // a damaged journal" alone.
    if (settled.droppedCommits > 0) {
        described +=
            fmt::format("{}has a damaged journal, so what the last {} saves changed is lost",
                        described.empty() ? "" : " and ", settled.droppedCommits);
    }
    return described;
}

/// The sentence on the file itself, which the keys named after it follow.
std::string OnTheFile(const SettledRows& settled, std::string_view file,
                      std::string_view unwritten) {
    const std::string described = Described(settled);
    // Comes first, because a rebuild that was not written leaves the old file in place, whatever
    // was found in it.
    if (!unwritten.empty()) {
        return fmt::format(
            "{} {}, but a rebuild of it could not be written ({}), so it stays as it was; the game "
            "tries again as it saves and at the next launch",
            file, described.empty() ? "must be rebuilt" : described + " and must be rebuilt",
            unwritten);
    }
    if (settled.afresh()) {
        // Only a file that is not the game's is told by its own words.
        const bool read = settled.damage != FileDamage::TooLarge &&
                          settled.damage != FileDamage::Strangers &&
                          settled.damage != FileDamage::NotASave;
        std::string told = fmt::format("{} {}, so the game starts afresh", file,
                                       read ? "could not be read" : described);
        if (settled.lost > 0) told += fmt::format(": its {} were lost", Keys(settled.lost));
        return told;
    }
    if (!described.empty()) {
        return fmt::format("{} {}, and has been rebuilt{}", file, described, Counts(settled));
    }
    // The file had no damage to describe, yet keys are missing or may be, so the counts stand
    // without a cause.
    if (settled.lost > 0 || !settled.whole) {
        return fmt::format("{} has been rebuilt{}", file, Counts(settled));
    }
    // Nothing was lost; Told follows this with the keys that were respelled or mended.
    return fmt::format("{} has been rebuilt", file);
}

/// The newest row of each key as the check spells it, and what is said of the spellings.
struct Spelled {
    std::map<std::string, StoredRow> newest;
    // Keys that were not stored as text, were spelled otherwise or came up in more than one row.
    std::set<std::string> respelled;
    // Counts rows, not keys: an unknown key in two rows counts twice.
    std::size_t strangers = 0;
    // The first unknown key met, as an example for the message.
    std::string stranger;
};

// Moves the rows' contents away but leaves the vector at its length, which Settle still reads
// afterwards.
Spelled Spell(std::vector<StoredRow>& rows, const PreferenceCheck& check) {
    Spelled spelled;
    for (StoredRow& row : rows) {
        const std::optional<std::string> known = check.key ? check.key(row.key) : row.key;
        // The count goes up for each unknown row, while the key is noted for the first alone.
        if (!known && spelled.strangers++ == 0) spelled.stranger = row.key;
        // An unknown key is not dropped: it stays under its own spelling.
        std::string key = known.value_or(row.key);
        const auto at = spelled.newest.find(key);
        // If the check spells both "Volume" and "volume" as "volume", the first row is noted for
        // its spelling or the second for being a repeat, whichever order they come in.
        if (!row.textKey || key != row.key || at != spelled.newest.end()) {
            spelled.respelled.insert(key);
        }
        if (at == spelled.newest.end()) {
            spelled.newest.emplace(std::move(key), std::move(row));
        } else if (row.order >= at->second.order) {
            // On equal orders the row read later wins. A newer row without a value replaces an
            // older one that has it, and Keep then reports the key as empty.
            at->second = std::move(row);
        }
    }
    return spelled;
}

/// A file of rows of which the game knows next to none is not its save. Fewer rows than are telling
/// tell only in a table that the game did not make.
FileDamage Stranger(std::size_t rows, std::size_t strangers, bool foreignTable) {
    // A small foreign table is refused only if every one of its rows is unknown; one known key is
    // enough to accept it. No rows at all are no evidence either way.
    if (foreignTable && rows > 0 && strangers == rows && rows < kFewestTelling) {
        return FileDamage::NotASave;
    }
    // There must be enough rows to judge by and too few known ones to speak for the game. Then
    // more than half must be unknown: of 20 rows, 10 strangers are not enough, but 11 are if the 9
    // known ones are fewer than `kFewestTelling`.
    const bool telling = rows >= kFewestTelling && rows - strangers < kFewestTelling;
    return telling && 2 * strangers > rows ? FileDamage::Strangers : FileDamage::None;
}

/// Takes each key's value, mended where the check says so, and counts the keys lost.
void Keep(Spelled& spelled, FoundRows& found, const PreferenceCheck& check, SettledRows& settled) {
    // Every key that the file is known to have held, from its index as well as its rows, in the
    // check's spelling so that none counts twice.
    std::set<std::string> held;
    for (const std::string& key : found.indexed) {
        held.insert(check.key ? check.key(key).value_or(key) : key);
    }
    for (auto& [key, row] : spelled.newest) {
        held.insert(key);
        if (!row.value) {
            // Not put in `values`, so the key is also counted as lost below.
            settled.empty.push_back(key);
            continue;
        }
        PreferenceValue value = std::move(*row.value);
        // The check returns a replacement only for a value that does not fit; nothing means that
        // it stays as it is.
        if (auto fit = check.value ? check.value(key, value) : std::nullopt) {
            value = std::move(*fit);
            settled.mended.push_back(key);
        }
        settled.values.emplace(key, std::move(value));
    }
    for (const std::string& key : spelled.respelled) {
        // Keys without a value are left out here, as they are told of in `empty`.
        if (settled.values.contains(key)) settled.respelled.push_back(key);
    }
    // If the index names a, b and c, and rows turned up for a and for b, the latter without a
    // value, then three keys were held, one is kept and two are lost.
    for (const std::string& key : held) settled.lost += settled.values.contains(key) ? 0 : 1;
    for (const std::string& key : found.laterValuesLost) {
        if (settled.values.contains(key)) {
            // The older value is still used, but the key counts as lost too, and Counts takes it
            // off the number kept.
            ++settled.lost;
            ++settled.stale;
        }
    }
}

}  // namespace

SettledRows Settle(FoundRows found, const PreferenceCheck& check) {
    SettledRows settled{.whole = found.whole,
                        .damage = found.damage,
                        .bytes = found.bytes,
                        .droppedCommits = found.droppedCommits,
                        .foreignJournal = std::move(found.foreignJournal)};
    Spelled spelled = Spell(found.rows, check);
    // Judged after Spell, which counts the strangers, and before Keep, so that a file of another
    // kind yields no values. The verdict replaces any damage found earlier.
    if (const FileDamage stranger =
            Stranger(found.rows.size(), spelled.strangers, found.foreignTable);
        stranger != FileDamage::None) {
        settled.damage = stranger;
        settled.strangers = spelled.strangers;
        settled.rows = found.rows.size();
        settled.stranger = spelled.stranger;
        return settled;
    }
    Keep(spelled, found, check, settled);
    return settled;
}

std::string Told(const SettledRows& settled, std::string_view file, std::string_view unwritten) {
    std::string told;
    // Told first, and alone if the file needed no rebuild. Otherwise the sentence on the file
    // follows it.
    if (!settled.foreignJournal.empty()) {
        told = fmt::format(
            "{0}-wal is not the journal of {0}, so it was not applied and was kept as "
            "{1}",
            file, settled.foreignJournal);
        if (!settled.rebuilt()) return told + "; the save is as the file holds it";
        told += ". ";
    }
    told += OnTheFile(settled, file, unwritten);
    // The lists of keys speak of what a finished rebuild kept or changed, so they are left out
    // when none was written or nothing was taken over.
    if (!unwritten.empty() || settled.afresh()) return told;
    // The first list of keys follows a bare "has been rebuilt" after a colon.
    bool first = settled.damage == FileDamage::None && settled.droppedCommits == 0 &&
                 settled.lost == 0 && settled.whole;
    const auto sentence = [&](const std::vector<std::string>& keys, const char* what,
                              const char* one, const char* many) {
        // Returns before `first` is used up, so the colon goes to the first list that has keys:
        // with only mended keys, it stands before those.
        if (keys.empty()) return;
        told += fmt::format("{}{} {}", std::exchange(first, false) ? ": " : ". ", Named(keys, what),
                            keys.size() == 1 ? one : many);
    };
    sentence(settled.respelled, "were found more than once or spelled otherwise",
             "was found in more than one row or spelling, and its newest value was kept",
             "were found in more than one row or spelling, and the newest value of each was kept");
    // These keys also count as lost, so this list never follows the colon.
    sentence(settled.empty, "held no value", "held no value", "held no value");
    sentence(settled.mended, "held what the game cannot use",
             "held what the game cannot use, and was set to what it can",
             "held what the game cannot use, and were set to what it can");
    return told;
}

}  // namespace vorl
