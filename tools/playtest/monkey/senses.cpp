/*
 * Answers what a player could see and do at the moment, without sending input. TopCover decides
 * what lies over the screen, and the place, the swipe test and the deafness test all ask it, so
 * they agree. Deafness also uses ReachableButtons wherever swipes are not what counts.
 */
#include "playtest/monkey/senses.h"

#include "engine/device/device.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "level/run/game_controller.h"
#include "meta/shop/shop_panel_controller.h"
#include "playtest/objects.h"
#include "screens/game_state_controller.h"
#include "screens/popups/popup.h"

namespace vorl {
namespace {

/// The card or popup that lies over the screen, or null.
const SceneObject* TopCover() {
    // A card goes before a popup, so with both up the place is named after the card.
    if (const SceneObject* card = World::current().suspendedFor()) return card;
    const GameStateController* screens = GameStateController::instance();
    const Popup* popup = screens ? screens->topPopup() : nullptr;
    return popup ? &popup->object() : nullptr;
}

}  // namespace

std::vector<Vec2> ReachableButtons() {
    const Rect screen = Rect::FromCorners({0, 0}, Device::current().screenSize);
    std::vector<Vec2> points;
    for (const SceneObject* object : ActiveObjects()) {
        const auto* button = object->Find<Button>();
        if (!button || !button->interactable()) continue;
        const Vec2 point = Canvas::ToScreen(CenterOf(*object));
        // The bounds are tested in screen pixels, but the handler is looked up in canvas units,
        // hence the unconverted centre. A button covered at its centre by another handler is left
        // out.
        if (screen.Contains(point) && UiEvents::HandlerAt(CenterOf(*object)) == button) {
            points.push_back(point);
        }
    }
    return points;
}

std::string CurrentPlace() {
    // The order matters: a popup over a stage gives the popup's name, not "Stage".
    if (const SceneObject* cover = TopCover()) return cover->name();
    if (const GameController* run = gc()) return run->arcade() ? "Arcade" : "Stage";
    if (World::current().FindComponent<ShopPanelController>()) return "Shop";
    const GameStateController* screens = GameStateController::instance();
    // Also "Title" while there is no screen controller yet.
    return screens && screens->hub() ? "Hub" : "Title";
}

bool TakesSwipes() {
    const GameController* run = gc();
    return run && run->touchesEnabled && !run->gamePaused() && !TopCover();
}

std::string Deafness() {
    if (!UiEvents::current().open()) return ClosedGate();
    const GameController* run = gc();
    // Without a run, or with something over it, one reachable button is enough to count as
    // listening.
    if (!run || TopCover()) return ReachableButtons().empty() ? "no button can be reached" : "";
    // Covers were dealt with above, so a pause found here has no popup.
    if (run->gamePaused()) return "the run is paused without a popup";
    return run->touchesEnabled ? "" : "the run takes no swipes";
}

}  // namespace vorl
