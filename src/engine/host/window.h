#pragma once

#include <string>

#include "engine/host/painter.h"
#include "engine/resources/sprite.h"

namespace vorl {

struct WindowOptions {
    std::string title;
    /// It also fixes the picture's aspect.
    Vec2 size{480, 854};
    bool fullscreen = false;
};

/// The game's window. Whatever its shape, the picture keeps its aspect between black bars.
class Window {
public:
    /// Throws, with a line fit for the player, when there is no display.
    explicit Window(const WindowOptions& options);

    void setIcon(const Sprite& icon);

    /// Where the picture lies, in real pixels from the window's top left corner.
    Rect picture() const;
    /// In the units of mouse events, which on a dense display are larger than pixels.
    Vec2 size() const;
    /// From those units to the picture's pixels, counted from its lower left corner.
    Vec2 ToPicture(Vec2 point) const;
    /// 0 when the display does not tell.
    int refreshRate() const;

    /// Without a graphics card, shows nothing new while the picture stays the same.
    void Show(const DrawList& list);
    /// The two halves of `Show`. `Paint` is false when it painted nothing, for the picture was the
    /// same, and then there is nothing to present.
    bool Paint(const DrawList& list);
    void Present();
    /// Waits until the player has read it, or the game is told to terminate.
    void ShowWarning(const std::string& text);
    void ForgetTextures() { painter_.ForgetTextures(); }
    /// The next picture is shown even if it is the last one again.
    void Uncovered() { painter_.ForgetPicture(); }

private:
    /// Keeps SDL's video side running.
    struct Video {
        Video();
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    Vec2 pixelSize() const;

    Video video_;
    float aspect_;
    SdlPtr<SDL_Window> window_;
    Painter painter_;
};

}  // namespace vorl
