#include "engine/host/window.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include <SDL2/SDL.h>

#include "engine/host/machine.h"
#include "engine/host/message_box.h"
#include "engine/host/painter.h"
#include "engine/host/screen_size.h"
#include "engine/render/screenshot.h"

namespace vorl {
namespace {

constexpr int kLeastSide = 90;
/// Not the game window's own title, which tests look for.
constexpr const char* kWarningTitle = "Vorl: your progress";
/// Mesa's drivers that draw without a graphics card.
constexpr std::array<std::string_view, 3> kProcessorDrivers{"llvmpipe", "softpipe", "swrast"};
/// The share of a small desktop that a new window may take; the rest is for its title bar.
constexpr float kDesktopShare = 0.94f;

/// Left to itself, SDL ends up with a driver that shows nothing, and reports success.
std::string VisibleDrivers() {
    std::string drivers;
    if (std::getenv("DISPLAY")) drivers += "x11,";
    if (std::getenv("WAYLAND_DISPLAY")) drivers += "wayland,";
    return drivers + "kmsdrm";
}

/// Where a window of that size is centred, shrunk to fit a small desktop.
SDL_Rect WindowedPlace(Vec2 size) {
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        const Vec2 room = Vec2(desktop.w, desktop.h) / size;
        if (const float fit = std::min(room.x, room.y); fit < 1) size *= fit * kDesktopShare;
    }
    const glm::ivec2 sides = glm::round(size);
    return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, sides.x, sides.y};
}

SdlPtr<SDL_Window> OpenWindow(const WindowOptions& options) {
    SDL_Rect place = WindowedPlace(options.size);
    // With no window manager to grow it, a full-screen window keeps the size it was opened with,
    // though SDL draws for the whole display; so it opens over the whole display.
    if (SDL_Rect display; options.fullscreen && SDL_GetDisplayBounds(0, &display) == 0) {
        place = display;
    }
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    auto window =
        Adopt(SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.w, place.h, flags),
              "open a window");
    SDL_SetWindowMinimumSize(window.get(), kLeastSide, kLeastSide);
    return window;
}

/// An OpenGL driver that draws on the processor, where painting in memory costs a fraction as much.
bool DrawsOnTheProcessor(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    const std::string driver = OpenGlDriver(info);
    return std::ranges::any_of(kProcessorDrivers, [&](std::string_view name) {
        return driver.find(name) != std::string::npos;
    });
}

SdlPtr<SDL_Renderer> OpenRenderer(SDL_Window* window) {
    // Without a graphics card SDL would still show the painted picture through OpenGL on the
    // processor, at three times the cost; a setting in the environment still chooses.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    const bool chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    // Starting OpenGL only to find that it draws on the processor would hold up the first frame.
    if (!chosen && !MayHaveGraphicsCard()) {
        return Adopt(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE), "draw in the window");
    }
    SDL_Renderer* synchronised = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    auto renderer = Adopt(synchronised ? synchronised : SDL_CreateRenderer(window, -1, 0),
                          "draw in the window");
    // A renderer named in SDL_RENDER_DRIVER is kept, as asked.
    if (!chosen && DrawsOnTheProcessor(renderer.get())) {
        renderer.reset();
        renderer =
            Adopt(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE), "draw in the window");
    }
    return renderer;
}

}  // namespace

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, VisibleDrivers().c_str());
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        SDL_Quit();
        throw std::runtime_error("cannot open a window: there is no display");
    }
    // Otherwise an input method would take the letter keys.
    SDL_StopTextInput();
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const WindowOptions& options)
    : aspect_(options.size.x / options.size.y),
      window_(OpenWindow(options)),
      painter_(OpenRenderer(window_.get())) {}

void Window::setIcon(const Sprite& icon) {
    DrawList list;
    list.Clear(icon.size, kBlack);
    list.AddQuad(icon.texture, {}, Rect::FromCorners({0, 0}, icon.size), icon.uv, kWhite);
    SDL_SetWindowIcon(window_.get(), SurfaceOver(*Screenshot(list)).get());
}

Rect Window::picture() const {
    return Letterbox(pixelSize(), aspect_);
}

Vec2 Window::size() const {
    glm::ivec2 size{1};
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return size;
}

Vec2 Window::pixelSize() const {
    glm::ivec2 size{1};
    SDL_GetRendererOutputSize(&painter_.renderer(), &size.x, &size.y);
    return size;
}

Vec2 Window::ToPicture(Vec2 point) const {
    const Rect area = picture();
    const Vec2 inside = point * pixelSize() / size() - area.min();
    return {inside.x, area.height - inside.y};
}

int Window::refreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
    return mode.refresh_rate;
}

void Window::ShowWarning(const std::string& text) {
    ShowMessageBox(MessageKind::Warning, kWarningTitle, text, window_.get());
}

void Window::Show(const DrawList& list) {
    if (Paint(list)) Present();
}

bool Window::Paint(const DrawList& list) {
    if (!painter_.Paint(list, picture().min())) return false;
    // SDL keeps the copy into the window for the present, which then would cost what it does.
    SDL_RenderFlush(&painter_.renderer());
    return true;
}

void Window::Present() {
    SDL_RenderPresent(&painter_.renderer());
}

}  // namespace vorl
