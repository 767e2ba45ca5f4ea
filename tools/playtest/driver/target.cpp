/*
 * Turns names, objects and points into a description and a finder, a function that looks for the
 * place afresh at each call. Find runs it and drops points outside the screen's frame, whichever
 * way the target was made. Names go through the scene's tree first and through the visible texts
 * only when no object fits.
 */
#include "driver/target.h"

#include "engine/base/format.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/scene/world.h"
#include "engine/text/text_layout.h"

namespace playtest {
namespace {

using namespace engine;

// Compares from the last name upwards, parent by parent. Sheet/Ok fits an Ok under a Sheet at any
// depth, while a leading slash, as in /Sheet/Ok, asks that Sheet be a root.
bool IsCalled(const GameObject& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return object.Name() == path;
    if (object.Name() != path.substr(slash + 1)) return false;
    return object.Parent() ? IsCalled(*object.Parent(), path.substr(0, slash)) : slash == 0;
}

void CollectNamed(const std::vector<GameObject*>& siblings, std::string_view path, std::vector<Pressable>& found) {
    for (GameObject* object : siblings) {
        // An inactive object hides its whole subtree from the search.
        if (!object->IsActive()) continue;
        if (const auto place = IsCalled(*object, path) ? FindOnScreen(*object) : std::nullopt)
            found.push_back({object, place->Center()});
        CollectNamed(object->Children(), path, found);
    }
}

/// A caption's press lands on its button, a station's perhaps on its lid.
bool WouldBeReached(const Pressable& candidate) {
    const GameObject* reached = FindPressTarget(candidate.point);
    return reached && (reached->IsWithin(*candidate.object) || candidate.object->IsWithin(*reached));
}

std::optional<Vec2> FindByName(const std::string& name) {
    std::vector<Pressable> candidates;
    CollectNamed(World::Get().Roots(), name, candidates);
    if (candidates.empty()) {
        // A name as the game writes it: the shown text reads without its soft hyphens.
        const std::string asRead = WithoutSoftHyphens(name);
        for (const VisibleText& label : ListTexts()) {
            if (label.text == asRead) candidates.push_back({label.object, label.place.Center()});
        }
    }
    if (candidates.empty()) return std::nullopt;
    // A lone candidate is taken without asking whether a press would reach it. If none of several
    // would be reached, the first one found still gives a point.
    const auto best = candidates.size() == 1 ? candidates.begin() : std::ranges::find_if(candidates, WouldBeReached);
    return best == candidates.end() ? candidates.front().point : best->point;
}

std::optional<Vec2> FindObject(Ref<GameObject> object) {
    // The reference is tested at each look, so a target whose object is gone counts as absent.
    const std::optional<Rect> place = object ? FindOnScreen(*object) : std::nullopt;
    return place ? std::optional(place->Center()) : std::nullopt;
}

}  // namespace

Target::Target(std::string name) : Target(Format("\"{0}\"", name), std::bind_front(FindByName, name)) {}

Target::Target(GameObject& object) : Target(object.Path(), std::bind_front(FindObject, Ref(object))) {}

Target Target::Pixel(float x, float y) {
    return OnScreen({x, Screen::HEIGHT - y});
}

Target Target::OnScreen(Vec2 point) {
    // The description flips y back, so messages count from the top as scripts do.
    return {Format("the point {0},{1}", point.x, Screen::HEIGHT - point.y), [point] { return point; }};
}

Target Target::InWorld(Vec2 point) {
    return {Format("the world point {0}", point), [point]() -> std::optional<Vec2> {
                // The camera is asked at each look, so the point follows its movement; without a
                // main camera there is none.
                const Camera* camera = Camera::Main();
                return camera ? std::optional(camera->WorldToScreen(point)) : std::nullopt;
            }};
}

std::optional<Vec2> Target::Find() const {
    const std::optional<Vec2> point = finder();
    return point && Screen::FRAME.Contains(*point) ? point : std::nullopt;
}

}  // namespace playtest
