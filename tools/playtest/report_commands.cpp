/*
 * Script commands that report what the game shows, sounds like and costs. Those that look at the
 * scene call Begin first, since nothing is there to see before the first frame. Tree and
 * ExpectText find objects by path and read their components, and OnOneLine flattens texts for
 * both, so what the tree prints is also what a check expects.
 */
#include <algorithm>

#include <fmt/format.h>

#include "engine/render/screenshot.h"
#include "engine/resources/files.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "playtest/command.h"
#include "playtest/objects.h"

namespace vorl {
namespace {

// A script's command is one line, so a text broken as "Game\nOver" can only be matched as "Game
// Over".
std::string OnOneLine(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return text;
}

std::string Describe(const SceneObject& object) {
    std::string line = object.name();
    if (const ScreenRect* rect = object.findRect()) {
        const Rect bounds = rect->worldBounds();
        const Vec2 low = Canvas::ToScreen(bounds.min());
        const Vec2 high = Canvas::ToScreen(bounds.max());
        line += fmt::format(" [{},{} {}x{}]", std::lround(low.x),
                            std::lround(Device::current().screenSize.y - high.y),
                            std::lround(high.x - low.x), std::lround(high.y - low.y));
    }
    if (const auto* button = object.Find<Button>()) {
        line += button->interactable() ? " (button)" : " (button, disabled)";
    }
    if (const auto* text = object.Find<Text>()) line += " \"" + OnOneLine(text->text()) + "\"";
    return line;
}

void PrintTree(std::ostream& out, const SceneObject& object, std::size_t indent) {
    // An inactive object hides its whole subtree, even if children are switched on themselves.
    if (!object.activeInHierarchy()) return;
    out << std::string(indent, ' ') << Describe(object) << '\n';
    for (const SceneObject* child : object.children()) PrintTree(out, *child, indent + 2);
}

void Tree(Playtest& game, const Arguments& arguments) {
    game.Begin();
    const bool named = arguments.size() > 0;
    for (const SceneObject* object : named ? FindByPath(arguments[0]) : ActiveObjects()) {
        // Without a name, only objects with a Canvas start a tree. A named object is printed
        // whatever it holds.
        if (named || object->Find<Canvas>()) PrintTree(game.out(), *object, 0);
    }
}

void ExpectText(Playtest& game, const Arguments& arguments) {
    game.Begin();
    const std::vector<SceneObject*> holders = FindByPath(arguments[0]);
    if (holders.empty()) throw PlaytestError("there is no such active object");
    std::vector<std::string> shown;
    for (SceneObject* holder : holders) {
        for (const SceneObject* object : ActiveObjects(holder)) {
            const auto* text = object->Find<Text>();
            // Texts that are not live are left out, so they can neither satisfy the check nor
            // appear in its error.
            if (text && text->live()) shown.push_back(OnOneLine(text->text()));
        }
    }
    // One text has to match in full: "Play" does not match "Play again". The error lists what was
    // found instead.
    if (std::ranges::find(shown, arguments.Rest(1)) == shown.end()) {
        throw PlaytestError(fmt::format("it shows '{}'", fmt::join(shown, "', '")));
    }
}

void Shot(Playtest& game, const Arguments& arguments) {
    game.Begin();
    // Drawn from the engine's current draw list, so taking a picture does not advance the game.
    WriteBytes(arguments[0], Screenshot(game.engine().drawList())->EncodePng());
}

void Record(Playtest& game, const Arguments& arguments) {
    game.Record(arguments[0]);
}

void Stats(Playtest& game, const Arguments& /*arguments*/) {
    // Whoever reads the reports as they come, as scripts/bench.py does, needs each at once.
    game.out() << game.stats().TakeReport() << std::endl;
}

}  // namespace

Commands ReportCommands() {
    return {
        {"tree [NAME]", "Print the active UI objects, with [left,top WxH] in pixels", Tree},
        {"expect-text NAME TEXT...", "Check that a text on or below the object reads so",
         ExpectText},
        {"shot FILE.png", "Save the screen", Shot},
        {"record FILE.wav", "Record the sound from here on", Record},
        {"stats", "Print the frames' cost since the last stats, as JSON", Stats},
    };
}

}  // namespace vorl
