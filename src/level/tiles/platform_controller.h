#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "level/effects/frame_animation.h"
#include "level/level_object/game_super_object.h"

namespace vorl {

class AudioClip;
class PlatformController;

class PlatformBrickController : public GameSuperObject {
public:
    Handle<PlatformController> pController;
    /// Whether the platform has a brick above, to the left, to the right and below.
    std::array<bool, 4> neighbours{};

    bool hasNeighbourTop() const { return neighbours[0]; }
    bool hasNeighbourLeft() const { return neighbours[1]; }
    bool hasNeighbourRight() const { return neighbours[2]; }
    bool hasNeighbourBottom() const { return neighbours[3]; }
};

/// Bricks that slide to and fro between obstacles. A hero that lands on them, or dashes across
/// their path, rides along as a child of the platform.
class PlatformController : public GameSuperObject {
public:
    /// Rows from the bottom, 1 where there is a brick. The platform's origin is the first cell.
    using BricksMatrix = std::vector<std::vector<std::uint8_t>>;

    Template brickTemplate;
    FrameAnimation animation{20};
    const AudioClip* stopAudio = nullptr;
    float moveSpeed = 3.33f;
    /// Seconds of rest before it turns back.
    float cooldown = 0.5f;

    // Set these two before the reset.
    Vec2 moveDirection{0, 1};
    BricksMatrix bricksMatrix{{1}};

    bool stopped() const { return moveDelay_.running(); }

    /// Turns the cogs by one frame, backward when the platform moves left or down.
    void UpdateSprites();
    /// Starts the rest, and returns the move that puts a brick at `position` one tile short of the
    /// obstacle.
    Vec2 StoppedByTransform(Vec2 position, const SceneObject& obstacle);
    /// Starts the rest at that place; only the coordinate along the track is taken.
    void StopWithPosition(Vec2 position);
    /// False when `other` lies a tile or more ahead of the brick.
    bool BrickCollidedWithTransformAndDirection(Vec2 brickPosition, const SceneObject& other,
                                                Vec2 direction) const;

protected:
    void OnReset() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnRemove(bool addEffect) override;

private:
    bool HasBrick(int row, int column) const;
    void AddBrick(int row, int column);
    /// Looks ahead of everything on board, and shortens `move` at an obstacle. True when that
    /// caught the hero.
    bool Sweep(float reach, Vec2& move);
    void Rest();

    std::vector<Handle<SpriteRenderer>> bricksRenderers_;
    RepeatingTimer colorTimer_{kTintPeriod};
    Countdown moveDelay_;
};

Template PlatformTemplate();
Template PlatformBrickTemplate();

}  // namespace vorl
