#pragma once

#include "level/effects/frame_animation.h"
#include "level/level_object/game_super_object.h"

namespace vorl {

class AudioClip;
class Image;

/// A short frame animation that removes itself. With a sprite renderer it is a pooled level object;
/// with a UI image it starts by itself and destroys its object.
class SpriteEffect : public GameSuperObject {
public:
    Frames sprites;
    float animationRate = 20;
    /// The lifetime in seconds. With 0 the effect ends with its last frame.
    float destroyTimeAfterStart = 0;
    bool looped = false;
    /// Played at each reset.
    const AudioClip* audioClip = nullptr;
    float audioClipGain = 1;

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnReset() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    bool destroyAtEnd() const { return destroyTimeAfterStart == 0; }
    Routine AnimateImage(Handle<Image> image);

    Handle<SpriteRenderer> sr_;
    FrameAnimation animation_{animationRate};
    Countdown destroyTimer_;
};

}  // namespace vorl
