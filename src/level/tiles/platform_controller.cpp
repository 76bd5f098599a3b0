/*
 * Moves a group of bricks back and forth between obstacles and carries the hero along. OnReset
 * builds the bricks from bricksMatrix as children. In a fixed step Sweep casts rays ahead of
 * bricks and passengers and cuts the move short at an obstacle; Rest then starts a delay, and
 * OnUpdate turns the direction round when it runs out. A moving hero in the way is caught instead
 * of blocking.
 */
#include "level/tiles/platform_controller.h"

#include <limits>
#include <tuple>

#include "engine/physics/physics.h"
#include "level/effects/level_sound.h"
#include "level/effects/spawn_effect.h"
#include "level/hero/player_controller.h"
#include "level/level_object/level_object_pool.h"
#include "level/level_object/template_parts.h"
#include "level/run/game_controller.h"

namespace vorl {
namespace {

constexpr LayerMask kWallsOnly = Layers::kObstacleMask | Layers::kTimerWallMask;
constexpr LayerMask kWallsAndHero = kWallsOnly | Layers::kPlayerMask;
/// Rays start just outside the brick that casts them.
constexpr float kRayStart = 0.51f * kTileSize;

/// Unlike the trails and effects that come to hang under a platform.
bool IsPassenger(const SceneObject& child) {
    return child.tag == Tags::kPlayer || child.tag == Tags::kPrevPos;
}

}  // namespace

void PlatformController::UpdateSprites() {
    // Right and up step the frames forwards, left and down backwards. The frame is worked out
    // once, so that all bricks show the same one.
    const int frame = animation.index + (moveDirection.x + moveDirection.y > 0 ? 1 : -1);
    for (const auto& brick : bricksRenderers_) animation.Show(*brick, frame);
}

// Returns the move that leaves the brick's centre one tile short of the obstacle's. Going right
// with tiles of 1, a brick at 2 and an obstacle at 3.4 give 3.4 - 1 - 2 = 0.4.
Vec2 PlatformController::StoppedByTransform(Vec2 position, const SceneObject& obstacle) {
    Rest();
    return obstacle.position() - moveDirection * tileSize - position;
}

void PlatformController::StopWithPosition(Vec2 position) {
    // The absolute direction serves as a mask: for (-1, 0) x comes from the given position and y
    // stays.
    object().setPosition(glm::mix(object().position(), position, glm::abs(moveDirection)));
    Rest();
}

bool PlatformController::BrickCollidedWithTransformAndDirection(Vec2 brickPosition,
                                                                const SceneObject& other,
                                                                Vec2 direction) const {
    // The axis without movement gives 0 and passes. Going left with tiles of 1, a brick at 5 and
    // the other object at 4.2 give 0.8, a collision; at 3.5 they give 1.5, none. An object behind
    // the brick gives a negative number and counts as a collision too.
    const Vec2 ahead = (other.position() - brickPosition) * glm::sign(direction);
    return ahead.x < tileSize && ahead.y < tileSize;
}

void PlatformController::OnReset() {
    // Set before the bricks are added, since AddBrick shows the current frame.
    animation.index = 0;
    animation.timer.Restart();
    colorTimer_.Restart();
    moveDelay_ = {};

    RemoveChildObjects(object());
    bricksRenderers_.clear();
    for (int row = 0; row < std::ssize(bricksMatrix); ++row) {
        for (int column = 0; column < std::ssize(bricksMatrix[row]); ++column) {
            if (HasBrick(row, column)) AddBrick(row, column);
        }
    }
}

void PlatformController::OnUpdate() {
    // A brick that has sunk too far below the hero has left by itself, and may be another's by now.
    std::erase_if(bricksRenderers_,
                  [this](const auto& brick) { return brick->object().parent() != &object(); });

    if (animation.timer.Tick()) UpdateSprites();
    if (colorTimer_.Tick()) {
        for (const auto& brick : bricksRenderers_) brick->color = gc->wallColor();
    }
    if (moveDelay_.Tick()) moveDirection = -moveDirection;
}

void PlatformController::OnFixedUpdate() {
    if (stopped()) return;
    const float reach = moveSpeed * Time::delta();
    Vec2 move = moveDirection * reach;
    // A hero who has just been caught needs room as well.
    while (Sweep(reach, move)) {
    }
    object().setPosition(object().position() + move);
}

void PlatformController::OnRemove(bool /*addEffect*/) {
    bricksRenderers_.clear();
    RemoveChildObjects(object());
    // A copy, because both branches change the children. Passengers move up to the platform's
    // parent, so that the hero does not vanish with the platform.
    const std::vector<SceneObject*> others = object().children();
    for (SceneObject* child : others) {
        if (IsPassenger(*child)) {
            child->setParent(object().parent());
        } else {
            child->Destroy();
        }
    }
}

bool PlatformController::HasBrick(int row, int column) const {
    // The bounds are checked here, so AddBrick may ask about neighbours beyond the edge, and rows
    // may differ in length.
    return row >= 0 && row < std::ssize(bricksMatrix) && column >= 0 &&
           column < std::ssize(bricksMatrix[row]) && bricksMatrix[row][column] == 1;
}

void PlatformController::AddBrick(int row, int column) {
    auto& brick =
        Borrow<PlatformBrickController>(brickTemplate, object(), Vec2(column, row) * tileSize);
    brick.pController = this;
    brick.neighbours = {HasBrick(row + 1, column), HasBrick(row, column - 1),
                        HasBrick(row, column + 1), HasBrick(row - 1, column)};
    brick.Reset();

    auto& renderer = brick.object().Get<SpriteRenderer>();
    animation.Show(renderer, animation.index);
    renderer.color = gc->wallColor();
    bricksRenderers_.emplace_back(renderer);
}

// Returns true if it caught the hero, which makes OnFixedUpdate sweep the full reach once more. It
// changes the move only when something blocks the way.
bool PlatformController::Sweep(float reach, Vec2& move) {
    const LayerMask mask = playerController->OnPlatform() ? kWallsOnly : kWallsAndHero;
    bool caughtHero = false;
    // The tightest spot decides: a brick may see the wall that the hero before it is already in.
    const SceneObject* blocked = nullptr;
    const SceneObject* obstacle = nullptr;
    float leastGap = std::numeric_limits<float>::max();
    // A copy: catching the hero changes the children.
    for (SceneObject* child : std::vector(object().children())) {
        const bool isBrick = child->tag == Tags::kPlatform;
        if (!isBrick && !IsPassenger(*child)) continue;
        const auto hit = Physics::Raycast(child->position() + moveDirection * kRayStart,
                                          moveDirection, reach, mask);
        // Bricks behind the front one see their own neighbour here and must not be stopped by it.
        // Ice shares the layer but has another tag, so it does block.
        if (!hit || hit->object().tag == Tags::kPlatform) continue;

        if (hit->object().tag == Tags::kPlayer) {
            if (!isBrick) continue;
            if (playerController->Moving()) {
                playerController->StopByPlatformBrick(*child, hit->point, true);
                caughtHero = true;
                continue;
            }
            // The mask was chosen before the loop, so bricks after the one that caught the hero
            // may still hit him, and he is no obstacle then. A hero at rest who is not on a
            // platform does stop this one.
            if (playerController->OnPlatform()) continue;
        }
        // The distance between centres along the movement. If a brick has 1.1 tiles to its
        // obstacle and the hero riding along has 1.02, the hero's gap wins and the platform moves
        // 0.02 tiles.
        const float gap = glm::dot(hit->object().position() - child->position(), moveDirection);
        if (gap < leastGap)
            std::tie(leastGap, blocked, obstacle) = std::tuple(gap, child, &hit->object());
    }
    if (obstacle) move = StoppedByTransform(blocked->position(), *obstacle);
    return caughtHero;
}

void PlatformController::Rest() {
    moveDelay_.left = cooldown;
    PlaySoundAt(stopAudio, object().position(), playerTransform->position());
}

Template PlatformTemplate() {
    return {"Platform", [](SceneObject& root) {
                auto& platform = root.Add<PlatformController>();
                platform.brickTemplate = PlatformBrickTemplate();
                platform.animation.frames = Resources::GetFrames("tile/platform");
                platform.stopAudio = Resources::GetClip("platform_stop");
            }};
}

Template PlatformBrickTemplate() {
    return {"PlatformBrick", [](SceneObject& root) {
                AddSprite(root, "tile/platform", SortingOrder::kWall);
                AddBody(root, Tags::kPlatform, HalfSize::kTile, Layers::kPlatform);
                root.Add<PlatformBrickController>();
            }};
}

}  // namespace vorl
