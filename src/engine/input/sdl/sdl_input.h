#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/input/system_cursor.h"

struct SDL_Cursor;
struct SDL_Window;
struct _SDL_GameController;
union SDL_Event;

namespace engine {

/// The real mouse, touch screen, keyboard and gamepads, and the real cursor. The window must outlive it.
class SdlInput {
public:
    explicit SdlInput(SDL_Window* target);
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;
    ~SdlInput();

    /// Before each frame: queues what the devices have reported, and brings the cursor up to date. Closing the window
    /// quits.
    void Pump();

private:
    void TranslateMouse(const SDL_Event& event);
    static void TranslateFinger(const SDL_Event& event);
    void TranslatePad(const SDL_Event& event);
    void ShowCursor(const SystemCursor& wanted);
    void FollowPadPointer();

    SDL_Window* window;
    std::map<int, std::unique_ptr<_SDL_GameController, void (*)(_SDL_GameController*)>> pads;
    std::unique_ptr<SDL_Cursor, void (*)(SDL_Cursor*)> madeCursor;
    SystemCursor shownCursor;
    std::uint32_t ignoreMotionUntil = 0;  ///< Moving the cursor comes back as mouse motion, which is not the player's.
};

}  // namespace engine
