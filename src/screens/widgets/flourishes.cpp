/*
 * Draws attention to prizes with three kinds of motion: an image that flashes between two colours,
 * a sunburst that turns, and a burst that plays once. Each motion is driven by a component on the
 * decorated object, so callers need no code per frame. The burst is only described here, as a
 * template, and is built when it is instantiated.
 */
#include "screens/widgets/flourishes.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/resources/resources.h"
#include "engine/ui/frame_animator.h"

namespace vorl {
namespace {

constexpr float kBlinkPeriod = 0.2f;
constexpr float kRaysAlpha = 0.45f;
constexpr float kRaysDegreesPerSecond = -18;
constexpr float kFlashFramesPerSecond = 18;

class Turn : public Component {
    void OnFrame() override {
        object().setLocalAngle(object().localAngle() + kRaysDegreesPerSecond * Time::delta());
    }
};

}  // namespace

// The image's colour is read at each enabling, so one set while disabled is kept, while one set
// during the blinking is overwritten on the next frame.
void Blink::OnEnable() {
    own_ = object().Get<Image>().color;
    elapsed_ = 0;
}

void Blink::OnDisable() {
    object().Get<Image>().color = own_;
}

void Blink::OnFrame() {
    // Carries the remainder into the next period: 0.19 plus a frame of 0.02 leaves 0.01, which is
    // in the first half and shows `to_`.
    elapsed_ = std::fmod(elapsed_ + Time::delta(), kBlinkPeriod);
    object().Get<Image>().color = elapsed_ < kBlinkPeriod / 2 ? to_ : own_;
}

Image& AddRays(SceneObject& parent, Vec2 position, Color color, float scale) {
    Image& rays = AddImage(parent, "Rays", "ui/rays", position, color.WithAlpha(kRaysAlpha));
    rays.object().setLocalScale(Vec2(scale));
    rays.object().Add<Turn>();
    return rays;
}

Template FlashTemplate(Color color, float scale) {
    return {"Flash", [color, scale](SceneObject& root) {
                const Frames frames = Resources::GetFrames("ui/map_unlock");
                root.Add<Image>(frames.data(), color);
                root.rect().setSizeDelta(frames.front().size * scale);
                root.Add<FrameAnimator>(FrameAnimator::Clip{frames, kFlashFramesPerSecond,
                                                            FrameAnimator::Then::Destroy});
            }};
}

SceneObject& PlayEffectAt(const Template& effect, const SceneObject& place) {
    SceneObject& created = Instantiate(effect, place.parent());
    created.setLocalPosition(place.localPosition());
    return created;
}

}  // namespace vorl
