#pragma once

#include <functional>
#include <optional>
#include <string>

#include "driver/screen_survey.h"
#include "engine/scene/component.h"

namespace playtest {

/// Something to point at. It is looked for again in every frame of the way there, so it may be moving.
class Target {
public:
    /// An object's name or "/" path, else the text of a visible label. Of several, the first that a press would reach.
    Target(std::string name);
    Target(const char* name) : Target(std::string(name)) {}
    Target(GameObject& object);
    Target(const engine::Component& component) : Target(component.Object()) {}

    /// Counted from the top left, like the pixels of a screenshot.
    static Target Pixel(float x, float y);
    /// y up, as the engine counts.
    static Target OnScreen(Vec2 point);
    /// Through the main camera.
    static Target InWorld(Vec2 point);
    static Target InWorld(engine::Vec3 point) { return InWorld(Vec2(point)); }

    /// None when it is absent or off the screen.
    std::optional<Vec2> Find() const;
    const std::string& Description() const { return description; }

private:
    using Finder = std::function<std::optional<Vec2>()>;

    Target(std::string description, Finder finder) : description(std::move(description)), finder(std::move(finder)) {}

    std::string description;
    Finder finder;
};

}  // namespace playtest
