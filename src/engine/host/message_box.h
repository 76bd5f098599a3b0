#pragma once

#include <string_view>

// NOLINTNEXTLINE(readability-identifier-naming)
struct SDL_Window;

namespace vorl {

enum class MessageKind { Error, Warning };

/// Whether the environment names a display that a box could be shown on.
bool HasDisplay();

/// Shows the text in a box over `parent`, or on its own, and waits until the player has closed it.
/// A signal to terminate closes it at once and then does what it always does. False when no box
/// could be shown, or a terminate closed it; after a terminate no box opens.
bool ShowMessageBox(MessageKind kind, const char* title, std::string_view text,
                    SDL_Window* parent = nullptr);

}  // namespace vorl
