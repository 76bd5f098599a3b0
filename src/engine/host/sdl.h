#pragma once

#include <memory>

// NOLINTBEGIN(readability-identifier-naming)
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;
// NOLINTEND(readability-identifier-naming)

namespace vorl {

struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

/// Throws "cannot <action>: <SDL's reason>".
[[noreturn]] void ThrowSdlError(const char* action);

/// Takes over what SDL has just made, or throws when it made nothing.
template <class T>
SdlPtr<T> Adopt(T* made, const char* action) {
    if (!made) ThrowSdlError(action);
    return SdlPtr<T>(made);
}

}  // namespace vorl
