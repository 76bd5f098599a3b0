#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace vorl {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// The finger that keys draw their gestures with. The UI does not feel it.
inline constexpr int kKeyboardFinger = 1000;

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    /// In screen pixels from the lower left corner.
    Vec2 position{0};
};

/// This frame's touches and back key. A finger shows at most one phase a frame, so even the
/// quickest flick is seen to begin, move and end.
class Input {
public:
    static Input& current();

    static std::span<const Touch> touches() { return current().touches_; }
    /// True for one frame. False while the game is suspended for a card, which reads
    /// `cardBackPressed`.
    static bool backPressed();
    static bool cardBackPressed();

    /// While off, a second finger is ignored until the first has lifted.
    static void setMultiTouchEnabled(bool enabled) { current().multiTouch_ = enabled; }

    // What the window or a test feeds in. It shows from the next frame on.

    void Press(int fingerId, Vec2 position);
    void Move(int fingerId, Vec2 position);
    void Release(int fingerId, Vec2 position);
    /// A key's swipe, which begins, moves and ends within one frame so that the key feels
    /// immediate. It is dropped while a finger is down.
    void Flick(Vec2 from, Vec2 to);
    void CancelTouches();
    void PressBack() { backQueued_ = true; }

    /// Whether something fed in has yet to show.
    bool pending() const { return backQueued_ || !queue_.empty() || !flicks_.empty(); }

    void BeginFrame();

private:
    /// False when the report must wait for a later frame.
    bool Apply(const Touch& report);
    void ShowNextFlick();

    std::vector<Touch> touches_;
    std::vector<Touch> queue_;
    std::vector<std::pair<Vec2, Vec2>> flicks_;
    bool flicked_ = false;
    bool backQueued_ = false;
    bool back_ = false;
    bool backForCard_ = false;
    bool multiTouch_ = true;
};

}  // namespace vorl
