/*
 * Translates SDL events into the engine's device events and keeps the system cursor in step with
 * the game. Pump drains SDL's queue and pushes the results to InputState, where they wait for its
 * next BeginFrame. Then it applies a changed cursor and moves the real mouse to a pointer steered
 * by the gamepad. The translators rely on shownCursor, the cursor state last handed to SDL, to
 * tell whether the mouse is locked.
 */
#include "engine/input/sdl/sdl_input.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/graphics/sprite.h"
#include "engine/input/input_state.h"
#include "engine/input/sdl/sdl_names.h"

namespace engine {
namespace {

constexpr std::uint32_t WARP_ECHO_MILLISECONDS = 150;
constexpr float LARGEST_CURSOR = 128;  ///< Pixels; some systems cut off a larger one.

void Push(device::Event event) {
    InputState::Get().Push(std::move(event));
}

SDL_Cursor* MakeCursor(const Sprite& sprite, Vec2 hotSpot) {
    // Window pixels per frame pixel, so that the cursor grows with the picture.
    const float scale = Letterbox(Screen::WindowSize()).Width() / Screen::WIDTH;
    const Vec2 natural = sprite.PixelSize();
    // The longer side is capped at 128: a 64 by 32 sprite at scale 3 is held to a factor of 2 and
    // becomes 128 by 64. The lower bound of 1 prevents an empty bitmap.
    const glm::ivec2 size(glm::max(natural * std::min(scale, LARGEST_CURSOR / std::max(natural.x, natural.y)), 1.f));
    const glm::ivec2 source(natural);
    Bitmap topRowFirst = PaintBitmap(source.x, source.y, [&](int x, int y) {
        // Sprites are sampled with y up, bitmaps filled from the top, so row 0 of a sprite 32 high
        // reads at 31.5 / 32. The added 0.5 hits the centre of a pixel.
        return ToColor(sprite.PixelAt((Vec2(x, source.y - 1 - y) + 0.5f) / natural));
    });
    topRowFirst = topRowFirst.Resized(size.x, size.y);

    // The surface borrows the bitmap's memory without copying it, so topRowFirst must outlive it
    // and must not be resized from here on.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(topRowFirst.Data().data(), size.x, size.y, 32,
                                           size.x * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    // The hot spot is a fraction with y up, hence the flip: (0, 1) is the top left pixel. Using
    // size - 1 keeps it inside the image.
    const glm::ivec2 hot(Vec2(size - 1) * glm::clamp(Vec2{hotSpot.x, 1 - hotSpot.y}, 0.f, 1.f));
    return SDL_CreateColorCursor(surface.get(), hot.x, hot.y);
}

}  // namespace

SdlInput::SdlInput(SDL_Window* target) : window(target), madeCursor(nullptr, SDL_FreeCursor) {
    // Otherwise SDL would also report touches as mouse events, and a finger would act twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Lets the click that focuses the window reach the game as well.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

SdlInput::~SdlInput() {
    // The controllers must be closed while the subsystem still runs; left to the members' own
    // destruction, they would close after it had quit.
    pads.clear();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::Pump() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: Application::Quit(); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: Push(device::KeyChanged{KeyFromSdl(event.key.keysym), event.type == SDL_KEYDOWN}); break;
            case SDL_TEXTINPUT: Push(device::TextTyped{event.text.text}); break;
            case SDL_MOUSEMOTION:
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEWHEEL: TranslateMouse(event); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: TranslateFinger(event); break;
            default: TranslatePad(event); break;
        }
    }
    // Cursor calls are made only when something changed, and after the events, so those were
    // translated under the old lock state.
    if (SystemCursor::Current() != shownCursor) ShowCursor(SystemCursor::Current());
    FollowPadPointer();
}

void SdlInput::TranslateMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEWHEEL) {
        Push(device::WheelTurned{{event.wheel.preciseX, event.wheel.preciseY}});
    } else if (event.type != SDL_MOUSEMOTION) {
        const auto button = PointerButtonFromSdl(event.button.button);
        // The position goes first so that the click lands where it was made, even if the motion
        // leading there was ignored after a warp.
        if (!shownCursor.locked) Push(device::MouseMoved{Screen::WindowToFrame(Vec2(event.button.x, event.button.y))});
        if (button) Push(device::MouseButtonChanged{*button, event.type == SDL_MOUSEBUTTONDOWN});
    } else if (shownCursor.locked) {
        // A locked mouse has no useful position, only movement. SDL counts y downwards, so it is
        // negated.
        Push(device::MouseNudged{Vec2(event.motion.xrel, -event.motion.yrel)});
    } else if (event.motion.timestamp >= ignoreMotionUntil) {
        Push(device::MouseMoved{Screen::WindowToFrame(Vec2(event.motion.x, event.motion.y))});
    }
}

void SdlInput::TranslateFinger(const SDL_Event& event) {
    using Phase = device::FingerChanged::Phase;
    const SDL_TouchFingerEvent& touch = event.tfinger;
    const bool isTouchpad = SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT;
    // A touchpad reports places on the pad, not on the screen, so its fingers must not move the
    // pointer.
    if (isTouchpad) return;
    const Phase phase = event.type == SDL_FINGERDOWN ? Phase::Down
                        : event.type == SDL_FINGERUP ? Phase::Up
                                                     : Phase::Moved;
    // SDL spreads a touch over the size it believes the window has, which is not always the size it has.
    glm::ivec2 believed;
    SDL_GetWindowSize(Screen::Get().SdlWindow(), &believed.x, &believed.y);
    Push(device::FingerChanged{touch.fingerId, phase, Screen::WindowToFrame(Vec2{touch.x, touch.y} * Vec2(believed))});
}

void SdlInput::TranslatePad(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
                // When a pad is added, SDL gives a device index, but its later removal carries the
                // instance id, so that id is the key in pads.
                const int id = SDL_JoystickGetDeviceInstanceID(event.cdevice.which);
                if (pads.try_emplace(id, pad, SDL_GameControllerClose).second) Push(device::PadAdded{});
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // Erasing closes the controller, and a pad that was never opened is not reported.
            if (pads.erase(event.cdevice.which) > 0) Push(device::PadRemoved{});
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const auto button = PadButtonFromSdl(event.cbutton.button)) {
                Push(device::PadButtonChanged{*button, event.cbutton.state == SDL_PRESSED});
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (const auto axis = PadAxisFromSdl(event.caxis.axis)) {
                // The range is lopsided: -32768 / 32767 falls just below -1 and is clamped.
                const float value = std::max(static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX, -1.f);
                const bool pointsDown = axis == PadAxis::LeftY || axis == PadAxis::RightY;
                Push(device::PadAxisMoved{*axis, pointsDown ? -value : value});
            }
            break;
        default: break;
    }
}

void SdlInput::ShowCursor(const SystemCursor& wanted) {
    if (wanted.sprite != shownCursor.sprite || wanted.hotSpot != shownCursor.hotSpot) {
        // The new cursor is made before the old one is freed. If there is no sprite or SDL fails
        // to make a cursor, the system's default is shown.
        madeCursor.reset(wanted.sprite ? MakeCursor(*wanted.sprite, wanted.hotSpot) : nullptr);
        SDL_SetCursor(madeCursor ? madeCursor.get() : SDL_GetDefaultCursor());
    }
    SDL_SetRelativeMouseMode(wanted.locked ? SDL_TRUE : SDL_FALSE);
    SDL_ShowCursor(wanted.visible ? SDL_ENABLE : SDL_DISABLE);
    shownCursor = wanted;
}

void SdlInput::FollowPadPointer() {
    const InputFrame& input = InputState::Get().Frame();
    // Warps only when the gamepad moved the pointer, so a mouse in use is never pulled about.
    if (input.device != PointerDevice::Gamepad || input.pointerDelta == Vec2{0, 0} || shownCursor.locked) return;
    const glm::ivec2 point(Screen::FrameToWindow(input.pointer));
    SDL_WarpMouseInWindow(window, point.x, point.y);
    // The warp comes back as mouse motion, which would hand the pointer to the mouse. After a warp
    // at tick 1000, motion stamped before 1150 is dropped, while clicks still get through.
    ignoreMotionUntil = SDL_GetTicks() + WARP_ECHO_MILLISECONDS;
}

}  // namespace engine
