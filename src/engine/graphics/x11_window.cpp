#include "engine/graphics/x11_window.h"

// Apart from the rest, since Xlib's macros (None, Status, Bool) would clash with the engine's names.
#include <SDL_syswm.h>

namespace engine::x11 {
namespace {

std::optional<SDL_SysWMinfo> Describe(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    return info;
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
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) return std::nullopt;
    const XEvent& report = event.syswm.msg->msg.x11.event;
    if (report.type != ConfigureNotify) return std::nullopt;
    const std::optional<SDL_SysWMinfo> info = Describe(window);
    if (!info || report.xconfigure.window != info->info.x11.window) return std::nullopt;
    return glm::ivec2(report.xconfigure.width, report.xconfigure.height);
}

}  // namespace engine::x11
