#pragma once

#include "bake/picture.h"
#include "engine/resources/sprite.h"

namespace vorl {

struct SpriteArt {
    std::string name;
    /// Its "@name" line.
    SourceLine header;
    Vec2 pivot{0.5f};
    Sprite::Border border;
    std::vector<Picture> frames;
};

/// The sprites of .art files, in their order. docs/assets.md describes the format.
std::vector<SpriteArt> ReadArt(std::span<const Source> sources);

}  // namespace vorl
