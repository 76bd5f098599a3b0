#pragma once

#include "engine/physics/collider.h"

namespace vorl {

/// What a level object is to whatever touches it or casts a ray at it.
struct Tags {
    static constexpr const char* kPlayer = "Player";
    static constexpr const char* kPlayerTrail = "playerTrail";
    static constexpr const char* kPrevPos = "prevPos";

    static constexpr const char* kWall = "wall";
    static constexpr const char* kPlatform = "platform";
    static constexpr const char* kTimerWall = "timerWall";
    static constexpr const char* kCloseBrick = "closeBrick";
    static constexpr const char* kIce = "ice";
    static constexpr const char* kPortal = "portal";
    static constexpr const char* kTramplin = "tramplin";
    static constexpr const char* kBonusDoor = "bonusDoor";
    static constexpr const char* kZoneExit = "zoneExit";
    static constexpr const char* kExit = "exit";

    static constexpr const char* kDot = "dot";
    static constexpr const char* kCoin = "coin";
    static constexpr const char* kStar = "star";
    static constexpr const char* kPowerup = "powerup";

    static constexpr const char* kSpikes = "spikes";
    /// The zone that sets a pop-up spike off, and the spike that comes out.
    static constexpr const char* kMSpikes = "mSpikes";
    static constexpr const char* kSpikesM = "spikesM";
    static constexpr const char* kFishSpikes = "fishSpikes";
    static constexpr const char* kBat = "bat";
    static constexpr const char* kBullet = "bullet";
    static constexpr const char* kTeeth = "teeth";
    static constexpr const char* kMonkey = "monkey";
    static constexpr const char* kRock = "rock";
    /// One segment, and the whole snake.
    static constexpr const char* kSnake = "snake";
    static constexpr const char* kSnakeContaner = "snakeContaner";
    static constexpr const char* kLightBall = "lightBall";
    static constexpr const char* kLightBallTrigger = "lightBallTrigger";
};

/// Collision layers. Whatever no ray looks for stays on layer 0.
struct Layers {
    static constexpr int kPlayer = 8;
    static constexpr int kWall = 9;
    static constexpr int kTimerWall = 12;
    /// Platform bricks and ice.
    static constexpr int kPlatform = 13;

    static constexpr LayerMask kPlayerMask = LayerBit(kPlayer);
    static constexpr LayerMask kWallMask = LayerBit(kWall);
    static constexpr LayerMask kTimerWallMask = LayerBit(kTimerWall);
    static constexpr LayerMask kPlatformMask = LayerBit(kPlatform);
    /// What a dash runs into.
    static constexpr LayerMask kObstacleMask = kWallMask | kPlatformMask;
};

/// The drawing order of a level, from back to front.
struct SortingOrder {
    static constexpr int kBackground = -100;
    static constexpr int kDecoration = 0;
    static constexpr int kPickup = 10;
    static constexpr int kTile = 20;
    static constexpr int kWall = 30;
    static constexpr int kHazard = 40;
    static constexpr int kTrail = 50;
    static constexpr int kPlayer = 60;
    static constexpr int kEffect = 70;
    static constexpr int kLava = 80;
};

}  // namespace vorl
