#pragma once

#include "engine/scene/template.h"

namespace vorl {

/// For the start-up scene: both ad controllers and the consent hook, each on an object of its own
/// that outlasts the scene.
void AddStartUpServices(SceneObject& scene);

/// For the game scene: the sound and the music controller.
void AddAudioControllers(SceneObject& scene);

}  // namespace vorl
