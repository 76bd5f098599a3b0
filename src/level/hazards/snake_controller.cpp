/*
 * Slides a snake along straight lines by a single number, the distance its head has come, while
 * child parts that stay in place show the stretch of the strip that is over them. A reset lays out
 * the first line. Frame updates run the warning, the shakes and the animation; fixed updates
 * advance the distance, break the wall faces and redraw the parts. When the tail has cleared a
 * line the next is laid out, and after the last the snake is removed.
 */
#include "level/hazards/snake_controller.h"

#include "data/data_manager.h"
#include "level/effects/level_sound.h"
#include "level/effects/spawn_effect.h"
#include "level/level_object/level_object_pool.h"
#include "level/level_object/template_parts.h"
#include "level/run/game_controller.h"
#include "services/audio/sound_controller.h"

namespace vorl {
namespace {

constexpr float kLength = 23 * kTileSize;
/// The wall spits chips for this long before the head comes through.
constexpr float kWarningTime = 1;
/// A snake this far below the hero is no threat any more.
constexpr float kLowestBelowHero = 2;

constexpr int kStripRows = 3;
constexpr float kTilePixels = kTileSize * kPixelsPerUnit;

constexpr float kFirstMoveVolume = 0.1f;
constexpr float kMoveSqrEarshot = 1.5f;
constexpr float kRumble = 0.1f;
constexpr float kJolt = 1;

}  // namespace

void SnakeController::OnReset() {
    snakeSpeed_ = dm().snakeSpeed();
    frozen_ = false;
    moveSoundVolume_ = kFirstMoveVolume;
    shakeScreenTimer_.Restart();
    frameUpdateTimer_.Restart();
    cycleIndex_ = 0;
    ResetSnakeParts();

    PlaySoundAt(prestartAudio, object().position(), playerTransform->position());
    if (SoundController* sound = SoundController::instance()) {
        // A reset can find a sound still held from before, so that one is stopped before its
        // handle is overwritten.
        sound->StopAudioClip(moveAudioSource_);
        moveAudioSource_ = sound->PlayAudioClip(moveAudio, kFirstMoveVolume, 1, true);
    }
}

void SnakeController::OnUpdate() {
    frozen_ = gc->IsPowerupActive(Powerup::Freeze);
    // Under Freeze the warning countdown, the shakes, the swelling of the sound and the animation
    // all hold, and later go on from where they stopped.
    if (frozen_) return;
    moveSoundVolume_ = Clamp01(moveSoundVolume_ + Time::delta());
    if (shakeScreenTimer_.Tick()) gc->ShakeGameWithRotation(kRumble, false);

    if (attackDelay_.running()) {
        attackDelay_.Tick();
    } else if (frameUpdateTimer_.Tick()) {
        frameIndex_ = (frameIndex_ + 1) % kStripRows;
    }
}

void SnakeController::OnLateFrame() {
    if (removed()) return;
    const bool still = frozen_ || gc->gamePaused();
    soundVolumeFactor_ =
        still ? 0
              : GainAtDistance(object().position(), playerTransform->position(), kMoveSqrEarshot);
    if (moveAudioSource_) moveAudioSource_->setVolume(soundVolumeFactor_ * moveSoundVolume_);
}

void SnakeController::OnFixedUpdate() {
    // This comes before the test for the delay and Freeze, so a waiting or frozen snake is removed
    // too once it is more than 2 below the hero.
    if (playerTransform->position().y - object().position().y > kLowestBelowHero) {
        RemoveWithEffect(false);
        return;
    }
    if (attackDelay_.running() || frozen_) return;

    const float newPath = path_ + snakeSpeed_ * Time::delta();
    // BreakFaces compares the old distance with the new one, so path_ may change only after this
    // loop. Otherwise the span between them would be empty and no wall would break.
    for (std::size_t i = 0; i < snakeParts_.size(); ++i) BreakFaces(i, newPath);
    path_ = newPath;
    for (const PartInfo& part : snakeParts_) ShowPart(part);

    if (path_ <= pathLength_) return;
    if (++cycleIndex_ < lines.size()) {
        ResetSnakeParts();
    } else {
        RemoveWithEffect(false);
    }
}

void SnakeController::OnRemove(bool addEffect) {
    if (SoundController* sound = SoundController::instance())
        sound->StopAudioClip(moveAudioSource_);
    moveAudioSource_ = nullptr;
    RemoveSnakeParts(addEffect);
}

void SnakeController::ResetSnakeParts() {
    path_ = 0;
    pathLength_ = kLength + tileSize;
    attackDelay_.left = kWarningTime;
    RemoveSnakeParts(false);
    if (cycleIndex_ >= lines.size()) return;

    const SnakeLine& line = lines[cycleIndex_];
    // Half a tile on from the brick's centre is its face, from which path_ and the part offsets
    // are measured.
    object().setPosition(line.firstBrick->position() + line.direction * (tileSize / 2));
    object().Snap();
    for (std::size_t i = 0; i < line.gaps.size(); ++i) {
        if (line.gaps[i] <= 0) continue;
        const auto offset = static_cast<float>(i);
        const auto& part = Spawn<SnakePartController>(
            snakePartTemplate, object(), line.direction * (tileSize * offset),
            [&line](auto& segment) { segment.direction = line.direction; });
        snakeParts_.emplace_back(part.object(), offset);
        // Offsets rise, so the last open tile decides. With gaps 1, 0, 1 the path is 23 + 3 = 26
        // tiles, which takes the tail out of the third tile.
        pathLength_ = kLength + (offset + 1) * tileSize;
    }
    // Only chips fly during the warning; the rubble waits for BreakFaces.
    if (!snakeParts_.empty()) snakeParts_.front().controller->ActivateLeftEffect(true, true);
}

void SnakeController::RemoveSnakeParts(bool addEffect) {
    RemoveChildObjects(object(), addEffect);
    snakeParts_.clear();
}

/// Where a run of open tiles begins or ends, the wall is broken from when the head comes through
/// until the tail has.
void SnakeController::BreakFaces(std::size_t index, float newPath) {
    const PartInfo& part = snakeParts_[index];
    // A part that has left the snake is skipped, but its entry stays, so its neighbours do not
    // take the hole for a wall face.
    if (part.pObject->parent() != &object()) return;
    // The span is half-open, so steps that follow one another count a face once. A face at 0
    // counts on the first move, when path_ is still 0.
    const auto headCrosses = [&](float face) { return path_ <= face && face < newPath; };
    const auto tailCrosses = [&](float face) {
        return path_ - kLength < face && face <= newPath - kLength;
    };

    // Gaps 1, 1, 0, 1 give offsets 0, 1 and 3. Runs begin at 0 and 3 and end after 1 and 3, so
    // nothing breaks between 0 and 1.
    if (index == 0 || snakeParts_[index - 1].offset != part.offset - 1) {
        const float face = part.offset * tileSize;
        if (headCrosses(face)) {
            part.controller->ActivateLeftEffect(true, false);
            BurstThroughWall();
        }
        if (tailCrosses(face)) part.controller->ActivateLeftEffect(false, false);
    }
    if (index + 1 == snakeParts_.size() || snakeParts_[index + 1].offset != part.offset + 1) {
        const float face = (part.offset + 1) * tileSize;
        if (headCrosses(face)) {
            part.controller->ActivateRightEffect(true);
            BurstThroughWall();
        }
        if (tailCrosses(face)) part.controller->ActivateRightEffect(false);
    }
}

void SnakeController::ShowPart(const PartInfo& part) const {
    if (part.pObject->parent() != &object()) return;
    // How far the head has gone past the start of this tile.
    const float past = path_ - part.offset * tileSize;
    const bool shown = past > 0 && past < kLength + tileSize;
    part.sr->setEnabled(shown);
    if (shown) {
        // The window slides from the blank tile before the head to the one behind the tail. On a
        // strip 25 tiles wide, a head 1 tile past gives 25 - 2 = 23, the head's own tile, and 24
        // tiles past gives 0.
        const float left = std::round(snakeSprite->size.x - (past + tileSize) * kPixelsPerUnit);
        part.controller->ShowWindow(
            *snakeSprite,
            {left, kTilePixels * static_cast<float>(frameIndex_), kTilePixels, kTilePixels});
    }
    const float pastCenter = past - tileSize / 2;
    // The collider is on only while the body covers the middle of the tile, from 0.5 to 23.5 tiles
    // past its start.
    part.bc->setEnabled(pastCenter >= 0 && pastCenter <= kLength);
}

void SnakeController::BurstThroughWall() const {
    gc->ShakeGameWithRotation(kJolt, false);
    PlaySound(exitAudio, soundVolumeFactor_);
}

void TriggerSnake::OnContactEnter(Collider& other) {
    if (removed() || other.object().tag != Tags::kPlayer) return;
    gc->AddSnakes({snakeLine});
    RemoveWithEffect(false);
}

Template SnakeTemplate() {
    return {"Snake", [](SceneObject& root) {
                root.tag = Tags::kSnakeContaner;
                auto& snake = root.Add<SnakeController>();
                snake.snakePartTemplate = SnakePartTemplate();
                snake.snakeSprite = Resources::GetSprite("hazard/snake");
                snake.prestartAudio = Resources::GetClip("snake_prestart");
                snake.moveAudio = Resources::GetClip("snake_move");
                snake.exitAudio = Resources::GetClip("snake_exit");
            }};
}

Template TriggerSnakeTemplate() {
    return {"TriggerSnake", [](SceneObject& root) {
                root.Add<BoxCollider>(HalfSize::kTile);
                root.Add<TriggerSnake>();
            }};
}

}  // namespace vorl
