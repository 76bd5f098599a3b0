#pragma once

#include <cstdint>
#include <vector>

#include "engine/device/device.h"
#include "engine/render/draw_list.h"
#include "engine/scene/template.h"

namespace vorl {

/// One game from its start to its end, with or without a window. A process has one at a time.
class Engine {
public:
    /// Opens the preferences when the device has a data folder, and throws when that fails.
    Engine(Device device, std::uint64_t seed);
    /// Destroys every object, saves, and forgets all `PerGame` state.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The first frame loads the first of them.
    void Start(std::vector<Template> scenes);

    /// Runs one frame that lasts `seconds`, in the order that docs/architecture.md gives.
    void RunFrame(double seconds);

    bool foreground() const { return foreground_; }
    /// Tells the game. Going to the background also lifts every finger, holds the sound and saves;
    /// run no frame until the game is back.
    void setForeground(bool foreground);

    /// The last frame's picture.
    const DrawList& drawList() const { return drawList_; }
    /// Drawing changes no game state, so a tool that does not look can do without it.
    bool drawing = true;

private:
    DrawList drawList_;
    bool foreground_ = true;
};

}  // namespace vorl
