/*
 * Advances the current clip by the frame's time and shows the matching sprite on the object's
 * image and sprite renderer. A trigger starts a clip from its beginning. Flags choose the resting
 * clip, which starts when a flag changes or a `Then::Idle` clip runs out.
 */
#include "engine/ui/frame_animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace vorl {

void FrameAnimator::SetTrigger(std::string_view name) {
    if (!clips.contains(name)) return;
    current_ = name;
    elapsed_ = 0;
    Show();
}

void FrameAnimator::SetFlag(std::string_view name, bool set) {
    // A flag not seen before counts as false, so clearing it does nothing; a real change cuts off
    // whatever clip is playing.
    if (std::exchange(flags_[std::string(name)], set) != set) SetTrigger(restingClip());
}

bool FrameAnimator::GetFlag(std::string_view name) const {
    const auto flag = flags_.find(name);
    return flag != flags_.end() && flag->second;
}

std::string_view FrameAnimator::restingClip() const {
    for (const auto& [name, set] : flags_) {
        if (set && clips.contains(name)) return name;
    }
    return kIdle;
}

void FrameAnimator::OnFrame() {
    const auto found = clips.find(current_);
    if (found == clips.end() || found->second.frames.empty()) return;
    const Clip& clip = found->second;
    const float length = static_cast<float>(clip.frames.size()) / clip.framesPerSecond;

    elapsed_ += Time::delta();
    if (elapsed_ >= length) {
        switch (clip.then) {
            // Keeps the overshoot: five frames at 10 per second last 0.5 s, so 0.6 s goes on from
            // 0.1 s.
            case Then::Loop: elapsed_ = std::fmod(elapsed_, length); break;
            case Then::Hold: elapsed_ = length; break;
            case Then::Idle: SetTrigger(restingClip()); break;
            case Then::Destroy: object().Destroy(); break;
        }
    }
    Show();
}

void FrameAnimator::Show() {
    const auto found = clips.find(current_);
    if (found == clips.end() || found->second.frames.empty()) return;
    const Clip& clip = found->second;
    const auto index = static_cast<std::size_t>(elapsed_ * clip.framesPerSecond);
    // A held clip stays at its full length, where five frames give index 5; the limit makes that
    // 4, the last frame.
    const Sprite* frame = &clip.frames[std::min(index, clip.frames.size() - 1)];
    if (auto* image = object().Find<Image>()) image->sprite = frame;
    if (auto* renderer = object().Find<SpriteRenderer>()) renderer->sprite = frame;
}

}  // namespace vorl
