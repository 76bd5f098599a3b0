/*
 * Runs one game from set-up to tear-down. The device is filled in first, because opening the
 * preferences reads it. Each frame then goes through input, physics steps, the world's own update,
 * drawing and sound, and ends by committing the preferences.
 */
#include "engine/host/engine.h"

#include "engine/audio/audio_device.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/world_view.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_events.h"

namespace vorl {

Engine::Engine(Device device, std::uint64_t seed) {
    Device::current() = std::move(device);
    Random::Seed(seed);
    try {
        if (const auto& dataDir = Device::current().dataDir; !dataDir.empty())
            Preferences::Open(dataDir, Device::current().preferenceCheck);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the state made so far is dropped
        // here and the next Engine starts afresh.
        ResetPerGameState();
        throw;
    }
}

Engine::~Engine() {
    // Objects go first, while the state they may use still exists and their last changes can reach
    // the commit.
    World::current().Clear();
    Preferences::Commit();
    ResetPerGameState();
}

void Engine::Start(std::vector<Template> scenes) {
    World::current().setScenes(std::move(scenes));
    World::current().LoadScene(0);
}

void Engine::setForeground(bool foreground) {
    if (std::exchange(foreground_, foreground) == foreground) return;
    Device::current().foregroundChanged.Raise(foreground);
    if (foreground) return;
    Input::current().CancelTouches();
    // Coming back does not undo this here; the next RunFrame sets it anew.
    AudioDevice::setSuspended(true);
    Preferences::Commit();
}

void Engine::RunFrame(double seconds) {
    World& world = World::current();
    world.BeginFrame(seconds);
    Input::current().BeginFrame();
    UiEvents::current().Dispatch();
    world.RunSteps([] { Physics::current().FindContacts(); });
    world.RunFrame();
    if (drawing) {
        Guarded([this] {
            DrawWorld(drawList_);
            Canvas::DrawAll(drawList_);
        });
    }
    world.EndFrame();

    AudioDevice::setSuspended(world.suspendedFor() != nullptr);
    AudioDevice::Advance(Time::unscaledDelta());
    Preferences::Commit();
}

}  // namespace vorl
