#pragma once

namespace vorl {

/// Saved by number.
enum class MissionType {
    CompleteStage,
    PlayArcade,
    CollectDots,
    CollectStars,
    CompleteStageNoRevive,
    CollectAllDots,
    GainPoints,
    PlayRoulette,
};

/// One level of one mission type.
struct MissionInfo {
    // The sub-types: how progress counts.
    static constexpr int kCumulative = 0;
    static constexpr int kWithinOneRun = 1;
    static constexpr int kExactInOneRun = 2;

    MissionInfo() = default;
    MissionInfo(int type, int index) : type(type), index(index) {}

    bool done() const {
        return subType == kExactInOneRun ? valueCurrent == valueTarget
                                         : valueCurrent >= valueTarget;
    }

    /// A `MissionType`.
    int type = 0;
    /// The level within the type, from 0.
    int index = 0;
    int valueCurrent = 0;
    int valueTarget = 0;
    /// In coins.
    int reward = 0;
    int subType = kCumulative;
};

}  // namespace vorl
