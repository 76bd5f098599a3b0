#include "level/level_kinds.h"

#include "level/hazards/bat_controller.h"
#include "level/hazards/bullet_controller.h"
#include "level/hazards/cannon_controller.h"
#include "level/hazards/fish_controller.h"
#include "level/hazards/light_ball_controller.h"
#include "level/hazards/monkey_controller.h"
#include "level/hazards/rock_controller.h"
#include "level/hazards/snake_controller.h"
#include "level/hazards/snake_part_controller.h"
#include "level/hazards/spikes_controller.h"
#include "level/hazards/teeth_controller.h"
#include "level/pickups/coin_controller.h"
#include "level/pickups/dot_controller.h"
#include "level/pickups/ice_controller.h"
#include "level/pickups/powerup_controller.h"
#include "level/pickups/star_controller.h"
#include "level/tags.h"
#include "level/tiles/close_brick_controller.h"
#include "level/tiles/exit_controller.h"
#include "level/tiles/platform_controller.h"
#include "level/tiles/portal_controller.h"
#include "level/tiles/rotor_controller.h"
#include "level/tiles/timer_wall_controller.h"
#include "level/tiles/tramplin_controller.h"
#include "level/tiles/wall_controller.h"

namespace vorl {
namespace {

using enum Revive;

constexpr int kWallsOfEachLook = 200;
/// For a template that is only made when a level needs it.
constexpr int kOnDemand = 0;

std::vector<PreloadEntry> WallPool() {
    std::vector<PreloadEntry> pool;
    for (int style = 0; style < kWallStyleCount; ++style)
        pool.push_back({WallTemplate(style), kWallsOfEachLook});
    pool.push_back({BonusWallTemplate(), kWallsOfEachLook});
    pool.push_back({WheelsWallTemplate(), kWallsOfEachLook});
    return pool;
}

std::vector<LevelKind> MakeKinds() {
    // clang-format off
    return {
        {"wall",               WallPool(),                                 nullptr,           "",                Stays},
        {"exit",               {{ExitTemplate(), 1}},                      nullptr,           "",                Stays},
        {"star",               {{StarTemplate(), 3}},                      nullptr,           "",                Stays},
        {"spikes",             {{SpikesTemplate(), 50}},                   Tags::kSpikes,     "spikes",          Stays},
        {"pop-up spikes",      {{MSpikesTemplate(), 50}},                  Tags::kSpikesM,    "a pop-up spike",  Stays},
        {"coin",               {{CoinTemplate(), 100}},                    nullptr,           "",                Stays},
        {"dot",                {{DotTemplate(), 200}},                     nullptr,           "",                Stays},
        {"ice",                {{IceTemplate(), 20}},                      nullptr,           "",                Stays},
        {"close brick",        {{CloseBrickTemplate(), 2}},                nullptr,           "",                Stays},
        {"bonus door",         {{BonusDoorTemplate(), 2}},                 nullptr,           "",                Stays},
        {"zone exit",          {{ZoneExitTemplate(), 2}},                  nullptr,           "",                Stays},
        {"bat",                {{BatTemplate(), 20}},                      Tags::kBat,        "a bat",           RemovedNearby},
        {"cannon",             {{CannonTemplate(), 20},
                                {BulletTemplate(), kOnDemand}},            Tags::kBullet,     "a bullet",        Stays},
        {"fish",               {{FishTemplate(), 20}},                     Tags::kFishSpikes, "a fish",          Stays},
        {"teeth",              {{TeethTemplate(), 10}},                    Tags::kTeeth,      "teeth",           RemovedLevelWithHero},
        {"portal",             {{PortalTemplate(), 30}},                   nullptr,           "",                Stays},
        {"tramplin",           {{TramplinTemplate(), 20}},                 nullptr,           "",                Stays},
        {"platform",           {{PlatformTemplate(), 10},
                                {PlatformBrickTemplate(), 30}},            nullptr,           "",                Stays},
        {"power-up",           {{PowerupTemplate(Powerup::CoinAddict), 2},
                                {PowerupTemplate(Powerup::Freeze), 2},
                                {PowerupTemplate(Powerup::Magnet), 2},
                                {PowerupTemplate(Powerup::ScoreBooster), 2}}, nullptr,        "",                Stays},
        {"monkeys",            {{RockTemplate(), 3}, {MonkeyTemplate(), 3},
                                {TriggerMonkeyTemplate(), 10}},            Tags::kRock,       "a monkey's rock", Stays},
        {"snake entrance",     {{SnakeTemplate(), 2},
                                {SnakePartTemplate(), 25}},                Tags::kSnake,      "a snake",         Stays},
        {"snake trigger",      {{TriggerSnakeTemplate(), 6}},              nullptr,           "",                Stays},
        {"light ball",         {{LightBallTemplate(), kOnDemand}},         Tags::kLightBall,  "a light ball",    SentBackNearby},
        {"light ball trigger", {{LightBallTriggerTemplate(), kOnDemand}},  nullptr,           "",                Stays},
        {"timer wall",         {{TimerWallTemplate(), kOnDemand}},         nullptr,           "",                Stays},
        {"rotor",              {{RotorTemplate(), kOnDemand}},             nullptr,           "",                Stays},
        // The snake comes out of its entrance and goes into its exit, the hero is placed at the start.
        {"snake exit",         {},                                         nullptr,           "",                Stays},
        {"start",              {},                                         nullptr,           "",                Stays},
        {"hero",               {},                                         nullptr,           "",                Stays},
        {"empty",              {},                                         nullptr,           "",                Stays},
    };
    // clang-format on
}

}  // namespace

const std::vector<LevelKind>& LevelKinds() {
    static const std::vector<LevelKind> kinds = MakeKinds();
    return kinds;
}

}  // namespace vorl
