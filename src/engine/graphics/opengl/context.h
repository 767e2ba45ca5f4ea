#pragma once

#include <string>

#include <SDL.h>

#include "engine/base/c_handle.h"

namespace engine::opengl {

/// An SDL window and its OpenGL context, which is current from the start.
class Context {
public:
    enum class Kind { OnDisplay, Offscreen };

    /// Throws `StartupError` when there is no display or no OpenGL.
    Context(Kind kind, const std::string& title);

    SDL_Window* SdlWindow() const { return window.get(); }
    void MakeCurrent() const { SDL_GL_MakeCurrent(window.get(), context.get()); }

private:
    struct VideoDriver {
        explicit VideoDriver(Kind kind);
        ~VideoDriver() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    /// The software drivers keep a context's textures in the process's own memory, which the C library would keep.
    struct GiveBackMemory {
        ~GiveBackMemory();
    };

    GiveBackMemory givesBackMemory;  ///< First, so that it goes last.
    VideoDriver driver;
    CHandle<SDL_Window, SDL_DestroyWindow> window;
    CHandle<void, SDL_GL_DeleteContext> context;
};

}  // namespace engine::opengl
