#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/input/gestures.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_events.h"
#include "playtest/command.h"
#include "playtest/objects.h"

namespace vorl {
namespace {

/// Seconds of play after which a closed touch gate counts as a screen that has gone deaf.
constexpr double kLongestDeafness = 60;

Vec2 AnyPoint(Playtest& game) {
    return Device::current().screenSize * Vec2{game.random().Value(), game.random().Value()};
}

void TapAnywhere(Playtest& game) {
    game.Tap(AnyPoint(game));
}

/// Blind taps seldom find the small buttons.
void TapAnyButton(Playtest& game) {
    const Rect screen = Rect::FromCorners({0, 0}, Device::current().screenSize);
    std::vector<Vec2> buttons;
    for (const SceneObject* object : ActiveObjects()) {
        const auto* handler = object->Find<PointerHandler>();
        if (!handler) continue;
        const Vec2 point = Canvas::ToScreen(CenterOf(*object));
        if (screen.Contains(point) && UiEvents::HandlerAt(CenterOf(*object)) == handler) {
            buttons.push_back(point);
        }
    }
    if (buttons.empty()) buttons.push_back(AnyPoint(game));
    game.Tap(buttons[game.random().Range(0, static_cast<int>(buttons.size()))]);
}

void Drag(Playtest& game) {
    Input::current().Press(0, AnyPoint(game));
    const Vec2 end = AnyPoint(game);
    Input::current().Move(0, end);
    Input::current().Release(0, end);
}

void Swipe(Playtest& game) {
    QueueSwipe(Rotate({1, 0}, 90 * static_cast<float>(game.random().Range(0, 4))));
}

void DoubleTap(Playtest& /*game*/) {
    QueueDoubleTap();
}

void Back(Playtest& /*game*/) {
    Input::current().PressBack();
}

void Pause(Playtest& game) {
    game.Wait(game.random().Range(0.05f, 1.0f));
}

void Monkey(Playtest& game, const Arguments& arguments) {
    using Move = void (*)(Playtest&);
    const std::array<std::pair<Move, int>, 7> weights{{{TapAnyButton, 5},
                                                       {TapAnywhere, 2},
                                                       {Drag, 1},
                                                       {Swipe, 6},
                                                       {DoubleTap, 1},
                                                       {Back, 1},
                                                       {Pause, 4}}};
    std::vector<Move> moves;
    for (const auto& [move, weight] : weights) moves.insert(moves.end(), weight, move);

    game.Begin();
    double lastOpen = Time::unscaledNow();
    for (int left = arguments.Count(0); left > 0; --left) {
        moves[game.random().Range(0, static_cast<int>(moves.size()))](game);
        game.DeliverInput();
        if (UiEvents::current().open()) lastOpen = Time::unscaledNow();
        if (Time::unscaledNow() - lastOpen > kLongestDeafness) {
            throw PlaytestError(
                fmt::format("the touch gate stayed closed for {} s", kLongestDeafness));
        }
    }
}

}  // namespace

Commands MonkeyCommands() {
    return {{"monkey N", "N random taps, drags, swipes, backs and waits", Monkey}};
}

}  // namespace vorl
