#include "platform/sdl/window.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/video.h"

namespace tarrowyn::platform {
namespace {

constexpr const char* kTitle = "Casino Tarrowyn";
// The desktop entry's name, by which a desktop gives all eleven programs its icon.
constexpr const char* kWindowClass = "casino-tarrowyn";
constexpr int kTitleBarHeight = 40;

bool IsSet(const char* variable) {
    const char* const value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// Left to itself, SDL settles for a driver that shows nothing when there is no desktop.
bool ChooseVideoDriver() {
    if (IsSet("SDL_VIDEODRIVER")) return true;
    std::string drivers = IsSet("DISPLAY") ? "x11," : "";
    if (IsSet("WAYLAND_DISPLAY")) drivers += "wayland,";
    if (drivers.empty()) {
        SDL_SetError("there is no desktop (neither DISPLAY nor WAYLAND_DISPLAY is set)");
        return false;
    }
    drivers.pop_back();
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    return true;
}

bool StartVideo() {
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", kWindowClass, 0);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", kWindowClass, 0);
    SDL_SetHint(SDL_HINT_APP_NAME, kTitle);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (!ChooseVideoDriver() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;

    // X11 takes plain pixels, which saves loading OpenGL. Under Wayland SDL cannot do without it.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    return true;
}

// The largest whole multiple of the table screen that fits the desktop.
Placement FirstPlacement() {
    SDL_Rect desktop{};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int multiple = std::max(1, std::min(desktop.w / kTableScreen.width,
                                              (desktop.h - kTitleBarHeight) / kTableScreen.height));
    return {.area = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kTableScreen.width * multiple,
                     kTableScreen.height * multiple}};
}

}  // namespace

std::unique_ptr<Window> Window::Open() {
    // First, as it may change the environment, which is unsafe once SDL has threads.
    const std::optional<Placement> inherited = InheritedPlacement();
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && !StartVideo()) return nullptr;
    // Input that was meant for an earlier window is stale.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_QUIT, SDL_MOUSEWHEEL);

    // A desktop puts the corner of its frame where a new window asks to be.
    const Placement placement = inherited ? *inherited : FirstPlacement();
    const auto [area, frame, maximised] = placement;
    SDL_Window* const window = SDL_CreateWindow(
        kTitle, area.x - frame.x, area.y - frame.y, area.w, area.h,
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (maximised ? SDL_WINDOW_MAXIMIZED : 0));
    if (window == nullptr || SDL_GetWindowSurface(window) == nullptr) return nullptr;
    SDL_SetWindowMinimumSize(window, kTableScreen.width, kTableScreen.height);
    SDL_ShowCursor(SDL_DISABLE);
    return std::unique_ptr<Window>(new Window(window, placement));
}

void Window::Hide() {
    if (std::exchange(hidden_, true)) return;
    HandOn(CurrentPlacement());
    SDL_HideWindow(window_);
}

Placement Window::CurrentPlacement() const {
    Placement now{.maximised = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0};
    SDL_Rect& area = now.area;
    SDL_GetWindowPosition(window_, &area.x, &area.y);
    SDL_GetWindowSize(window_, &area.w, &area.h);
    SDL_GetWindowBordersSize(window_, &now.frame.y, &now.frame.x, nullptr, nullptr);
    if (now.maximised) {
        // SDL does not tell what it would be restored to: its opening size, on this monitor.
        const SDL_Rect& old = opening_.area;
        area = {area.x + (area.w - old.w) / 2, area.y + (area.h - old.h) / 2, old.w, old.h};
    }
    return now;
}

void Window::Present() {
    ComposeFrame(next_);
    std::swap(shown_, next_);
    SDL_Surface* const surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) return;
    if (shown_.size != next_.size || Size{surface->w, surface->h} != surfaceSize_) return Repaint();

    std::vector<SDL_Rect> drawn;
    for (const RECT& area : Differences(next_, shown_)) drawn.push_back(Draw(area, *surface));
    if (drawn.empty()) return;
    SDL_UpdateWindowSurfaceRects(window_, drawn.data(), static_cast<int>(drawn.size()));
}

void Window::Repaint() {
    SDL_Surface* const surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr || shown_.pixels.empty()) return;
    surfaceSize_ = {surface->w, surface->h};
    scaler_ = Scaler(shown_.size, PictureArea(surfaceSize_).Extent());
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    Draw(RectAt({}, shown_.size), *surface);
    SDL_UpdateWindowSurface(window_);
}

SDL_Rect Window::Draw(RECT area, SDL_Surface& surface) {
    constexpr int kRgbBytes = sizeof(Rgb);
    const bool direct = surface.format->format == SDL_PIXELFORMAT_XRGB8888;
    const int pitch = direct ? surface.pitch / kRgbBytes : surface.w;
    if (!direct) canvas_.resize(pitch * surface.h);
    const std::span<Rgb> pixels(direct ? static_cast<Rgb*>(surface.pixels) : canvas_.data(),
                                pitch * surface.h);

    const Point origin = PictureArea(surfaceSize_).TopLeft();
    const RECT drawn =
        scaler_.Draw(shown_, area, pixels.subspan(origin.y * pitch + origin.x), pitch)
            .MovedBy(origin);
    if (!direct) {
        auto* const row = static_cast<Uint8*>(surface.pixels) + drawn.top * surface.pitch;
        SDL_ConvertPixels(drawn.Width(), drawn.Height(), SDL_PIXELFORMAT_XRGB8888,
                          pixels.data() + drawn.top * pitch + drawn.left, pitch * kRgbBytes,
                          surface.format->format, row + drawn.left * surface.format->BytesPerPixel,
                          surface.pitch);
    }
    return {drawn.left, drawn.top, drawn.Width(), drawn.Height()};
}

host::PointerMoved Window::Locate(Point inWindow) const {
    // In the desktop's units, of which each is several of the surface's pixels on a HiDPI display.
    Size size;
    SDL_GetWindowSize(window_, &size.width, &size.height);
    const RECT picture = PictureArea(size);
    return {inWindow - picture.TopLeft(), picture.Extent()};
}

std::optional<host::PointerMoved> Window::LocatePointer() const {
    if (SDL_GetMouseFocus() != window_) return std::nullopt;
    Point position;
    SDL_GetMouseState(&position.x, &position.y);
    return Locate(position);
}

}  // namespace tarrowyn::platform
