/*
 * Finds active objects by name or path and describes them for messages. Collect walks the tree
 * with parents before children, and Select keeps that order while it narrows the list, so the
 * numbers in brackets follow the order of the scene. FindByPath resolves a path from the left,
 * part by part.
 */
#include "playtest/objects.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "framework/core/string_ext.h"
#include "screens/game_state_controller.h"

namespace vorl {
namespace {

using Objects = std::vector<SceneObject*>;

void Collect(SceneObject& object, Objects& found) {
    // An inactive object hides its whole subtree from the search.
    if (!object.activeInHierarchy()) return;
    found.push_back(&object);
    for (SceneObject* child : object.children()) Collect(*child, found);
}

/// Those of the objects that one part of a path names.
Objects Select(Objects objects, std::string_view part) {
    std::optional<int> index;
    if (const std::size_t open = part.rfind('['); open != part.npos && part.ends_with(']')) {
        // "Cell[2]" becomes the name "Cell" and index 2. If the brackets hold no number, they stay
        // part of the name.
        index = ParseNumber<int>(part.substr(open + 1, part.size() - open - 2));
        if (index) part = part.substr(0, open);
    }
    std::erase_if(objects, [&](const SceneObject* object) { return object->name() != part; });
    if (!index) return objects;
    // The index counts only objects of that name. One out of range gives an empty list, not an
    // error.
    return *index >= 0 && *index < std::ssize(objects) ? Objects{objects[*index]} : Objects{};
}

}  // namespace

Objects FindByPath(std::string_view path) {
    // Splits at the last slash: "Shop/Cell[2]/Buy" first finds "Shop/Cell[2]", then looks for
    // "Buy" beneath it.
    const std::size_t slash = path.rfind('/');
    if (slash == path.npos) return Select(ActiveObjects(), path);

    Objects below;
    const SceneObject* outer = nullptr;
    for (SceneObject* ancestor : FindByPath(path.substr(0, slash))) {
        // With a Panel inside a Panel, the outer one has already yielded all that is below the
        // inner. Collecting it again would list objects twice and shift the indices. Comparing
        // with the latest outer one is enough, since a subtree comes in one stretch.
        if (outer && ancestor->IsUnder(*outer)) continue;
        outer = ancestor;
        for (SceneObject* child : ancestor->children()) Collect(*child, below);
    }
    return Select(std::move(below), path.substr(slash + 1));
}

Objects ActiveObjects(SceneObject* root) {
    Objects found;
    for (SceneObject* top : root ? Objects{root} : World::current().roots()) Collect(*top, found);
    return found;
}

std::string PathOf(const SceneObject& object) {
    return object.parent() ? PathOf(*object.parent()) + "/" + object.name() : object.name();
}

Vec2 CenterOf(const SceneObject& object) {
    return object.findRect() ? object.findRect()->worldBounds().center() : object.position();
}

std::string ClosedGate() {
    const GameStateController* screens = GameStateController::instance();
    const std::string closer = screens ? screens->gateCloser() : "";
    return "the touch gate is closed" + (closer.empty() ? "" : ", last by " + closer);
}

}  // namespace vorl
