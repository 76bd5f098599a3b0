#pragma once

#include <vector>

#include "engine/core/per_game.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace vorl {

/// Hears of presses on its object's touch targets, or on those of children that have no handler.
class PointerHandler : public Component {
public:
    virtual void OnPointerDown() {}
    /// Follows every press-down, wherever and however the press ends.
    virtual void OnPointerUp() {}
    /// After `OnPointerUp`, when the finger lifted over this handler and no drag took the press.
    virtual void OnClick() {}
    /// The pressing finger has slid off this handler, or back onto it.
    virtual void OnPointerOver(bool /*over*/) {}
};

/// Takes over presses that begin on its object or a child and then travel. Distances are canvas
/// units.
class DragHandler : public Component {
public:
    /// The finger is down, and may yet turn out to be a tap.
    virtual void OnGrab() {}
    virtual void OnDrag(Vec2 delta) = 0;
    virtual void OnDragEnd() {}
};

/// Turns touches into presses, clicks and drags on the canvases.
class UiEvents {
public:
    static UiEvents& current() { return PerGame<UiEvents>(); }

    /// The touch gate. While it is closed no handler is pressed or clicked; `Input` is not
    /// affected, and neither is a card that suspends the game.
    bool enabled = true;

    /// Whether a press would get through now.
    bool open() const;

    /// The handler that a press at this point of canvas space would reach, gate aside, or null.
    static PointerHandler* HandlerAt(Vec2 point);

    void Dispatch();

private:
    struct Press {
        int fingerId = 0;
        Vec2 start{0};
        Vec2 last{0};
        Handle<PointerHandler> pressed;
        Handle<DragHandler> draggable;
        bool over = true;
        bool dragging = false;
    };

    void Begin(int fingerId, Vec2 point);
    static void Follow(Press& press, Vec2 point);
    static void End(Press& press, bool mayClick);

    std::vector<Press> presses_;
};

}  // namespace vorl
