/*
 * Talks to the X server directly, over the connection that SDL already holds, to see and disturb
 * the window from outside the engine. Each function starts from X11Info, which throws when the
 * window belongs to another video system. The display stays SDL's and must not be closed here.
 */
#include "driver/window_pixels.h"

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <thread>

// Apart from the rest, since Xlib's macros (None, Status, Bool) would clash with the engine's names.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>

namespace playtest {

namespace {

SDL_SysWMinfo X11Info(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads the version from the struct to know its layout, so it has to be filled in before
    // the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        throw std::runtime_error("The window is not on X11");
    return info;
}

}  // namespace

unsigned long X11WindowOf(SDL_Window* window) {
    return X11Info(window).info.x11.window;
}

engine::Bitmap ReadWindowPixels(SDL_Window* window, int step) {
    const SDL_SysWMinfo info = X11Info(window);
    Display* display = info.info.x11.display;
    XWindowAttributes attributes;
    // Waits until the server has handled what was sent so far, so the image includes it. False
    // leaves waiting events in the queue for SDL.
    XSync(display, False);
    XGetWindowAttributes(display, info.info.x11.window, &attributes);
    XImage* image =
        XGetImage(display, info.info.x11.window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) throw std::runtime_error("The window's pixels cannot be read");
    // Rounded up, so a last partial step still gives a pixel: 10 wide at step 4 gives 3, from
    // columns 0, 4 and 8. The step must be at least 1.
    const int width = (attributes.width + step - 1) / step, height = (attributes.height + step - 1) / step;
    // Read straight from the image where its pixels are the usual 32 bits; through Xlib otherwise.
    const bool isPlain = image->bits_per_pixel == 32 && image->byte_order == LSBFirst && image->red_mask == 0xff0000 &&
                         image->green_mask == 0xff00 && image->blue_mask == 0xff;
    engine::Bitmap pixels(width, height);
    for (int y = 0; y < height; ++y) {
        // Rows may be padded, so they are found by bytes_per_line rather than by width.
        const auto* row = reinterpret_cast<const std::uint32_t*>(image->data + y * step * image->bytes_per_line);
        for (int x = 0; x < width; ++x) {
            const unsigned long value = isPlain ? row[x * step] : XGetPixel(image, x * step, y * step);
            // X counts rows from the top and the bitmap from the bottom.
            pixels.At(x, height - 1 - y) = {static_cast<std::uint8_t>(value >> 16 & 255),
                                            static_cast<std::uint8_t>(value >> 8 & 255),
                                            static_cast<std::uint8_t>(value & 255), 255};
        }
    }
    XDestroyImage(image);
    return pixels;
}

void CoverWindowAMoment(SDL_Window* window, engine::Pixel color) {
    const SDL_SysWMinfo info = X11Info(window);
    Display* display = info.info.x11.display;
    XWindowAttributes attributes;
    XGetWindowAttributes(display, info.info.x11.window, &attributes);
    int x = 0, y = 0;
    ::Window child;
    // The cover is a child of the root window, so it needs the window's corner in root
    // coordinates.
    XTranslateCoordinates(display, info.info.x11.window, attributes.root, 0, 0, &x, &y, &child);
    const unsigned long pixel = static_cast<unsigned long>(color.r) << 16 | color.g << 8 | color.b;
    XSetWindowAttributes cover{};
    // Keeps the window manager from moving or framing the cover, which must lie exactly over the
    // window.
    cover.override_redirect = True;
    cover.background_pixel = pixel;
    const ::Window other =
        XCreateWindow(display, attributes.root, x, y, attributes.width, attributes.height, 0, CopyFromParent,
                      InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &cover);
    XMapRaised(display, other);
    // The cover has to be mapped before the pause starts, and the second sync has it gone before
    // the function returns.
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    XDestroyWindow(display, other);
    XSync(display, False);
}

}  // namespace playtest
