/*
 * Settles what the wheel and its boxes hold, and pays it out. The settings are checked before they
 * become sectors, and a box is swapped for a drawn prize of an ordinary type. Coin values stay in
 * units of a base value until PrizeAmount multiplies them, so the display and the payment both go
 * through it and agree. GrantPrize does that itself and must be given the prize, not the amount.
 */
#include "meta/roulette/prizes.h"

#include <algorithm>

#include "data/data_manager.h"
#include "data/hub/lists.h"
#include "engine/core/random.h"
#include "engine/resources/resources.h"
#include "meta/roulette/wheel_motion.h"

namespace vorl {
namespace {

using Type = RouletteContentType;

constexpr int kMostShieldsPictured = 3;

}  // namespace

std::vector<RouletteSectorInfo> WheelContent(const DataManager& dm) {
    std::vector<RouletteSectorInfo> content = dm.rouletteContent();
    // Cuts a list that is too long and fills up a short one with Undefined, which the check below
    // turns down.
    content.resize(WheelMotion::kSectorCount, {Type::Undefined});
    const bool sound = std::ranges::all_of(content, [](RouletteSectorInfo sector) {
        // Relies on the order of the enum: a type declared after Shield counts as unknown and
        // brings in the built-in list.
        return sector.type <= Type::Shield && sector.value >= 0;
    });
    return sound ? content : Records<RouletteSectorInfo>(kDefaultRouletteContent);
}

RouletteSectorInfo DrawFromBox(const DataManager& dm, int boxValue) {
    // With no mask left to unlock, the chance drops to 0 and the other chances share the draw.
    const int mask = dm.maskLockedAny() < 0 ? 0 : dm.rouletteBoxChanceMask();
    const int energy = dm.rouletteBoxChanceEnergy();
    const int shields = dm.rouletteBoxChanceShields();
    // The chances are weights and need not add up to 100. With 10, 20, 30 and 40 for mask, energy,
    // shields and money, a draw of 0 to 9 is a mask, 10 to 29 energy, 30 to 59 a shield and the
    // rest coins.
    const int draw = Random::Range(0, mask + energy + shields + dm.rouletteBoxChanceMoney());
    if (draw < mask) return {Type::Prize, boxValue};
    if (draw < mask + energy) return {Type::Energy, 1};
    if (draw < mask + energy + shields) return {Type::Shield, 1};
    // The upper end of Range is left out, so 1 is added to let the maximum be drawn. The result is
    // in units: 5 with a base value of 10 is paid as 50.
    return {Type::Coins, Random::Range(dm.rouletteMoneyBoxMin(), dm.rouletteMoneyBoxMax() + 1)};
}

int PrizeAmount(const DataManager& dm, RouletteSectorInfo prize) {
    return prize.type == Type::Coins ? prize.value * dm.rouletteMoneyBaseValue() : prize.value;
}

void GrantPrize(DataManager& dm, RouletteSectorInfo prize) {
    const int amount = PrizeAmount(dm, prize);
    if (prize.type == Type::Coins) dm.ChangeCoinsCountBy(amount, false);
    if (prize.type == Type::Energy) dm.setEnergyCount(dm.energyCount() + amount);
    // Energy and coins are done by now, and a mask adds nothing here.
    if (prize.type != Type::Shield) return;
    // Shields won during the tutorial go to a count of their own.
    if (dm.tutorialComplete()) {
        dm.setPwShieldsCount(dm.pwShieldsCount() + amount);
    } else {
        dm.setTutorShields(dm.tutorShields() + amount);
    }
}

const Sprite* ItemSprite(RouletteSectorInfo item) {
    if (item.type == Type::Energy) return Resources::GetSprite("ui/prize_energy");
    if (item.type != Type::Shield) return Resources::GetSprite("ui/prize_box");
    // Seven shields get the picture of three, and a value below 1 gets the picture of one.
    return Resources::GetSprite(
        fmt::format("ui/prize_shields_{}", std::clamp(item.value, 1, kMostShieldsPictured)));
}

}  // namespace vorl
