/*
 * Turns what each frame shows into forecasts of where a hero would be hit. `Watch` dates each
 * object's latest change of sign, and those ages tell `Foresee` how far a hazard has got in its
 * cycle. `Foresee` then builds a list of tests, each a function of the hero's place and of the
 * seconds since that call, and `Strikes` asks whether one of them holds. Cannons and fishes are
 * timed by their shot events instead. The answers go stale as the game runs on, until `Foresee` is
 * called again.
 */
#include "playtest/player/lookout.h"

#include <algorithm>

#include "data/data_manager.h"
#include "engine/physics/physics.h"
#include "level/hazards/bat_controller.h"
#include "level/hazards/bullet_controller.h"
#include "level/hazards/cannon_controller.h"
#include "level/hazards/fish_controller.h"
#include "level/hazards/snake_controller.h"
#include "level/hazards/spikes_controller.h"
#include "level/tags.h"
#include "level/tiles/platform_controller.h"
#include "playtest/player/run_view.h"

namespace vorl {
namespace {

constexpr float kSight = 25 * kTileSize;
/// Seconds by which the bot may be off.
constexpr float kMargin = 0.06f;
/// From a hazard's centre to that of a hero whom it touches, and a little more.
constexpr float kTouch = 0.11f;

// What a player learns by watching. Were these wrong, the bot would only die more often.
constexpr float kBulletSpeed = 2.22f;
constexpr float kFishSwelling = 0.05f;
constexpr float kSpikeOpening = 0.06f;
constexpr float kRockSpeed = 0.36f;
constexpr float kRockGravity = 3;
constexpr float kSnakeWarning = 1;
constexpr float kSnakeLength = 23 * kTileSize;

bool Touches(Vec2 hero, Vec2 hazard, Vec2 reach = Vec2(kTouch)) {
    return std::abs(hero.x - hazard.x) < reach.x && std::abs(hero.y - hazard.y) < reach.y;
}

/// How far a flyer gets before the wall.
float RoomAhead(Vec2 from, Vec2 direction) {
    // The ray ends at the wall's face, while a flyer's centre is taken to stop half a tile short
    // of it. One that is already closer has no room, rather than a negative one.
    const auto hit = Physics::Raycast(from, direction, kSight, Layers::kObstacleMask);
    return hit ? std::max(glm::distance(from, hit->point) - kTileSize / 2, 0.0f) : kSight;
}

/// Nothing for what need not be timed.
std::optional<Vec2> SignOf(const SceneObject& object) {
    const std::string_view tag = object.tag;
    if (tag == Tags::kWall || tag == Tags::kDot) return std::nullopt;
    if (tag == Tags::kBat) return object.Get<BatController>().moveDirection;
    // The height is left out, or each frame of the fall would count as a new beginning and the
    // rock's age would stay near 0.
    if (tag == Tags::kRock) return Vec2(object.position().x, 0);
    if (tag == Tags::kSpikesM || tag == Tags::kSnakeContaner) return object.position();
    if (const auto* platform = object.Find<PlatformController>()) return Vec2(platform->stopped());
    return std::nullopt;
}

/// Seconds until the last beat of a clock, so never above 0.
float LastBeat(double seen, float period) {
    // With a beat seen 2.3 s ago and a period of 1 s, the last one was at -0.3. Adding one period
    // gives the next.
    return -static_cast<float>(std::fmod(Time::now() - seen, period));
}

}  // namespace

Lookout::Lookout()
    : cannons_(GameController::DoCannonsShot.Subscribe([this] { lastCannonShot_ = Time::now(); })),
      fishes_(GameController::DoFishesShot.Subscribe([this] { lastFishShot_ = Time::now(); })) {}

void Lookout::Watch() {
    std::erase_if(sightings_, [](const auto& entry) {
        return !entry.second.object || !entry.second.object->activeInHierarchy();
    });
    for (SceneObject* object : CurrentRun().object().children()) {
        const std::optional<Vec2> sign = SignOf(*object);
        if (!sign) continue;
        Sighting& sighting = sightings_[object];
        // A new entry has an empty handle, which tells it apart even when its sign equals the
        // default of zero.
        if (!sighting.object || sighting.sign != *sign) sighting = {object, *sign, Time::now()};
    }
}

void Lookout::Foresee() {
    const GameController& run = CurrentRun();
    threats_.clear();
    // What is frozen does no harm, but may thaw at any moment.
    for (const SceneObject* object : run.object().children()) {
        if (glm::distance(object->position(), run.player->position()) < kSight)
            AddThreatOf(*object);
    }
    const float lava = run.lava->position().y;
    const float speed = run.lavaActive() ? dm().lavaSpeedInit() : 0;
    threats_.emplace_back(
        [=](Vec2 hero, float t) { return hero.y - kTileSize / 2 < lava + speed * t; });
}

bool Lookout::Strikes(Cell cell, float seconds) const {
    return std::ranges::any_of(
        threats_, [&](const Threat& threat) { return threat(Vec2(cell) * kTileSize, seconds); });
}

float Lookout::RestLeft(Cell platform) const {
    for (const auto& [object, sighting] : sightings_) {
        const auto* found = object->Find<PlatformController>();
        // The flag is the platform's sign, so its age counts from the stop: with a cooldown of 2 s
        // and a stop 0.5 s ago, 1.5 s are left.
        if (found && found->stopped() && CellOf(*object) == platform)
            return found->cooldown - AgeOf(*object);
    }
    return 0;
}

float Lookout::AgeOf(const SceneObject& object) const {
    const auto found = sightings_.find(&object);
    return found == sightings_.end() ? 0 : static_cast<float>(Time::now() - found->second.since);
}

void Lookout::AddThreatOf(const SceneObject& object) {
    const std::string_view tag = object.tag;
    const Vec2 place = object.position();
    if (tag == Tags::kBat) {
        AddBat(object);
    } else if (tag == Tags::kBullet) {
        AddBullet(place, object.Get<BulletController>().moveDirection, 0);
    } else if (tag == Tags::kSnakeContaner) {
        AddSnake(object);
    } else if (tag == Tags::kSpikesM) {
        const auto& spike = object.Get<SpikesMController>();
        // Below 0 once the spikes are due to be out. The window then began in the past, but still
        // ends on time.
        const float out = spike.preAttackTime - AgeOf(object);
        AddSpot(place, kTouch, out, out + kSpikeOpening + spike.attackTime);
    } else if (tag == Tags::kRock) {
        // After 0.5 s of falling the speed is 0.36 + 3 * 0.5 = 1.86, and in 0.2 s more the rock
        // drops (1.86 + 0.3) * 0.2 = 0.43. Its vertical reach grows with the speed, since the same
        // error in time then shifts it further.
        const float speed = kRockSpeed + kRockGravity * AgeOf(object);
        threats_.emplace_back([=](Vec2 hero, float t) {
            const float fall = (speed + kRockGravity * t / 2) * t;
            return Touches(hero, place - Vec2(0, fall),
                           {kTouch, kTouch + (speed + kRockGravity * t) * kMargin});
        });
    } else if (const auto* cannon = object.Find<CannonController>()) {
        constexpr float kPeriod = HazardClocks::kShotCicleCannons;
        // The last beat is not in the future, so these are the next two shots. A bullet already in
        // flight has a threat of its own.
        for (const float wait : {kPeriod, 2 * kPeriod}) {
            AddBullet(place + cannon->direction * kTileSize, cannon->direction,
                      LastBeat(lastCannonShot_, kPeriod) + wait);
        }
    } else if (const auto* fish = object.Find<FishController>()) {
        constexpr float kPeriod = HazardClocks::kShotCicleFishes;
        // Here the last beat matters too, since the fish stays deadly until `activeTime` has
        // passed from it.
        for (const float wait : {0.0f, kPeriod}) {
            const float beat = LastBeat(lastFishShot_, kPeriod) + wait;
            AddSpot(place, kTileSize + kTouch, beat + kFishSwelling, beat + fish->activeTime);
        }
    }
}

void Lookout::AddBat(const SceneObject& object) {
    const auto& bat = object.Get<BatController>();
    const Vec2 way = bat.moveDirection;
    const float behind = RoomAhead(object.position(), -way);
    const float length = behind + RoomAhead(object.position(), way);
    const Vec2 start = object.position() - way * behind;
    const float speed = bat.moveSpeed;
    const float rest = bat.cooldown;
    // A leg is the rest at one end and the flight to the other.
    const float leg = rest + length / speed;
    // Away from its starting end the bat is in flight, and its place tells the time. At that end
    // only its age can tell how much of the rest is over.
    const float intoLeg =
        behind > kTileSize / 100 ? rest + behind / speed : std::min(AgeOf(object), rest);
    threats_.emplace_back([=](Vec2 hero, float t) {
        // With a rest of 0.5 s, a speed of 1 and a length of 2, a leg takes 2.5 s. A bat 0.5 from
        // its start is 1 s into the leg. After 1 s more it has flown 1.5, and after 2 s it rests
        // at the far end, on an odd leg, which is measured from there.
        const float flown = std::max(std::fmod(intoLeg + t, leg) - rest, 0.0f) * speed;
        const bool back = static_cast<int>((intoLeg + t) / leg) % 2 == 1;
        return Touches(hero, start + way * (back ? length - flown : flown),
                       kTouch + glm::abs(way) * (speed * kMargin / 2));
    });
}

void Lookout::AddBullet(Vec2 from, Vec2 direction, float delay) {
    // With 1.11 of room a bullet flies for 0.5 s, so one that is fired in 0.3 s can hit between
    // 0.24 and 0.86 s, margins included.
    const float lifetime = RoomAhead(from, direction) / kBulletSpeed;
    threats_.emplace_back([=](Vec2 hero, float t) {
        const float flight = t - delay;
        return flight > -kMargin && flight < lifetime + kMargin &&
               Touches(hero, from + direction * (kBulletSpeed * flight),
                       kTouch + glm::abs(direction) * (kBulletSpeed * kMargin / 2));
    });
}

void Lookout::AddSnake(const SceneObject& object) {
    const float speed = dm().snakeSpeed();
    for (const SceneObject* part : object.children()) {
        const auto* segment = part->Find<SnakePartController>();
        if (!segment) continue;
        // The head sets off when the warning is over, and the distance from the container gives
        // its arrival. The place stays deadly while the snake's length and one tile more go by.
        const float head = kSnakeWarning - AgeOf(object) +
                           glm::distance(part->position(), object.position()) / speed;
        AddSpot(part->position() + segment->direction * (kTileSize / 2), kTouch, head,
                head + (kSnakeLength + kTileSize) / speed);
    }
}

void Lookout::AddSpot(Vec2 place, float halfSize, float from, float until) {
    threats_.emplace_back([=](Vec2 hero, float t) {
        return t > from - kMargin && t < until + kMargin && Touches(hero, place, Vec2(halfSize));
    });
}

}  // namespace vorl
