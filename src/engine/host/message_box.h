#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// NOLINTNEXTLINE(readability-identifier-naming)
struct SDL_Window;

namespace vorl {

enum class MessageKind { Error, Warning };

/// The most characters in a line of a box.
constexpr std::size_t kMessageLineWidth = 44;

/// The text in lines of a box: message boxes do not wrap their text, and would grow wider than the
/// game, or than the screen. Lines break between words; a word too long for a line goes on as many
/// as it needs, breaking after a slash where it can, and one too long for three is cut short.
std::string MessageBoxText(std::string_view text);

/// Whether the environment names a display that a box could be shown on.
bool HasDisplay();

/// Shows the text in a box over `parent`, or on its own, and waits until the player has closed it.
/// A signal to terminate closes it at once and then does what it always does. False when no box
/// could be shown, or a terminate closed it; after a terminate no box opens.
bool ShowMessageBox(MessageKind kind, const char* title, std::string_view text,
                    SDL_Window* parent = nullptr);

}  // namespace vorl
