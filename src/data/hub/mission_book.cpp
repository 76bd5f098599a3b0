/*
 * Keeps three missions as one saved text and handles their progress, claiming and replacement.
 * Operations load the slots, change the copy and save the whole list again. Loading first replaces
 * or mends a list that does not fit the remote tables. Targets, subtypes and rewards are not saved
 * but looked up from the type and level, so a changed table takes effect at the next load.
 */
#include "data/hub/mission_book.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "data/hub/lists.h"
#include "data/hub/saturating_sum.h"
#include "data/saved.h"
#include "engine/core/random.h"

namespace vorl {
namespace {

using Slots = std::array<MissionInfo, MissionBook::kMissionSlots>;

// Needs exactly `kMissionSlots` entries, because `MissionsInProgress` takes three from it without
// counting again.
constexpr std::string_view kFirstMissions = "0:0:0 1:0:0 2:0:0";
/// Of a slot that holds no mission yet.
constexpr int kNoType = -1;

std::string TargetList(int type) {
    return RSettings::GetString(RSettings::Numbered(RSettings::MissionsInfo, type));
}

/// 0 for a type that does not exist.
int LevelCount(int type) {
    const std::string targets = TargetList(type);
    // `Fields` gives at least one number even for an empty text, so without this test a missing
    // type would seem to have one level.
    return targets.empty() ? 0 : static_cast<int>(Fields(targets).size());
}

// The subtype decides how progress behaves. Cumulative missions keep it between runs and go on
// counting past the target; the other two kinds lose it while unfinished and stand still once
// done.
int SubTypeOf(int type) {
    switch (static_cast<MissionType>(type)) {
        case MissionType::CompleteStage:
        case MissionType::CompleteStageNoRevive: return MissionInfo::kExactInOneRun;
        case MissionType::GainPoints: return MissionInfo::kWithinOneRun;
        default: return MissionInfo::kCumulative;
    }
}

// "1:4:7" passes when type 1 has at least five levels. The count of fields is tested before they
// are read, and the progress itself is not judged.
bool NamesAMission(std::string_view entry) {
    const std::vector<int> fields = Fields(entry);
    return fields.size() >= 3 && fields[1] >= 0 && fields[1] < LevelCount(fields[0]);
}

// Progress is left out, so a claimed "2:3:10" and a fresh mission of type 2, level 3 share the key
// "2:3".
std::string KeyOf(const MissionInfo& mission) {
    return fmt::format("{}:{}", mission.type, mission.index);
}

std::string EntryOf(const MissionInfo& mission) {
    return fmt::format("{}:{}", KeyOf(mission), mission.valueCurrent);
}

// The list may be mended and saved on the way. `MendMissions` must therefore not call this, or it
// would come back to itself before the bad entry is gone.
Slots Load(MissionBook& book) {
    Slots slots;
    std::ranges::transform(book.MissionsInProgress(), slots.begin(), [&](const std::string& entry) {
        return book.MissionInfoWithString(entry);
    });
    return slots;
}

void Save(const Slots& slots) {
    Saved::kMissionsInProgress.Set(
        fmt::format("{} {} {}", EntryOf(slots[0]), EntryOf(slots[1]), EntryOf(slots[2])));
}

bool HoldsType(const Slots& slots, int type) {
    return std::ranges::find(slots, type, &MissionInfo::type) != slots.end();
}

/// Those of the lowest level that has any.
std::vector<MissionInfo> NewMissions(const Slots& active,
                                     const std::map<std::string, MissionInfo>& completed) {
    // The map sorts by level, so its first entry is the lowest level with something left. If type
    // 3 has finished levels 0 and 1, and type 4 only level 0, just level 1 of type 4 is offered.
    std::map<int, std::vector<MissionInfo>> byLevel;
    for (int type = 0; type < RSettings::GetInt(RSettings::MissionsTypesCount); ++type) {
        if (HoldsType(active, type)) continue;
        for (int level = 0; level < LevelCount(type); ++level) {
            const MissionInfo mission(type, level);
            if (!completed.contains(KeyOf(mission))) byLevel[level].push_back(mission);
        }
    }
    return byLevel.empty() ? std::vector<MissionInfo>() : byLevel.begin()->second;
}

std::vector<MissionInfo> RepeatedMissions(const Slots& active) {
    std::vector<MissionInfo> missions;
    for (const int type : ToInts(RemoteEntries(RSettings::MissionsToRepeat))) {
        const int levels = LevelCount(type);
        // Only the last level of a type is repeated. A type named twice in the remote list becomes
        // two candidates and so is drawn more often.
        if (levels > 0 && !HoldsType(active, type)) missions.emplace_back(type, levels - 1);
    }
    return missions;
}

/// A mission for a slot, by the rules of a new one; `instead` when there is none to draw.
MissionInfo Drawn(const Slots& active, const std::map<std::string, MissionInfo>& completed,
                  const MissionInfo& instead) {
    std::vector<MissionInfo> candidates = NewMissions(active, completed);
    if (candidates.empty()) candidates = RepeatedMissions(active);
    if (candidates.empty()) return instead;
    return candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

/// The first level of the lowest type that has one.
MissionInfo AnyMission() {
    for (int type = 0; type < RSettings::GetInt(RSettings::MissionsTypesCount); ++type) {
        if (LevelCount(type) > 0) return {type, 0};
    }
    return {0, 0};
}

}  // namespace

std::array<std::string, MissionBook::kMissionSlots> MissionBook::MissionsInProgress() {
    auto entries = Entries(Saved::kMissionsInProgress.Get());
    // A wrong number of entries resets the whole list, since it no longer shows which slot an
    // entry belongs to. With the right number, only the bad entries are replaced.
    if (entries.size() != kMissionSlots) {
        Saved::kMissionsInProgress.Set(kFirstMissions);
        entries = Entries(kFirstMissions);
    } else if (!std::ranges::all_of(entries, NamesAMission)) {
        MendMissions(entries);
    }
    return {entries[0], entries[1], entries[2]};
}

void MissionBook::MendMissions(std::vector<std::string>& entries) {
    // Remote tables that have changed since the list was saved may no longer hold some of its
    // missions. Only those slots get new ones: the others keep their progress.
    Slots slots;
    // No type equals `kNoType`, so a slot still waiting for its mission blocks none from being
    // drawn.
    slots.fill(MissionInfo(kNoType, 0));
    // The good slots are all read before the first draw. If slot 0 is bad and slot 2 holds type 5,
    // slot 0 will not draw type 5 too.
    for (int i = 0; i < kMissionSlots; ++i) {
        if (NamesAMission(entries[i])) slots[i] = MissionInfoWithString(entries[i]);
    }
    const auto completed = CompletedMissions();
    for (int i = 0; i < kMissionSlots; ++i) {
        if (!NamesAMission(entries[i])) entries[i] = EntryOf(Drawn(slots, completed, AnyMission()));
        // Filled in at once, so that the draw for the next bad slot sees this type as taken.
        slots[i] = MissionInfoWithString(entries[i]);
    }
    Save(slots);
}

Slots MissionBook::ActiveMissionsInfo() {
    // Must come before the load, or the slots would still show progress that has just been
    // dropped.
    ResetOneRunMissionsProgress();
    const std::vector<int> rewards = ToInts(RemoteEntries(RSettings::MissionsRewards));
    Slots slots = Load(*this);
    // Levels beyond the end of the list earn its last reward: with three rewards, level 7 gets the
    // third.
    for (MissionInfo& mission : slots) mission.reward = Clamped(rewards, mission.index);
    return slots;
}

int MissionBook::completedMissionsCount() {
    // Counting is not a pure read: through `ActiveMissionsInfo` it also resets unfinished one-run
    // missions and saves them.
    return static_cast<int>(std::ranges::count_if(ActiveMissionsInfo(), &MissionInfo::done));
}

std::map<std::string, MissionInfo> MissionBook::CompletedMissions() const {
    std::map<std::string, MissionInfo> completed;
    for (const std::string& entry : Entries(Saved::kCompletedMissions.Get())) {
        const std::vector<int> fields = Fields(entry);
        // Entries too short to name a mission are skipped, and a repeated one keeps its first
        // place. Only type and level are filled in, without target or progress.
        if (fields.size() < 2) continue;
        const MissionInfo mission(fields[0], fields[1]);
        completed.emplace(KeyOf(mission), mission);
    }
    return completed;
}

MissionInfo MissionBook::MissionInfoWithString(std::string_view text) const {
    const std::vector<int> fields = Fields(text);
    MissionInfo mission(fields.at(0), fields.at(1));
    mission.valueCurrent = fields.at(2);
    // With "10:20:50" as the table of type 1, the text "1:2:30" gives progress 30 and target 50. A
    // level outside the table throws.
    mission.valueTarget = Fields(TargetList(mission.type)).at(mission.index);
    mission.subType = SubTypeOf(mission.type);
    return mission;
}

void MissionBook::ResetOneRunMissionsProgress() {
    Slots slots = Load(*this);
    for (MissionInfo& mission : slots) {
        // A finished mission keeps its progress, so it can still be claimed after later runs.
        if (mission.subType != MissionInfo::kCumulative && !mission.done())
            mission.valueCurrent = 0;
    }
    Save(slots);
}

void MissionBook::IncrementMissionProgress(MissionType missionType, int iValue) {
    Slots slots = Load(*this);
    bool advanced = false;
    for (MissionInfo& mission : slots) {
        if (mission.type != static_cast<int>(missionType)) continue;
        if (mission.subType != MissionInfo::kCumulative && mission.done()) continue;
        mission.valueCurrent = SaturatingSum(mission.valueCurrent, iValue);
        advanced = true;
    }
    // Without a matching slot nothing is written and no event is raised.
    if (!advanced) return;
    Save(slots);
    if (missionType == MissionType::PlayRoulette) OnMissionComplete.Raise(-1);
}

void MissionBook::CompleteMissionWithIndex(int mIndex) {
    // A copy, because the slot is overwritten below. An index outside the three slots throws
    // before anything is recorded.
    const MissionInfo claimed = Load(*this).at(mIndex);
    // A repeated mission is already on record and is not added a second time.
    if (!CompletedMissions().contains(KeyOf(claimed))) {
        const std::string earlier = Saved::kCompletedMissions.Get();
        Saved::kCompletedMissions.Set(earlier + (earlier.empty() ? "" : " ") + EntryOf(claimed));
    }
    RegenerateMission(mIndex);
    // Raised after the replacement, so listeners find the new mission in the slot.
    OnMissionComplete.Raise(mIndex);
}

void MissionBook::RegenerateMission(int mIndex) {
    Slots slots = Load(*this);
    // The slot still holds the old mission during the draw, which keeps its type from being drawn
    // again at once. With types 0, 1 and 2 active, a claim can bring in only type 3 or above,
    // unless nothing can be drawn.
    MissionInfo& slot = slots.at(mIndex);
    // Only remote tables can be so short that nothing is drawn. The mission must not stay
    // claimable.
    slot = Drawn(slots, CompletedMissions(), MissionInfo(slot.type, slot.index));
    Save(slots);
}

}  // namespace vorl
