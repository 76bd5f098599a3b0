/*
 * Gives a section its role from its kind and its place in that kind's list, and turns the role
 * into the flights that lead in. `CheckRow` matches one row of tiles against a text pattern.
 */
#include "mapcheck/section_role.h"

namespace vorl {

SectionRole RoleOf(SectionType kind, int index) {
    using enum SectionRole;
    switch (kind) {
        case SectionType::Begin: return index == 0 ? Shaft : index == 1 ? ZoneExit : ZoneStart;
        case SectionType::BonusPipes:
            return index == 0 ? PipesStart : index == 1 ? PipesEnd : Ordinary;
        case SectionType::BonusRun: return WindRun;
        default: return Ordinary;
    }
}

std::vector<Entry> EntriesOf(SectionRole role) {
    constexpr int kPipesDoorRow = 6;
    const Entry join{{kJoinColumn, -1}, kUp};
    // Starts left of the side wall and flies right, so the first cell inside is {0, 6}. This role
    // has no entry from below.
    if (role == SectionRole::PipesStart) return {{{-1, kPipesDoorRow}, kRight}};
    if (role == SectionRole::ZoneStart)
        return {join, {{1, -1}, kUp}, {{kSectionWidth - 2, -1}, kUp}};
    return {join};
}

void CheckRow(const StageInfo& map, int row, std::string_view pattern, std::string_view what,
              Breaches& breaches) {
    for (int column = 0; column < std::ssize(pattern); ++column) {
        const char found = IsSolid(TileAt(map, {column, row})) ? '#' : '.';
        if (pattern[column] != '?' && pattern[column] != found)
            breaches.push_back({{column, row}, std::string(what)});
    }
}

}  // namespace vorl
