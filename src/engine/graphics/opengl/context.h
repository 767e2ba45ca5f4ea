#pragma once

#include <string>
#include <vector>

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

    /// The graphics drivers keep what they make once for the whole process, and free it with the process; but the
    /// display's close unloads them first, and the leak checker, which finds pointers only in what is still loaded,
    /// would count all that as lost. Under the address sanitizer, what the display loads stays to the process's end,
    /// as the libraries that the program was linked with do.
    struct KeepLoaded {
        KeepLoaded();
        void KeepWhatCameSince() const;

        std::vector<std::string> before;
    };

    /// The software drivers keep a context's textures in the process's own memory, which the C library would keep.
    struct GiveBackMemory {
        ~GiveBackMemory();
    };

    GiveBackMemory givesBackMemory;  ///< First, so that it goes last.
    KeepLoaded loaded;
    VideoDriver driver;
    CHandle<SDL_Window, SDL_DestroyWindow> window;
    CHandle<void, SDL_GL_DeleteContext> context;
};

}  // namespace engine::opengl
