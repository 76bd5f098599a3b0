#pragma once

#include <cstdint>
#include <vector>

#include "data/maps/section_index.h"
#include "engine/core/math.h"
#include "level/run/run_part.h"

namespace vorl {

class SceneObject;

enum class BonusZone : std::uint8_t { None, WindRun, Pipes };

/// The side trips of an arcade climb. Each opens in a column of its own, far beside the shaft, and
/// the climb goes on from its top.
class BonusZones : public RunPart {
public:
    using RunPart::RunPart;

    BonusZone active() const { return active_; }
    /// The next sections to be queued belong to the bonus zone.
    bool generateBonusSections() const { return generating_; }

    /// Finds the kinds that are enabled, and with any of them arms the first entrance.
    void ReadAvailableBonusZones();
    void CreateBonusZone(const SceneObject& door);
    void CloseZoneWithBricks(float positionY) const;
    void DeactivateBonusZone();

    SectionIndex NextSection() const;
    /// Whether the section about to be queued is the zone's last.
    bool atLastSection() const { return queued_ >= lastSection_; }
    /// Counts a queued section; true when that was the last.
    bool CountSection();

private:
    void ArmEntrance() const;
    void StartWindRun(Vec2 floor) const;

    std::vector<BonusZone> available_;
    BonusZone active_ = BonusZone::None;
    int zonesLeft_ = 2;
    bool generating_ = false;
    int queued_ = 0;
    int lastSection_ = 0;
};

}  // namespace vorl
