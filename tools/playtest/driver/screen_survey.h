#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"

namespace engine {
class Text;
}  // namespace engine

/// What a player would see on the screen just now. Points are in the 1920 x 1080 frame, y up.

namespace playtest {

using engine::GameObject;
using engine::Rect;
using engine::Vec2;

struct Pressable {
    engine::Ref<GameObject> object;
    Vec2 point;
};

struct VisibleText {
    engine::Ref<GameObject> object;
    std::string text;  ///< Without its tags.
    Rect place;
    bool overflows = false;
    bool hasMissingGlyph = false;
};

/// The visible part of an object's rectangle, collider or picture. None when it is hidden or out of view.
std::optional<Rect> FindOnScreen(const GameObject& object);
/// The object that a press at this point would reach, or null.
GameObject* FindPressTarget(Vec2 point);

/// The controls and colliders whose middle is on the screen and not covered.
std::vector<Pressable> ListPressables();
std::vector<VisibleText> ListTexts();
/// How tall its tallest letter or digit stands on the screen, in pixels of the frame. 0 while it is not shown.
float GlyphHeight(const engine::Text& text);

}  // namespace playtest
