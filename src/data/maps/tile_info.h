#pragma once

#include "data/maps/level_tile_type.h"
#include "engine/core/handle.h"
#include "engine/scene/scene_object.h"

namespace vorl {

/// A tile together with the object that was built for it.
struct TileInfo {
    TileInfo(LevelTileType t, int v) : type(t), value(v) {}

    LevelTileType type;
    int value;
    Handle<SceneObject> tileObject;
};

}  // namespace vorl
