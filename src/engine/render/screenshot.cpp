/*
 * Sizes a new texture by the list's own screen, since `Rasterise` throws for a picture of any
 * other size.
 */
#include "engine/render/screenshot.h"

#include "engine/render/painting_threads.h"

namespace vorl {

std::unique_ptr<Texture> Screenshot(const DrawList& list) {
    const glm::ivec2 size = list.screenSize();
    auto picture = std::make_unique<Texture>(size.x, size.y);
    PaintingThreads threads(BandsFor(size));
    Rasterise(list, picture->EditPixels(), threads);
    return picture;
}

}  // namespace vorl
