#pragma once

#include <array>
#include <vector>

#include "data/maps/section_index.h"
#include "engine/core/timer.h"
#include "level/run/run_part.h"

namespace vorl {

/// Keeps the level builder supplied with the sections of an arcade climb.
class SectionFeed : public RunPart {
public:
    static constexpr int kSectionsOnScreen = 7;

    /// A kind of section that a timer forces into the climb.
    struct Feature {
        Countdown cooldown;
        /// The timer has fired, and the section waits for its turn.
        bool due = false;

        bool idle() const { return !cooldown.running() && !due; }
    };

    using RunPart::RunPart;

    Feature bonusEntrance;
    Feature platforms;
    Feature tramplins;
    Feature portals;

    /// The sections counted in this zone, and the count at which its exit comes.
    int mapSectionsCount() const { return count_; }
    int mapSectionsInZone() const { return inZone_; }

    /// Takes the zone's mix of kinds, and arms its timers.
    void EnterZone(int zone, bool withPlatforms);
    void GenerateFirstSections();
    /// Queues one more section when the hero nears the top of those queued.
    void Step();
    void UpdateTimers();

    SectionIndex CalculateNextGameSection();
    /// A record from `fromIndex` on, but not from the share `cooldownValue` that was used last.
    SectionIndex GetRandomSectionIndexOfType(SectionType sType, int fromIndex, float cooldownValue,
                                             bool inverted) const;
    /// The same, mirrored or not at the toss of a coin.
    SectionIndex DrawSection(SectionType type, int fromIndex, float recentShare) const;
    void AddGameSection(const SectionIndex& section);
    void AddGameSection(bool forceInvert);

private:
    SectionIndex DrawOrdinarySection();
    void Arm(SectionType type);
    Feature& feature(SectionType type);
    void Queue(const SectionIndex& section) const;
    void RestartCount();

    int count_ = 0;
    int inZone_ = 0;
    /// The zone's kinds, from easy to hard.
    std::array<SectionType, 6> kinds_{};
    /// Places in `kinds_`, each as often as its weight.
    std::vector<int> chances_;
};

}  // namespace vorl
