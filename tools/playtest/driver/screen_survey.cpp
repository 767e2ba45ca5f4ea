/*
 * Finds what a player could see and press by walking the scene's components and asking the engine
 * where they are and what a pointer would hit. FindOnScreen gives the visible part of an object,
 * whose centre goes to FindPressTarget, and ListPressables keeps the object if that press lands
 * within it. Texts take a path of their own, through the rectangle that each reports. Nothing is
 * kept between calls, so a result holds only for the moment it was taken.
 */
#include "driver/screen_survey.h"

#include <glm/common.hpp>

#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/world_pointer.h"
#include "engine/scene/search.h"
#include "engine/text/font.h"
#include "engine/text/text.h"
#include "engine/text/utf8.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"

namespace playtest {
namespace {

using namespace engine;

std::optional<Rect> PlaceOfControl(const RectTransform& rect) {
    const Canvas* canvas = rect.Object().GetComponentInParent<Canvas>();
    if (!canvas || !canvas->IsShown() || GroupState::Of(rect.Object()).alpha == 0) return std::nullopt;
    // A canvas without a view camera passes; one whose camera is switched off is not drawn.
    if (const Camera* camera = canvas->ViewCamera(); camera && !camera->IsActiveAndEnabled()) return std::nullopt;
    return rect.ScreenRect();
}

std::optional<Rect> PlaceInWorld(const GameObject& object) {
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;

    // An object with neither collider nor picture is just the point where it stands. The collider
    // goes before the picture, as it is what takes the press.
    Rect bounds = Rect::Around(Vec2(object.Position()), Vec2(0));
    if (const auto* collider = object.GetComponent<Collider>()) {
        bounds = collider->Bounds();
    } else if (const auto* picture = object.GetComponent<SpriteRenderer>()) {
        bounds = picture->Bounds();
    }
    return camera->WorldToScreenTransform().Apply(bounds);
}

void AddIfPressable(GameObject& object, std::vector<Pressable>& found) {
    const std::optional<Rect> place = FindOnScreen(object);
    // The centre is that of the visible part: a control from x 1800 to 2000 is cut off at 1920 and
    // tried at 1860.
    const GameObject* reached = place ? FindPressTarget(place->Center()) : nullptr;
    // An object may have several components that take presses, and each brings it here.
    const bool isListed =
        std::ranges::any_of(found, [&object](const Pressable& other) { return other.object == &object; });
    // The hit may be a part inside the object, such as a button's label, and still counts as
    // pressing it.
    if (reached && reached->IsWithin(object) && !isListed) found.push_back({object, place->Center()});
}

}  // namespace

std::optional<Rect> FindOnScreen(const GameObject& object) {
    if (!object.IsActive()) return std::nullopt;
    const auto* rect = object.GetComponent<RectTransform>();
    const std::optional<Rect> place = rect ? PlaceOfControl(*rect) : PlaceInWorld(object);
    // Without an overlap, the clipping below would give a rectangle whose min lies beyond its max.
    if (!place || !place->Overlaps(Screen::FRAME)) return std::nullopt;
    return Rect{glm::max(place->min, Screen::FRAME.min), glm::min(place->max, Screen::FRAME.max)};
}

GameObject* FindPressTarget(Vec2 point) {
    const std::vector<PointerHit> hits = EventSystem::RaycastAll(point);
    // The world is asked only where no control is hit, so a control shields whatever lies behind
    // it.
    return hits.empty() ? WorldPointer::ObjectAt(point) : hits.front().object;
}

std::vector<Pressable> ListPressables() {
    std::vector<Pressable> found;
    ForEach<Component>([&found](Component& component) {
        // The handlers are interfaces that a component may implement besides its base class, hence
        // the casts. Only the component's own switch is tested here; whether its object is active
        // is left to FindOnScreen.
        const bool takesPresses = dynamic_cast<Collider*>(&component) || dynamic_cast<IClickHandler*>(&component) ||
                                  dynamic_cast<IPressHandler*>(&component);
        if (takesPresses && component.IsEnabled()) AddIfPressable(component.Object(), found);
    });
    return found;
}

std::vector<VisibleText> ListTexts() {
    std::vector<VisibleText> found;
    ForEach<Text>([&found](const Text& text) {
        // A text with no rectangle on the screen is left out. The place is stored as the text
        // reports it, without FindOnScreen's clipping.
        if (const std::optional<Rect> place = text.ScreenRect()) {
            found.push_back({text.Object(), text.PlainText(), *place, text.Overflows(), text.HasMissingGlyph()});
        }
    });
    return found;
}

float GlyphHeight(const Text& text) {
    const std::optional<Rect> place = text.ScreenRect();
    if (!place) return 0;
    // A rectangle 120 high with 3 lines gives 40 a line. The least count of 1 avoids dividing by
    // zero for a text without lines.
    const float lineHeight = place->Height() / static_cast<float>(std::max(1, text.Layout().LineCount()));
    // A line is LINE_HEIGHT times the em, so dividing by it gives the size at which to rasterize.
    const int pixelsPerEm = RoundToInt(lineHeight / TextLayout::LINE_HEIGHT);
    int tallest = 0;
    for (const ShapedGlyph& glyph : ShapeText(DecodeUtf8(text.PlainText()))) {
        // Glyphs without a font are skipped; if none has one, the result is 0, as for a hidden
        // text.
        if (glyph.font) tallest = std::max(tallest, glyph.font->Rasterize(glyph.index, pixelsPerEm).height);
    }
    return static_cast<float>(tallest);
}

}  // namespace playtest
