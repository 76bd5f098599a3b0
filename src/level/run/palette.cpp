#include "level/run/palette.h"

#include <algorithm>
#include <array>

#include "engine/core/random.h"

namespace vorl {
namespace {

constexpr ColorPair Pair(std::uint32_t main, std::uint32_t sub) {
    return {Color::FromHex(main), Color::FromHex(sub)};
}

/// None is yellow or green: those mean "take me" and "keep off".
constexpr std::array kPairs{
    Pair(0xff6a2b, 0xe8402f),  // ember
    Pair(0x22c7d6, 0x2391e0),  // lagoon
    Pair(0xc267ff, 0x8f5cf5),  // orchid
    Pair(0xff4763, 0xd62f7d),  // garnet
    Pair(0x5585ff, 0x6f5ff0),  // cobalt
    Pair(0xe08a4c, 0xbd5d3c),  // copper
    Pair(0xff86bd, 0xe85fa8),  // blossom
    Pair(0x9aaed0, 0x7183b8),  // slate
    Pair(0xe0b0ff, 0xb98ae8),  // moonstone
    Pair(0x1fb2b0, 0x2b86bd),  // deep sea
    Pair(0x9c8cff, 0xd277e0),  // dusk
    Pair(0xff8d70, 0xf5607a),  // coral
    Pair(0x62b8ff, 0x8c96ff),  // glacier
    Pair(0xf04fc4, 0xff5c6c),  // magma rose
};

constexpr int kStagePalettes = 13;
constexpr Color kDotYellow = Color::FromHex(0xffeb04);
/// The share of the pairs, from the front, that a new zone draws from.
constexpr float kFreshShare = 0.66f;

}  // namespace

Palette::Palette() : pairs_(kPairs.begin(), kPairs.end()), active_(kPairs.front()) {
    StartWith(0);
}

std::size_t Palette::EntryOfStage(int stageIndex) {
    return stageIndex % kStagePalettes;
}

void Palette::StartWith(std::size_t entry) {
    active_ = pairs_.at(entry);
    for (ColorCycle* cycle : {&dot_, &wall_, &mSpikes_, &lava_}) cycle->color = active_.main;
}

void Palette::UpdateDotColor() {
    dot_.Update(kDotYellow, kGray);
}

void Palette::ChangeActiveColorSet(bool frozen) {
    const auto fresh = static_cast<int>(static_cast<float>(pairs_.size()) * kFreshShare);
    const auto drawn = pairs_.begin() + Random::Range(1, fresh);
    std::rotate(drawn, drawn + 1, pairs_.end());
    if (!frozen) active_ = pairs_.back();
}

void Palette::SwitchTo(ColorPair pair) {
    active_ = pair;
    for (ColorCycle* cycle : {&dot_, &wall_, &mSpikes_, &lava_}) cycle->CutPhase();
}

}  // namespace vorl
