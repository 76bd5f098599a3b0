#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/resources/sprite.h"

namespace vorl {

class AudioClip;

enum class MaskType { Default, UnlockWithLevel, UnlockWithChest, Subscription };

enum class MaskFeatureType : std::uint8_t {
    None,
    MoreCoins,
    MoreAddicts,
    MoreFreezes,
    MoreMagnets,
    MoreBoosters,
    MoreBonusSections,
    NoSnakes,
    NoMonkeys,
};

/// One way in which a mask changes a run.
struct MaskFeature {
    MaskFeatureType type = MaskFeatureType::None;
    /// A percentage, for the "More" features.
    int value = 0;

    bool operator==(const MaskFeature&) const = default;
};

/// One playable look of the hero.
struct MaskInfo {
    std::string nameKey() const { return "str.char.name." + std::to_string(index); }
    std::string analitycKey() const { return "MaskName" + name; }

    int index = 0;
    int indexInShop = 0;
    /// For analytics; the player sees the text of `nameKey`.
    std::string name;
    MaskType type = MaskType::Default;
    int levelToUnlock = 0;
    const AudioClip* jumpAudio = nullptr;
    Frames spritesArrive;
    Frames spritesIdle;
    Frames spritesJump;
    Frames spritesLongJump;
    Frames spritesRun;
};

/// The masks that the game ships with, in index order.
std::vector<MaskInfo> ShippedMasks();

}  // namespace vorl
