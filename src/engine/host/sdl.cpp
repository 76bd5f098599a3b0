/*
 * Gives each kind of SDL object its matching destroy call, for SdlPtr to use, and turns SDL's
 * errors into exceptions.
 */
#include "engine/host/sdl.h"

#include <stdexcept>

#include <SDL2/SDL_render.h>
#include <fmt/format.h>

namespace vorl {

void SdlDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}
void SdlDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}
void SdlDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}
void SdlDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void ThrowSdlError(const char* action) {
    // SDL keeps only its latest error, so throw before calling it again.
    throw std::runtime_error(fmt::format("cannot {}: {}", action, SDL_GetError()));
}

}  // namespace vorl
