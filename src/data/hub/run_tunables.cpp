/*
 * Works out the run numbers that take more than one plain lookup.
 */
#include "data/hub/run_tunables.h"

#include <algorithm>

#include "data/data_manager.h"
#include "data/hub/lists.h"

namespace vorl {
namespace {

constexpr int kSectionKinds = 6;

}  // namespace

int RunTunables::SectionsCountInZone(int zoneIndex) const {
    // Linear in the zone: a start of 10 and a step of 2 give zone 3 16 sections.
    return R::GetInt(R::ZoneSectionsCountInit) + zoneIndex * R::GetInt(R::ZoneSectionsCountStep);
}

bool RunTunables::IsBonusZoneEnabled(int bonusZoneIndex) const {
    return R::GetInt(R::ZoneBonusesSectionsCount, bonusZoneIndex, false) > 0;
}

int RunTunables::SectionsCountInBonusZone(int bonusZoneIndex) const {
    return ZoneInt(R::ZoneBonusesSectionsCount, bonusZoneIndex);
}

std::vector<int> RunTunables::zoneSectionChances(int zoneIndex) const {
    const std::vector<int> weights = Fields(R::GetString(R::ZoneSectionChances, zoneIndex, true));
    // Any other number of weights falls back to kind 0 alone.
    if (weights.size() != kSectionKinds) return {0};
    std::vector<int> table;
    for (int kind = 0; kind < kSectionKinds; ++kind) {
        // Weights 2, 0, 1, 0, 0, 0 give {0, 0, 2}. Negative weights add nothing, and all zeros
        // leave the table empty.
        table.insert(table.end(), std::max(weights[kind], 0), kind);
    }
    return table;
}

int RunTunables::reviveCost() const {
    return HubOf(*this).tutorialComplete() ? R::GetInt(R::ReviveCost) : 0;
}

}  // namespace vorl
