#pragma once

#include <cstddef>
#include <vector>

#include "level/run/color_cycle.h"

namespace vorl {

struct ColorPair {
    Color main;
    Color sub;
};

/// The few colours that a level is drawn in: the zone's pair, and the four that pulse around it.
class Palette {
public:
    static constexpr Color kYellow = Color::FromHex(0xffd83a);
    static constexpr Color kGray = Color::FromHex(0xc9c2b0);
    static constexpr Color kGreen = Color::FromHex(0x6dff4a);
    static constexpr Color kFreeze = Color::FromHex(0xb8f0ff);

    Palette();

    /// Story stages take turns with the pairs.
    static std::size_t EntryOfStage(int stageIndex);
    /// Begins with that entry instead of the first.
    void StartWith(std::size_t entry);

    /// Entry 0 opens the arcade; the pairs of later zones gather at the end, the newest last.
    const std::vector<ColorPair>& pairs() const { return pairs_; }
    ColorPair activeColorPair() const { return active_; }

    Color dotColor() const { return dot_.color; }
    Color wallColor() const { return wall_.color; }
    Color mSpikesColor() const { return mSpikes_.color; }
    Color lavaColor() const { return lava_.color; }

    void UpdateDotColor();
    void UpdateWallColor() { wall_.Update(active_.main, active_.sub); }
    void UpdateEnemyColor() { mSpikes_.Update(active_.main, kGreen); }
    void UpdateLavaColor() { lava_.Update(active_.main, kGreen); }

    /// Draws the next zone's pair from those not used lately. While frozen it does not show yet.
    void ChangeActiveColorSet(bool frozen);
    void ResetActiveColorPair() {}

    void Freeze() { SwitchTo({kFreeze, kFreeze}); }
    void Thaw(std::size_t entry) { SwitchTo(pairs_.at(entry)); }

private:
    void SwitchTo(ColorPair pair);

    std::vector<ColorPair> pairs_;
    ColorPair active_;
    ColorCycle dot_{0.2f, 2};
    ColorCycle wall_{0.5f, 2};
    ColorCycle mSpikes_{0.2f, 3};
    ColorCycle lava_{0.2f, 2};
};

}  // namespace vorl
