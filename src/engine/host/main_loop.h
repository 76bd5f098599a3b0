#pragma once

namespace vorl {

class Engine;
class Window;

/// Feeds the window's input to the game and shows its frames, until the window is closed.
///
/// The left mouse button is a finger, Escape the back key, the arrow keys and WASD are swipes and
/// Space is a double tap. While the window is minimised the game is in the background and sleeps.
void RunMainLoop(Engine& engine, Window& window);

}  // namespace vorl
