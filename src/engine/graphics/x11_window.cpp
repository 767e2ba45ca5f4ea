/*
 * Asks Xlib about a window through the display and window handles that SDL gives, and moves the
 * window without going through SDL. The public functions start from Describe, whose empty result
 * for a window on another video system becomes a neutral answer: false, an empty optional, true
 * from HasWindowManager, or no action in Place. No state is kept between calls, so each answer is
 * as fresh as the call.
 */
#include "engine/graphics/x11_window.h"

// Apart from the rest, since Xlib's macros (None, Status, Bool) would clash with the engine's names.
#include <string>

#include <SDL_syswm.h>
#include <X11/Xatom.h>

namespace engine::x11 {
namespace {

std::optional<SDL_SysWMinfo> Describe(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads the version to learn which layout of the structure the caller was built with, so
    // it must be set before the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    return info;
}

/// A window manager that follows the conventions owns the selection WM_S<screen>, or names its own window on the root.
bool IsLookedAfter(Display* display, int screen) {
    const std::string selection = "WM_S" + std::to_string(screen);
    // Screen 0, for example, gives WM_S0. An owner of zero is X's None: nobody holds the
    // selection.
    if (XGetSelectionOwner(display, XInternAtom(display, selection.c_str(), False)) != 0) return true;
    // True looks the name up without creating it, so zero means that no client has set the
    // property.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == 0) return false;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* value = nullptr;
    // A property that is absent or of another type still gives Success, but with no items, hence
    // the test of the count.
    const bool named = XGetWindowProperty(display, RootWindow(display, screen), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &count, &left, &value) == Success &&
                       count == 1;
    if (value) XFree(value);
    return named;
}

}  // namespace

bool IsOnX11(SDL_Window* window) {
    return Describe(window).has_value();
}

std::optional<glm::ivec2> WindowSize(SDL_Window* window) {
    const std::optional<SDL_SysWMinfo> info = Describe(window);
    XWindowAttributes attributes;
    if (!info || !XGetWindowAttributes(info->info.x11.display, info->info.x11.window, &attributes)) return std::nullopt;
    return glm::ivec2(attributes.width, attributes.height);
}

std::optional<glm::ivec2> ReportedSize(SDL_Window* window, const SDL_Event& event) {
    // The event is a union, so its type must be tested before the message pointer is followed.
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) return std::nullopt;
    const XEvent& report = event.syswm.msg->msg.x11.event;
    if (report.type != ConfigureNotify) return std::nullopt;
    const std::optional<SDL_SysWMinfo> info = Describe(window);
    if (!info || report.xconfigure.window != info->info.x11.window) return std::nullopt;
    return glm::ivec2(report.xconfigure.width, report.xconfigure.height);
}

bool HasWindowManager(SDL_Window* window) {
    const std::optional<SDL_SysWMinfo> info = Describe(window);
    XWindowAttributes attributes;
    // When the question can't be put, a manager is assumed, so that Window::SetFullScreen doesn't
    // cover the display by itself.
    if (!info || !XGetWindowAttributes(info->info.x11.display, info->info.x11.window, &attributes)) return true;
    return IsLookedAfter(info->info.x11.display, XScreenNumberOfScreen(attributes.screen));
}

std::optional<glm::ivec2> WindowCorner(SDL_Window* window) {
    const std::optional<SDL_SysWMinfo> info = Describe(window);
    if (!info) return std::nullopt;
    Display* display = info->info.x11.display;
    XWindowAttributes attributes;
    ::Window child = 0;
    glm::ivec2 corner;
    // The attributes' own position is relative to the parent, which may be a manager's frame.
    // Translating the window's point 0, 0 to the root gives the place on the screen.
    if (!XGetWindowAttributes(display, info->info.x11.window, &attributes) ||
        !XTranslateCoordinates(display, info->info.x11.window, attributes.root, 0, 0, &corner.x, &corner.y, &child)) {
        return std::nullopt;
    }
    return corner;
}

void Place(SDL_Window* window, glm::ivec2 corner, glm::ivec2 size) {
    const std::optional<SDL_SysWMinfo> info = Describe(window);
    if (!info) return;
    Display* display = info->info.x11.display;
    XMoveResizeWindow(display, info->info.x11.window, corner.x, corner.y, static_cast<unsigned>(size.x),
                      static_cast<unsigned>(size.y));
    XRaiseWindow(display, info->info.x11.window);
    // Waits until the server has handled both requests, so that a size asked for next is the new
    // one. False keeps the events already queued.
    XSync(display, False);
}

}  // namespace engine::x11
