#pragma once

#include "common/core/widgets/ui_element.h"

namespace game {

/// A message on the screen that holds still for a moment, then drifts up, fades and removes itself.
class FloatingTextModel : public UIElement {
public:
    Ref<Label> text;
    Ref<CanvasGroup> group;  ///< Fades with the text, when it has a backing.

    void Play(const std::string& message, Color color, Vec2 localPosition, float offsetY, float duration);
};

}  // namespace game
