/*
 * Joins window, player and engine in one loop that lasts until the window is closed. Each round
 * waits until a frame is due and only then takes the events, so input that came during the wait
 * still counts for that frame. Mouse and touch positions become picture coordinates before they
 * reach Input, while keys become flicks, taps or the back button. In the background the loop
 * blocks inside TakeEvents, and no frames run.
 */
#include "engine/host/main_loop.h"

#include <string>
#include <vector>

#include <SDL2/SDL_events.h>

#include "engine/core/console.h"
#include "engine/core/time.h"
#include "engine/host/engine.h"
#include "engine/host/frame_pacer.h"
#include "engine/host/window.h"
#include "engine/input/arrow_keys.h"
#include "engine/input/gestures.h"
#include "engine/input/input.h"

namespace vorl {
namespace {

constexpr int kMouseFinger = 0;
/// Keys count as held this long after the last press. Any sooner, an ordinary tap would swipe
/// twice.
constexpr double kHoldDelay = 0.2;

// Scancodes name places on the keyboard, so W, A, S and D keep their shape under other layouts.
void OnKeyDown(SDL_Scancode key) {
    switch (key) {
        case SDL_SCANCODE_UP:
        case SDL_SCANCODE_W: QueueFlick({0, 1}); break;
        case SDL_SCANCODE_DOWN:
        case SDL_SCANCODE_S: QueueFlick({0, -1}); break;
        case SDL_SCANCODE_LEFT:
        case SDL_SCANCODE_A: QueueFlick({-1, 0}); break;
        case SDL_SCANCODE_RIGHT:
        case SDL_SCANCODE_D: QueueFlick({1, 0}); break;
        case SDL_SCANCODE_SPACE: QueueDoubleTap(); break;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: Input::current().PressBack(); break;
        default: break;
    }
}

ArrowKeys ReadArrowKeys() {
    // SDL owns this array and updates it as it handles events, so it is read after TakeEvents.
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    return {.up = keys[SDL_SCANCODE_UP] || keys[SDL_SCANCODE_W],
            .down = keys[SDL_SCANCODE_DOWN] || keys[SDL_SCANCODE_S],
            .left = keys[SDL_SCANCODE_LEFT] || keys[SDL_SCANCODE_A],
            .right = keys[SDL_SCANCODE_RIGHT] || keys[SDL_SCANCODE_D]};
}

// Holds references only, so the engine and the window must outlive it.
class MainLoop {
public:
    MainLoop(Engine& engine, Window& window) : engine_(engine), window_(window) {}

    void Run() {
        // A quit still finishes its round: the frame runs and is shown before this test ends the
        // loop.
        while (!closed_) {
            const int rate = window_.refreshRate();
            const double seconds =
                pacer_.NextFrame(rate > 0 ? rate : Device::current().targetFrameRate);
            // Added before the events are taken, so a key pressed in this round leaves it at 0.
            // With frames of 16 ms, the keys count as held from the thirteenth frame after the
            // press, at 208 ms. A press of another key starts the wait again.
            sinceKeyPress_ += seconds;
            TakeEvents();
            ArrowKeys::held() = sinceKeyPress_ > kHoldDelay ? ReadArrowKeys() : ArrowKeys{};
            Device::current().screenSize = window_.picture().size();
            engine_.RunFrame(seconds);
            window_.Show(engine_.drawList());
            if (Time::frame() == 1) Console::Write(LogLevel::Info, "First frame shown");
            ShowWarnings();
        }
    }

private:
    /// The game stands still while the player reads them.
    void ShowWarnings() {
        const std::vector<std::string> warnings = Console::TakeWarnings();
        if (warnings.empty()) return;
        for (const std::string& warning : warnings) window_.ShowWarning(warning);
        // Without this the reading time would be measured as one long frame.
        pacer_.Restart();
    }

    /// Does not return while the game is in the background.
    void TakeEvents() {
        SDL_Event event;
        // In the foreground this empties the queue and goes on; in the background it sleeps until
        // an event comes. Testing `closed_` first lets a quit end the wait while the window is
        // minimised.
        while (!closed_ && (engine_.foreground() ? SDL_PollEvent(&event) : SDL_WaitEvent(&event))) {
            OnEvent(event);
        }
    }

    void OnEvent(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: closed_ = true; break;
            case SDL_WINDOWEVENT: OnWindowChanged(event.window.event); break;
            // After a reset the textures' contents are lost, so they have to be made again.
            case SDL_RENDER_DEVICE_RESET: window_.ForgetTextures(); break;
            case SDL_KEYDOWN:
                // The system repeats a key that is held down. Taking the repeats would queue more
                // flicks and keep setting the time back to 0, so the key would not come to count
                // as held.
                if (event.key.repeat) break;
                sinceKeyPress_ = 0;
                OnKeyDown(event.key.keysym.scancode);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: OnMouseButton(event.button); break;
            case SDL_MOUSEMOTION: OnMouseMoved(event.motion); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: OnFinger(event.tfinger); break;
            default: break;
        }
    }

    void OnWindowChanged(int change) {
        if (change == SDL_WINDOWEVENT_EXPOSED) window_.Uncovered();
        if (change == SDL_WINDOWEVENT_MINIMIZED) engine_.setForeground(false);
        const bool shown = change == SDL_WINDOWEVENT_RESTORED ||
                           change == SDL_WINDOWEVENT_MAXIMIZED || change == SDL_WINDOWEVENT_SHOWN;
        // These changes also reach a window that was not minimised, for instance when the player
        // maximises it. The pacer then keeps its beat.
        if (shown && !engine_.foreground()) {
            engine_.setForeground(true);
            pacer_.Restart();
        }
    }

    void OnMouseButton(const SDL_MouseButtonEvent& mouse) const {
        if (mouse.button != SDL_BUTTON_LEFT) return;
        const Vec2 point = window_.ToPicture({mouse.x, mouse.y});
        if (mouse.state == SDL_PRESSED) {
            Press(kMouseFinger, point);
        } else {
            // Unlike a press, a release counts wherever it happens, so a drag that ends on the
            // black bars still lifts the finger.
            Input::current().Release(kMouseFinger, point);
        }
    }

    void OnMouseMoved(const SDL_MouseMotionEvent& mouse) const {
        if ((mouse.state & SDL_BUTTON_LMASK) == 0) return;
        Input::current().Move(kMouseFinger, window_.ToPicture({mouse.x, mouse.y}));
    }

    void OnFinger(const SDL_TouchFingerEvent& finger) const {
        // Other devices, such as trackpads, report places on their own surface, which do not match
        // points in the window.
        if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        // Real fingers take the numbers between the mouse's and the keyboard's.
        const int id = 1 + static_cast<int>(std::abs(finger.fingerId % (kKeyboardFinger - 1)));
        // SDL gives touches as shares of the window from 0 to 1, but mouse positions in window
        // units, so only touches are scaled.
        const Vec2 point = window_.ToPicture(Vec2(finger.x, finger.y) * window_.size());
        if (finger.type == SDL_FINGERDOWN) Press(id, point);
        if (finger.type == SDL_FINGERMOTION) Input::current().Move(id, point);
        if (finger.type == SDL_FINGERUP) Input::current().Release(id, point);
    }

    /// A press on the black bars must not reach the panels that are parked beside the screen.
    static void Press(int finger, Vec2 point) {
        // Contains leaves out the right and upper edges, so the extra 1 admits a press exactly on
        // them: in a picture 480 wide, 480 passes and 481 does not.
        if (Rect::FromCorners({0, 0}, Device::current().screenSize + 1.0f).Contains(point)) {
            Input::current().Press(finger, point);
        }
    }

    Engine& engine_;
    Window& window_;
    FramePacer pacer_;
    double sinceKeyPress_ = 0;
    bool closed_ = false;
};

}  // namespace

void RunMainLoop(Engine& engine, Window& window) {
    MainLoop(engine, window).Run();
}

}  // namespace vorl
