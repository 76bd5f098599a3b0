#pragma once

#include "engine/scene/template.h"

namespace vorl {

/// One run: `GameController` and `LevelLoader` on the root, over the hero, the revive marker, the
/// gates, the lava, the wind and the background. Instantiate it at the scene's root.
Template GameLayerTemplate();

/// Ends a run at once: stops the layer, returns every level object to the pool, and destroys it.
void DestroyGameLayer(SceneObject& layer);

}  // namespace vorl
