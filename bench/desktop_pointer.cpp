/*
 * Opens an X display once and returns a function that warps its pointer, so that a move costs no
 * new connection.
 */
#include "bench/desktop_pointer.h"

#include <X11/Xlib.h>

#include <memory>
#include <stdexcept>

namespace tarrowyn::bench {

std::function<void(Point)> PointerOf(const std::string& display) {
    Display* const opened = XOpenDisplay(display.c_str());
    if (opened == nullptr) throw std::runtime_error("cannot open the display " + display);
    // std::function must be copyable, so the copies share the connection, and the last one to go
    // closes it.
    return [server = std::shared_ptr<Display>(opened, XCloseDisplay)](Point to) {
        XWarpPointer(server.get(), None, DefaultRootWindow(server.get()), 0, 0, 0, 0, to.x, to.y);
        // Xlib buffers requests; without the flush the move could wait there while its delay is
        // being timed.
        XFlush(server.get());
    };
}

}  // namespace tarrowyn::bench
