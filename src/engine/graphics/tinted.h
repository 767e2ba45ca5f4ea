#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace engine {

/// A component that shows something in a colour. Channels outside 0..1 are kept, and clamped when drawn.
class Tinted : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

private:
    Color color{1, 1, 1, 1};
};

/// Does nothing for a component that is absent.
inline void SetTint(Tinted* target, Color color) {
    if (target) target->SetColor(color);
}

}  // namespace engine
