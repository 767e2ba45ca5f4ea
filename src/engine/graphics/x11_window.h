#pragma once

#include <optional>

#include <SDL.h>
#include <glm/vec2.hpp>

/// What the X server says of a window. SDL's own idea of its size can be wrong there: without a window manager, a
/// full screen that was asked for is taken as granted, although the window keeps the size it had.
namespace engine::x11 {

bool IsOnX11(SDL_Window* window);
/// The size the window has now, in pixels. None when it is not on X11.
std::optional<glm::ivec2> WindowSize(SDL_Window* window);
/// The new size, when the event is the server's report that the window changed.
std::optional<glm::ivec2> ReportedSize(SDL_Window* window, const SDL_Event& event);
/// Whether a window manager looks after the window's screen. Without one nobody acts on a request for a full screen.
bool HasWindowManager(SDL_Window* window);
/// Where the window's top left corner is on the screen, in pixels. None when it is not on X11.
std::optional<glm::ivec2> WindowCorner(SDL_Window* window);
/// Moves and sizes the window at once and puts it above the others, as a window manager would for a full screen.
void Place(SDL_Window* window, glm::ivec2 corner, glm::ivec2 size);

}  // namespace engine::x11
