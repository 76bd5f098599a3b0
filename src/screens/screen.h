#pragma once

#include <string_view>

#include "data/data_manager.h"
#include "framework/layout/size.h"
#include "framework/widgets/push_button.h"
#include "screens/game_state_controller.h"

namespace vorl {

class AudioSource;

/// Where a block waits, to the right or (negated) to the left, until it slides in.
inline constexpr float kParkedX = 200;
/// How far a block slides past its place before it settles.
inline constexpr float kOvershoot = 6;
/// What a panel's size is out by at the top of its bounce.
inline constexpr Size kBounce{-6, 8};
/// The pitch of the popup sound when something leaves.
inline constexpr float kClosingPitch = 1.4f;

/// Plays a clip once through the sound controller.
void PlaySound(std::string_view clip, float pitch = 1);

inline void ShiftSceneObject(SceneObject& object, float shiftY) {
    object.rect().setY(object.rect().anchoredPosition().y + shiftY);
}

/// A looping sound that cannot outlive its owner.
class SoundLoop {
public:
    SoundLoop() = default;
    SoundLoop(const SoundLoop&) = delete;
    SoundLoop& operator=(const SoundLoop&) = delete;
    ~SoundLoop() { Stop(); }

    void Play(std::string_view clip);
    void Stop();
    /// Null while sound is muted.
    AudioSource* source() const { return source_; }

private:
    Handle<AudioSource> source_;
};

/// The base of every screen, popup and page: it gives their buttons the press sound.
class Screen : public Component, public ButtonHost {
public:
    void BtnDown() override { screens().PlayButtonSound(); }

protected:
    static GameStateController& screens() { return *Handle(GameStateController::instance()); }
    /// With those of the tutorial, which are not saved until it ends.
    static int ShieldsOwned() { return dm().pwShieldsCount() + dm().tutorShields(); }
};

/// A button's `onClick` that calls a handler of the controller: `Bind(popup,
/// &Popup::BtnOkPressed)`.
template <class Controller, class Handler>
std::function<void()> Bind(Controller& controller, Handler handler) {
    return [&controller, handler] { (controller.*handler)(); };
}

}  // namespace vorl
