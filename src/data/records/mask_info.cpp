/*
 * Builds the records of the shipped masks from a list of names and from resources whose names
 * contain the mask's index. That index ties a mask to its sprites, jump sound and text key, so a
 * new name belongs at the end of the list.
 */
#include "data/records/mask_info.h"

#include <array>
#include <string_view>

#include <fmt/format.h>

#include "engine/resources/resources.h"

namespace vorl {
namespace {

/// By index, which is also the order in the shop.
constexpr std::array<std::string_view, 16> kNames{
    "Ember",   "Owl", "Jaguar", "Skull", "Bull",   "Sun",      "Frog", "Fox",
    "Cyclops", "Ram", "Moth",   "Idol",  "Jester", "Elephant", "Hare", "FireKing"};

/// A mask that lacks an animation keeps to its idle frames.
Frames Animation(int mask, std::string_view animation) {
    const std::string name = fmt::format("mask/{}/{}", mask, animation);
    // Falls back without an error: if "mask/3/long_jump" is missing, the frames of "mask/3/idle"
    // are taken.
    return Resources::GetFrames(Resources::HasSprite(name) ? name
                                                           : fmt::format("mask/{}/idle", mask));
}

}  // namespace

std::vector<MaskInfo> ShippedMasks() {
    std::vector<MaskInfo> masks;
    for (int index = 0; index < std::ssize(kNames); ++index) {
        // Only mask 0 is of the Default type. The level to unlock is not set here and stays 0.
        masks.push_back({.index = index,
                         .indexInShop = index,
                         .name = std::string(kNames[index]),
                         .type = index == 0 ? MaskType::Default : MaskType::UnlockWithLevel,
                         .jumpAudio = Resources::GetClip(fmt::format("mask_jump_{}", index)),
                         .spritesArrive = Animation(index, "arrive"),
                         .spritesIdle = Animation(index, "idle"),
                         .spritesJump = Animation(index, "jump"),
                         .spritesLongJump = Animation(index, "long_jump"),
                         .spritesRun = Animation(index, "run")});
    }
    return masks;
}

}  // namespace vorl
