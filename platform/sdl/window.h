// The game's window, which shows either screen as the largest 4:3 picture that fits.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "platform/frame.h"
#include "platform/host.h"
#include "platform/sdl/placement.h"
#include "platform/sdl/scaler.h"

namespace tarrowyn::platform {

class Window {
public:
    // Where the last window of this visit was. Null when no window can be had, and then
    // SDL_GetError says why.
    static std::unique_ptr<Window> Open();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // For good; the next window takes its place.
    void Hide();
    bool IsHidden() const { return hidden_; }
    // Only long after Hide, and not at all at exit. Under X11, SDL wakes itself by messages to the
    // window over a second connection, and one that finds it gone ends the program with an error.
    void Destroy() { SDL_DestroyWindow(window_); }

    // Shows the screen as it is now, by drawing what has changed.
    void Present();
    // Draws all of the last frame again, in a window that was uncovered or resized.
    void Repaint();

    // Where on the picture a point of the window lies.
    host::PointerMoved Locate(Point inWindow) const;
    // Where the desktop's pointer is, if it is over the window.
    std::optional<host::PointerMoved> LocatePointer() const;

private:
    Window(SDL_Window* window, const Placement& opening) : window_(window), opening_(opening) {}

    Placement CurrentPlacement() const;

    // Draws an area of the frame shown, and returns the area of the surface that it took.
    SDL_Rect Draw(RECT area, SDL_Surface& surface);

    SDL_Window* window_;
    Placement opening_;
    bool hidden_ = false;
    Frame shown_;
    Frame next_;
    Size surfaceSize_;
    Scaler scaler_;
    // Stands in for a surface that does not hold its pixels as Rgb.
    std::vector<Rgb> canvas_;
};

}  // namespace tarrowyn::platform
