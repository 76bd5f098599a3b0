/*
 * Writes the platform's records as log text and converts them into the game's own records. The
 * text methods look up state and type names in tables indexed by the enum's number. The converting
 * constructors copy what the game uses, narrow some 64-bit numbers to int, and work out an
 * achievement's percentage.
 */
#include "services/native/game_services_records.h"

#include <array>

#include <fmt/format.h>

#include "engine/core/keyed_table.h"

namespace vorl {
namespace {

constexpr std::array<Keyed<NativeAchievementState, const char*>, 3> kStateNames{{
    {NativeAchievementState::Unlocked, "Unlocked"},
    {NativeAchievementState::Revealed, "Revealed"},
    {NativeAchievementState::Hidden, "Hidden"},
}};
// ToString indexes by the state's number, so the rows must follow the enum's order. Counting up to
// Hidden also ties the table's length to the enum.
static_assert(InKeyOrder(kStateNames, 1 + static_cast<int>(NativeAchievementState::Hidden)));

constexpr std::array<Keyed<NativeAchievementType, const char*>, 2> kTypeNames{{
    {NativeAchievementType::Standart, "Standart"},
    {NativeAchievementType::Incremental, "Incremental"},
}};
static_assert(InKeyOrder(kTypeNames, 1 + static_cast<int>(NativeAchievementType::Incremental)));

}  // namespace

// The lookups use at, so a state or type beyond its table throws std::out_of_range instead of
// reading past the end.
std::string NativeAchievement::ToString() const {
    return fmt::format(
        "[NativeAchievement] id={}, name={}, desc={}, xpValue={}, state={}, type={}, "
        "lastUpdatedTimestamp={}, steps={}/{}, revealedImageUri={}, unlockedImageUri={}",
        id, name, description, xpValue, kStateNames.at(static_cast<int>(state)).value,
        kTypeNames.at(static_cast<int>(type)).value, lastUpdatedTimestamp, currentSteps, totalSteps,
        revealedImageUri, unlockedImageUri);
}

std::string NativeScore::ToString() const {
    return fmt::format(
        "[NativeScore] score = {}, timestampMillis = {}, displayScore = {}, playerId = {}, rank = "
        "{}",
        score, timestampMillis, displayScore, playerId, rank);
}

std::string NativeUserProfile::ToString() const {
    return fmt::format(
        "[NativeUserProfile] id = {}, name = {}, displayName = {}, title = {}, iconImageUrl = {}, "
        "hiResImageUrl = {}",
        id, name, displayName, title, iconImageUri, hiResImageUri);
}

GameServicesAchievement::GameServicesAchievement(const NativeAchievement& native)
    : id(native.id),
      title(native.name),
      achievedDescription(native.description),
      points(static_cast<int>(native.xpValue)),
      lastReportedDate(native.LastReportedDate()),
      state(native.state),
      type(native.type),
      currentSteps(native.currentSteps),
      totalSteps(native.totalSteps),
      percentCompleted(CalculatePercentCompleted()) {}

double GameServicesAchievement::CalculatePercentCompleted() const {
    // Without steps there is no partial progress: unlocked is 100, while revealed and hidden are
    // both 0.
    if (!IsIncremental()) return completed() ? 100 : 0;
    // For 3 of 4 steps this is 100.0 * 3 / 4 = 75. Starting from 100.0 keeps the division out of
    // integers, where 3 / 4 would be 0. A total of zero gives 0 rather than a division by zero.
    return totalSteps > 0 ? 100.0 * currentSteps / totalSteps : 0;
}

// The leaderboard comes as its own argument because the native score does not carry one.
GameServicesScore::GameServicesScore(std::string leaderboard, const NativeScore& native)
    : leaderboardID(std::move(leaderboard)),
      value(native.score),
      date(native.Date()),
      formattedValue(native.displayScore),
      userID(native.playerId),
      rank(static_cast<int>(native.rank)) {}

}  // namespace vorl
