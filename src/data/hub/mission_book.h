#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/mission_info.h"
#include "engine/core/event.h"

namespace vorl {

/// The three active missions, and the record of those that were claimed.
class MissionBook {
public:
    static constexpr int kMissionSlots = 3;

    /// With the slot that was claimed, or -1 when a roulette mission has advanced.
    static inline Event<int> OnMissionComplete;

    /// Each as type:level:progress. A missing or damaged list is replaced by the first missions.
    std::array<std::string, kMissionSlots> MissionsInProgress();
    /// With rewards, after `ResetOneRunMissionsProgress`.
    std::array<MissionInfo, kMissionSlots> ActiveMissionsInfo();
    /// The active missions that wait to be claimed.
    int completedMissionsCount();
    /// By type:level.
    std::map<std::string, MissionInfo> CompletedMissions() const;
    /// Without its reward. Throws unless the text names a mission that exists.
    MissionInfo MissionInfoWithString(std::string_view text) const;

    /// Missions that must be done in one run, and are not, start again.
    void ResetOneRunMissionsProgress();
    void IncrementMissionProgress(MissionType missionType, int iValue);

    /// Records the slot's mission and replaces it. Checking and paying are the caller's.
    void CompleteMissionWithIndex(int mIndex);
    /// Draws one of the lowest missions not yet completed, of a type that is in no slot.
    void RegenerateMission(int mIndex);

private:
    /// Gives a new mission to each slot whose entry names none, and saves the list.
    void MendMissions(std::vector<std::string>& entries);
};

}  // namespace vorl
