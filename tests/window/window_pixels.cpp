/*
 * Reads a window's picture back from the X server, not from the renderer, and turns it into a
 * bitmap with the bottom row first.
 */
#include "window/window_pixels.h"

#include <stdexcept>

// Apart from the rest, since Xlib's macros (None, Status, Bool) would clash with the engine's names.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>

namespace game {

engine::Bitmap ReadWindowPixels(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL fills the structure only if it first holds the version that the caller was compiled
    // with.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        throw std::runtime_error("The window is not on X11");
    Display* display = info.info.x11.display;
    XWindowAttributes attributes;
    // Waits until the server has handled the requests already sent on this connection, so that the
    // image includes them.
    XSync(display, False);
    XGetWindowAttributes(display, info.info.x11.window, &attributes);
    XImage* image =
        XGetImage(display, info.info.x11.window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) throw std::runtime_error("The window's pixels cannot be read");
    engine::Bitmap pixels(attributes.width, attributes.height);
    for (int y = 0; y < attributes.height; ++y) {
        for (int x = 0; x < attributes.width; ++x) {
            const unsigned long value = XGetPixel(image, x, y);
            // X counts rows from the top: of 180 rows, row 0 goes to 179. Red is taken from the
            // highest of three bytes, so 0xFF8000 becomes 255, 128, 0.
            pixels.At(x, attributes.height - 1 - y) = {static_cast<std::uint8_t>(value >> 16 & 255),
                                                       static_cast<std::uint8_t>(value >> 8 & 255),
                                                       static_cast<std::uint8_t>(value & 255), 255};
        }
    }
    XDestroyImage(image);
    return pixels;
}

}  // namespace game
