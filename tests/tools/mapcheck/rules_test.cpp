/*
 * Checks the map rules by damaging grids that keep them. Source parses a grid and then overwrites
 * single tiles; ExpectBreaches runs CheckMap on the whole grid and on each damaged copy, looking
 * for a message about the breach. CheckSet is tested on lists of such maps. Edits and messages
 * count columns from the left and rows from the bottom, both from zero.
 */
#include "mapcheck/rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vorl {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// The run goes left from S, up, right along row 4, up and left to E, past three stars.
constexpr std::string_view kStage = R"(
    #########
    #E..*...#
    #######.#
    #######.#
    #...*...#
    #.#######
    #.#######
    #..*...S#
    #########)";

// The hero comes in at the bottom of column 6, stops in row 2, goes left, up column 2 and right
// along row 6, and leaves by column 6 again.
constexpr std::string_view kSection = R"(
    ######.######
    ######.######
    ##..$..######
    ##.##########
    ##.##########
    ##.##########
    ##.....######
    ######.######
    ######.######)";

struct Edit {
    int column;
    int row;
    char tile;
};

struct Damage {
    std::vector<Edit> edits;
    std::string_view breach;
};

MapSource Source(std::string_view text, std::optional<SectionType> kind,
                 const std::vector<Edit>& edits = {}) {
    MapSource source{"a.map", kind, 2, ParseMapGrids(text, "a.map").at(0)};
    StageInfo& map = source.grid.map;
    // Edits come after parsing, so they cannot shift other tiles. A grid of one letter turns that
    // letter into its tile.
    for (const Edit& edit : edits) {
        map.tiles.at(IndexOf(map, {edit.column, edit.row})) =
            ParseMapGrid({&edit.tile, 1}).tiles[0];
    }
    return source;
}

// The undamaged grid must pass first, or a breach would prove nothing about its edits. Each damage
// starts from a fresh grid, and other breaches may turn up beside the expected one.
void ExpectBreaches(std::string_view text, std::optional<SectionType> kind,
                    const std::vector<Damage>& damages) {
    EXPECT_THAT(CheckMap(Source(text, kind)), IsEmpty());
    for (const Damage& damage : damages) {
        EXPECT_THAT(CheckMap(Source(text, kind, damage.edits)),
                    Contains(HasSubstr(std::string(damage.breach))));
    }
}

TEST(MapRules, ABrokenStageIsRejectedAtThePlaceOfTheBreach) {
    ExpectBreaches(
        kStage, std::nullopt,
        {
            {{{8, 4, '_'}}, "a.map:6:9: stage 2, row 4, column 8: an open edge"},
            {{{4, 2, '.'}}, "row 2, column 4: this pickup is unreachable"},
            {{{7, 2, 'c'},
              {7, 3, '_'},
              {7, 4, '#'},
              {6, 5, '_'},
              {6, 6, '_'},
              {7, 5, '#'},
              {7, 6, '#'},
              {7, 7, '#'}},
             "row 3, column 7: a trap"},
            {{{8, 4, 'X'}}, "the exit is out of reach"},
            {{{4, 4, '.'}}, "3 stars, not 2"},
            {{{3, 2, '%'}}, "row 2, column 3: a wall without a brick is exposed"},
            {{{3, 4, '1'}}, "row 4, column 3: a portal needs exactly one twin"},
            {{{3, 4, '1'}, {1, 3, '1'}}, "row 3, column 2: this tile beyond a portal must be free"},
            {{{7, 4, 'c'}}, "row 4, column 7: the hero can land on this close brick"},
            {{{4, 5, '@'}}, "rotor"},
            {{{2, 4, ']'}, {6, 4, '['}}, "platform tracks overlap"},
            {{{2, 4, 'O'}, {2, 1, 'o'}}, "row 4, column 2: this light ball has no clear line"},
            {{{0, 1, '>'}}, "the start is not safe"},
        });
}

// With column 7 opened in row 6, the dash right runs past column 6 and misses the way up.
TEST(MapRules, ABrokenSectionIsRejectedAtThePlaceOfTheBreach) {
    ExpectBreaches(kSection, SectionType::Easy,
                   {
                       {{{5, 8, '_'}}, "row 8, column 5: a bad join at the top"},
                       {{{6, 0, '#'}}, "row 0, column 6: a bad join at the bottom"},
                       {{{0, 2, '_'}}, "row 2, column 0: an open edge"},
                       {{{6, 3, 'X'}}, "the dash into the section is not safe"},
                       {{{7, 1, 'f'}}, "row 0, column 6: the dash into the section is not safe"},
                       {{{7, 6, '_'}}, "the top is out of reach"},
                       {{{6, 7, 'n'}}, "out of reach"},
                       {{{3, 2, '*'}}, "belongs to story stages"},
                       {{{4, 6, '.'}}, "needs coins"},
                       // Spikes guard a dead end, until they are taken out.
                       {{{7, 2, 'c'}, {8, 2, '_'}, {9, 2, 'X'}}, "(without enemies)"},
                   });
    EXPECT_THAT(CheckMap(Source(kSection, SectionType::Snake)), Contains(HasSubstr("buried wall")));
    EXPECT_THAT(CheckMap(Source(kSection, SectionType::BonusEnter)), Contains(HasSubstr("door")));
}

TEST(MapRules, ASetMayNotRepeatAStageAndMustBeCompleteOnlyWhenAsked) {
    std::vector maps{Source(kStage, std::nullopt)};
    EXPECT_THAT(CheckSet(maps, false), IsEmpty());
    EXPECT_THAT(CheckSet(maps, true),
                testing::IsSupersetOf({"stage 59 is there 0 times", "easy sections: 0 of 16",
                                       "bats: in 0 stages, fewer than 3"}));

    // Two changed tiles and a mirror image must not hide a copy.
    maps.push_back(Source(kStage, std::nullopt, {{2, 4, '$'}, {3, 2, '_'}}));
    MirrorTiles(maps.back().grid.map.tiles, maps.back().grid.map.width);
    EXPECT_THAT(CheckSet(maps, false), Contains(HasSubstr("a copy or mirror of stage 2")));
}

}  // namespace
}  // namespace vorl
