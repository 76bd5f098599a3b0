#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/resources/sprite.h"
#include "engine/scene/component.h"

namespace vorl {

/// Plays named frame animations on its object's `Image` or `SpriteRenderer`. A trigger starts the
/// clip of its name. A flag that is set holds the clip of its name; clearing it returns to the idle
/// clip.
class FrameAnimator : public Component {
public:
    static constexpr std::string_view kIdle = "idle";

    /// What follows a clip's last frame.
    enum class Then { Loop, Hold, Idle, Destroy };

    struct Clip {
        Frames frames;
        float framesPerSecond = 10;
        Then then = Then::Loop;
    };

    FrameAnimator() = default;
    /// With the clip that plays from the start.
    explicit FrameAnimator(Clip idle) { clips.emplace(kIdle, idle); }

    std::map<std::string, Clip, std::less<>> clips;

    /// A name without a clip changes nothing.
    void SetTrigger(std::string_view name);
    void SetFlag(std::string_view name, bool set);
    bool GetFlag(std::string_view name) const;

protected:
    void OnEnable() override { Show(); }

private:
    void OnFrame() override;

    std::string_view restingClip() const;
    void Show();

    std::map<std::string, bool, std::less<>> flags_;
    std::string current_{kIdle};
    float elapsed_ = 0;
};

}  // namespace vorl
