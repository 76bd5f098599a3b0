/*
 * Turns script commands into touches, swipes and the back key. Most of the work is in tapping by
 * name: TapObject looks the path up and waits, Reachable picks the first match that a touch would
 * reach, and Obstacle makes that check and also words the error when it fails. The other commands
 * skip these checks. Those for gestures and keys queue their input first and then call
 * DeliverInput.
 */
#include <map>

#include <fmt/format.h>

#include "engine/input/gestures.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "playtest/command.h"
#include "playtest/objects.h"

namespace vorl {
namespace {

/// Seconds that an object is given to slide into place, or to come out from under a fade.
constexpr double kSettlingTime = 3;

/// Why a touch on the object's centre would not be the object's; empty when it would.
std::string Obstacle(const SceneObject& target) {
    const Vec2 point = CenterOf(target);
    // The canvas has its origin in the middle of the view, so a view 800 wide runs from -400 to
    // 400.
    const Vec2 half = Canvas::viewSize() / 2.0f;
    if (!Rect::FromCorners(-half, half).Contains(point)) return "it is off the screen";

    const SceneObject* card = World::current().suspendedFor();
    if (card && !target.IsUnder(*card)) return "the game is suspended for " + PathOf(*card);

    const Graphic* hit = Canvas::HitTest(point);
    if (!hit) return "nothing takes a touch there";
    const PointerHandler* handler = UiEvents::HandlerAt(point);
    // The touch counts in two cases: it lands on something inside the target, or the handler that
    // gets it sits on something the target is part of. So naming the label of a button is as good
    // as naming the button.
    const bool own =
        hit->object().IsUnder(target) || (handler && target.IsUnder(handler->object()));
    return own ? "" : PathOf(hit->object()) + " would take the touch";
}

void ScrollIntoView(SceneObject& target) {
    // Goes on to the outermost parent, since scroll views can be nested. An object that is inside
    // a view but not in its content does not move with it and is left alone.
    for (SceneObject* holder = target.parent(); holder; holder = holder->parent()) {
        auto* view = holder->Find<ScrollView>();
        if (view && view->content && target.IsUnder(*view->content)) view->ScrollTo(target);
    }
}

/// The first of the objects that a touch would reach, if need be after scrolling to it.
SceneObject* Reachable(const std::vector<SceneObject*>& candidates) {
    // The first pass scrolls nothing, so a later match that is already in reach wins over an
    // earlier one that needs scrolling. Only when all fail does the second pass scroll to each and
    // test it again.
    for (const bool scrolling : {false, true}) {
        for (SceneObject* candidate : candidates) {
            if (scrolling) ScrollIntoView(*candidate);
            if (Obstacle(*candidate).empty()) return candidate;
        }
    }
    return nullptr;
}

void TapObject(Playtest& game, const Arguments& arguments) {
    // Looks the path up anew at each call, since objects can come and go while the game runs
    // between checks.
    const auto find = [&] { return FindByPath(arguments[0]); };
    std::optional<Vec2> aim;
    const auto ready = [&] { return UiEvents::current().open() && !find().empty(); };
    const auto takeAim = [&] {
        const SceneObject* target = ready() ? Reachable(find()) : nullptr;
        aim = target ? std::optional(CenterOf(*target)) : std::nullopt;
        return aim.has_value();
    };
    // Needs two checks in a row with the same centre. The first never succeeds, as there is no
    // earlier aim to compare with; an object sliding into place fails until it rests.
    const auto standsStill = [&] {
        const std::optional<Vec2> before = aim;
        return takeAim() && aim == before;
    };

    // What never stands still, such as a bobbing button, is touched where it last was.
    if (game.WaitUntil(ready) && !game.WaitUntil(standsStill, kSettlingTime) && !ready()) {
        // Reached when the gate closed or the object vanished during the settling time, so the
        // wait for a target starts over.
        game.WaitUntil(takeAim);
    }
    if (aim) {
        game.Tap(Canvas::ToScreen(*aim));
        return;
    }
    if (find().empty()) throw PlaytestError("there is no such active object");
    // Being ready implies at least one match, so there is a front one. With several matches, only
    // the obstacle of the first is told.
    throw PlaytestError(ready() ? Obstacle(*find().front()) : ClosedGate());
}

void TapPixel(Playtest& game, const Arguments& arguments) {
    const Vec2 fromTop(arguments.Number(0), arguments.Number(1));
    // Tap counts y from the bottom: on a screen 854 high, 100 from the top becomes 754.
    game.Tap({fromTop.x, Device::current().screenSize.y - fromTop.y});
}

void Swipe(Playtest& game, const Arguments& arguments) {
    const std::map<std::string, Vec2> directions{
        {"up", {0, 1}}, {"down", {0, -1}}, {"left", {-1, 0}}, {"right", {1, 0}}};
    if (!directions.contains(arguments[0])) throw PlaytestError("there is no such direction");
    QueueSwipe(directions.at(arguments[0]));
    game.DeliverInput();
}

void DoubleTap(Playtest& game, const Arguments& /*arguments*/) {
    QueueDoubleTap();
    game.DeliverInput();
}

void Back(Playtest& game, const Arguments& /*arguments*/) {
    Input::current().PressBack();
    game.DeliverInput();
}

}  // namespace

Commands InputCommands() {
    return {
        {"tap NAME", "Wait for the touch gate, scroll to the object, touch its centre", TapObject},
        {"tap X Y", "Touch a pixel at once, counted from the top left corner", TapPixel},
        {"swipe up|down|left|right", "Swipe with a finger", Swipe},
        {"double-tap", "Tap twice, as Space does", DoubleTap},
        {"back", "Press the back key", Back},
    };
}

}  // namespace vorl
