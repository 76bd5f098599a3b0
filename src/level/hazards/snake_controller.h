#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "level/hazards/snake_part_controller.h"

namespace vorl {

/// A straight run of tiles that starts at a wall.
struct SnakeLine {
    Handle<SceneObject> firstBrick;
    /// One entry a tile, starting next to the brick. Above 0 is open, else the snake passes hidden.
    std::vector<int> gaps;
    Vec2 direction{0};
};

/// A snake, 23 tiles long, that bursts out of a wall and slides along its lines, one after another.
class SnakeController : public GameSuperObject {
public:
    Template snakePartTemplate;
    /// Three animation rows, the head to the right, with a blank tile at either end.
    const Sprite* snakeSprite = nullptr;
    const AudioClip* prestartAudio = nullptr;
    const AudioClip* moveAudio = nullptr;
    const AudioClip* exitAudio = nullptr;
    /// Set them before the reset.
    std::vector<SnakeLine> lines;

protected:
    void OnReset() override;
    void OnUpdate() override;
    /// Unlike `OnUpdate` it runs through a pause, and so can silence the slither.
    void OnLateFrame() override;
    void OnFixedUpdate() override;
    void OnRemove(bool addEffect) override;

private:
    void ResetSnakeParts();
    void RemoveSnakeParts(bool addEffect);
    void BreakFaces(std::size_t index, float newPath);
    void ShowPart(const PartInfo& part) const;
    void BurstThroughWall() const;

    std::vector<PartInfo> snakeParts_;
    std::size_t cycleIndex_ = 0;
    float snakeSpeed_ = 0;
    /// How far the head has come from the first brick's face, and how far it must.
    float path_ = 0;
    float pathLength_ = 0;
    Countdown attackDelay_;
    bool frozen_ = false;

    Handle<AudioSource> moveAudioSource_;
    float moveSoundVolume_ = 0;
    float soundVolumeFactor_ = 0;

    RepeatingTimer shakeScreenTimer_{0.1f};
    RepeatingTimer frameUpdateTimer_{0.1f};
    int frameIndex_ = 0;
};

/// An unseen tile of a stage that starts a snake, once.
class TriggerSnake : public GameSuperObject {
public:
    SnakeLine snakeLine;

protected:
    void OnContactEnter(Collider& other) override;
};

Template SnakeTemplate();
Template TriggerSnakeTemplate();

}  // namespace vorl
