/*
 * Brings up SDL's video driver, a window and an OpenGL context in the order in which the members
 * are declared, and takes them down in reverse. A step that fails throws with SDL's own error
 * text, and the members already built release what they hold. Under the address sanitizer, the
 * libraries that these steps load are pinned.
 */
#include "engine/graphics/opengl/context.h"

#include <algorithm>

#include <dlfcn.h>
#include <link.h>
#include <malloc.h>

#include "engine/base/startup_error.h"
#include "engine/graphics/screen.h"

namespace engine::opengl {
namespace {

constexpr float SHARE_OF_DESKTOP = 0.85f;
constexpr int MIN_WIDTH = 480;
constexpr int MIN_HEIGHT = 270;

[[noreturn]] void Fail(const std::string& what) {
    throw StartupError(what + ": " + SDL_GetError());
}

/// Left to choose, SDL falls back on its offscreen driver when it finds no display, and the game would run unseen.
const char* DisplayDrivers() {
    return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

SDL_Window* OpenOnDisplay(const std::string& title) {
    // These bounds stand when the desktop's cannot be read: the window then fits within 1088 by
    // 612.
    SDL_Rect desktop{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const glm::ivec2 size(glm::min(Letterbox(Vec2(desktop.w, desktop.h) * SHARE_OF_DESKTOP).Size(), Screen::SIZE));
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window) SDL_SetWindowMinimumSize(window, MIN_WIDTH, MIN_HEIGHT);
    return window;
}

#ifdef __SANITIZE_ADDRESS__
constexpr bool KEEPS_LOADED = true;
#else
constexpr bool KEEPS_LOADED = false;
#endif

std::vector<std::string> LoadedLibraries() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* found) {
            // The main program is listed with an empty name and passed over; returning 0 goes on
            // to the next library.
            if (*library->dlpi_name) static_cast<std::vector<std::string>*>(found)->emplace_back(library->dlpi_name);
            return 0;
        },
        &names);
    return names;
}

}  // namespace

Context::KeepLoaded::KeepLoaded() {
    if (KEEPS_LOADED) before = LoadedLibraries();
}

void Context::KeepLoaded::KeepWhatCameSince() const {
    if (!KEEPS_LOADED) return;
    for (const std::string& name : LoadedLibraries()) {
        // Held, and never given back: the library can no longer be unloaded.
        if (std::ranges::find(before, name) == before.end())
            dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

Context::GiveBackMemory::~GiveBackMemory() {
    malloc_trim(0);
}

// An offscreen context leaves a video driver that already runs as it is and shares it: SDL counts
// the starts, and each `VideoDriver` gives back one.
Context::VideoDriver::VideoDriver(Kind kind) {
    if (kind == Kind::OnDisplay) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, DisplayDrivers());  // The SDL_VIDEODRIVER variable still overrides it.
    } else if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads SDL's quit event here, so its handlers would swallow Ctrl+C.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("No display was found");
}

Context::Context(Kind kind, const std::string& title) : driver(kind) {
    // SDL reads these when it makes the window and the context, so they must be set before both.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window.reset(kind == Kind::OnDisplay
                     ? OpenOnDisplay(title)
                     : SDL_CreateWindow(title.c_str(), 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
    if (!window) Fail("The window cannot be opened");
    context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) Fail("OpenGL cannot be started");
    // This comes last, as opening the window and the context can load libraries too. `loaded` is
    // built before `driver`, so its list was taken before any of that.
    loaded.KeepWhatCameSince();
}

}  // namespace engine::opengl
