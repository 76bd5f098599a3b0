#pragma once

#include <cstdint>

namespace vorl {

/// The kinds of section that the arcade's shaft is stacked from.
enum class SectionType : std::uint8_t {
    Begin,
    Easy,
    Spikes,
    Bats,
    Cannons,
    Fishes,
    Platforms,
    Tramplins,
    Hard,
    Portals,
    BonusEnter,
    BonusRun,
    Snake,
    Tutorial,
    BonusPipes,
    Count,
};

inline constexpr int kSectionTypeCount = static_cast<int>(SectionType::Count);
inline constexpr int kSectionWidth = 13;

/// Names one arcade section, and how it is to be built.
struct SectionIndex {
    SectionIndex(int sectionType, int sectionIndex) : type(sectionType), index(sectionIndex) {}
    SectionIndex(SectionType sectionType, int sectionIndex)
        : SectionIndex(static_cast<int>(sectionType), sectionIndex) {}

    SectionType sectionType() const { return static_cast<SectionType>(type); }

    /// A `SectionType`.
    int type;
    /// The position within that type's list.
    int index;
    bool removeEnemies = false;
    bool inverted = false;
    bool addBonusHall = false;
};

}  // namespace vorl
