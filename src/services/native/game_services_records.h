/*
 * Defines two sets of plain records for achievements, scores and users: one as the platform
 * delivers them, one as the game reads them. A game record is built from its native counterpart
 * and keeps copies, so it does not follow later changes to the source. Timestamps stay raw numbers
 * on the native side and become DateTime on the way over.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/core/date_time.h"

namespace vorl {

// The records hold only pointers to it, so its definition is not needed here.
class Texture;

// The game services' records as the platform hands them over

enum class NativeAchievementState { Unlocked, Revealed, Hidden };
// The order counts here and in the enum above: the tables behind NativeAchievement::ToString are
// indexed by these numbers, so a new value needs a row at the same position.
enum class NativeAchievementType { Standart, Incremental };

struct NativeAchievement {
    std::string id;
    std::string name;
    std::string description;
    std::int64_t xpValue = 0;
    // A record left at its defaults is an unlocked one without steps, so it converts to a
    // completed achievement at 100 percent.
    NativeAchievementState state = NativeAchievementState::Unlocked;
    NativeAchievementType type = NativeAchievementType::Standart;
    /// In milliseconds since 1970.
    std::int64_t lastUpdatedTimestamp = 0;
    // The step counts enter the percentage only when the type is Incremental.
    int currentSteps = 0;
    int totalSteps = 0;
    std::string revealedImageUri;
    std::string unlockedImageUri;

    DateTime LastReportedDate() const { return {lastUpdatedTimestamp}; }
    std::string ToString() const;
};

struct NativeScore {
    std::int64_t score = 0;
    // Goes to DateTime unconverted, just as an achievement's timestamp does, so both must use the
    // same unit.
    std::int64_t timestampMillis = 0;
    std::string displayScore;
    std::string playerId;
    // Narrowed to int in GameServicesScore.
    std::int64_t rank = 0;

    DateTime Date() const { return {timestampMillis}; }
    std::string ToString() const;
};

struct NativeUserProfile {
    std::string id;
    std::string name;
    std::string displayName;
    std::string title;
    std::string iconImageUri;
    std::string hiResImageUri;

    std::string ToString() const;
};

// The same in the game's terms. This platform loads no pictures and sends no reports from them.

struct GameServicesAchievement {
    explicit GameServicesAchievement(const NativeAchievement& native);

    bool IsIncremental() const { return type == NativeAchievementType::Incremental; }
    bool hidden() const { return state == NativeAchievementState::Hidden; }
    // A revealed achievement is neither hidden nor completed.
    bool completed() const { return state == NativeAchievementState::Unlocked; }
    // The native record has a single description, so it serves before and after the unlocking.
    const std::string& unachievedDescription() const { return achievedDescription; }
    double CalculatePercentCompleted() const;
    /// Never calls back.
    void ReportProgress(const std::function<void(bool)>& /*callback*/) const {}

    std::string id;
    std::string title;
    std::string achievedDescription;
    int points;
    DateTime lastReportedDate;
    NativeAchievementState state;
    NativeAchievementType type;
    int currentSteps;
    int totalSteps;
    // Must stay declared below the state, the type and the step counts. Members are initialised in
    // order of declaration, and the calculation reads those four. It is fixed at construction, so
    // a later change of steps does not reach it.
    double percentCompleted;
    const Texture* image = nullptr;
};

struct GameServicesScore {
    GameServicesScore(std::string leaderboard, const NativeScore& native);

    /// Never calls back.
    void ReportScore(const std::function<void(bool)>& /*callback*/) const {}

    std::string leaderboardID;
    std::int64_t value;
    DateTime date;
    std::string formattedValue;
    std::string userID;
    int rank;
};

struct GameServicesUserProfile {
    // The name shown is the native displayName, not its name, and of the two pictures the icon's
    // address is taken.
    explicit GameServicesUserProfile(const NativeUserProfile& native)
        : id(native.id), userName(native.displayName), avatarUrl(native.iconImageUri) {}

    int state() const { return 0; }

    std::string id;
    std::string userName;
    std::string avatarUrl;
    bool isFriend = false;
    const Texture* image = nullptr;
};

}  // namespace vorl
