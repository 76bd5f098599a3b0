#include "services/native/game_services_records.h"

#include <array>

#include <fmt/format.h>

namespace vorl {
namespace {

constexpr std::array kStateNames{"Unlocked", "Revealed", "Hidden"};
constexpr std::array kTypeNames{"Standart", "Incremental"};

}  // namespace

std::string NativeAchievement::ToString() const {
    return fmt::format(
        "[NativeAchievement] id={}, name={}, desc={}, xpValue={}, state={}, type={}, "
        "lastUpdatedTimestamp={}, steps={}/{}, revealedImageUri={}, unlockedImageUri={}",
        id, name, description, xpValue, kStateNames.at(static_cast<int>(state)),
        kTypeNames.at(static_cast<int>(type)), lastUpdatedTimestamp, currentSteps, totalSteps,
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
    if (!IsIncremental()) return completed() ? 100 : 0;
    return totalSteps > 0 ? 100.0 * currentSteps / totalSteps : 0;
}

GameServicesScore::GameServicesScore(std::string leaderboard, const NativeScore& native)
    : leaderboardID(std::move(leaderboard)),
      value(native.score),
      date(native.Date()),
      formattedValue(native.displayScore),
      userID(native.playerId),
      rank(static_cast<int>(native.rank)) {}

}  // namespace vorl
