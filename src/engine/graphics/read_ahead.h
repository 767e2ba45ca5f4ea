#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/graphics/texture.h"
#include "engine/scene/component.h"

namespace engine {

class GameObject;

/// Names what its object's press, or a step further, will likely show though it is not in view, so that a window reads
/// and sends it ahead: what is one step away before anything else that is not in view, and what lies further after
/// what is in view and beside it. One step away are textures that no renderer has yet, such as those of a book's first
/// page, views that a press shows, each object's renderers shown or hidden, or the renderer that it is a part of, and
/// places in the world that a press takes a camera to, what the cameras would draw of each rectangle.
class ReadAhead : public Component {
public:
    void Set(std::vector<TexturePtr> stepAway, std::vector<TexturePtr> later = {});
    void SetViews(std::vector<Ref<GameObject>> views);
    void SetPlaces(std::vector<Rect> places);

    const std::vector<TexturePtr>& StepAway() const { return stepAway; }
    const std::vector<TexturePtr>& Later() const { return later; }
    const std::vector<Ref<GameObject>>& Views() const { return views; }
    const std::vector<Rect>& Places() const { return places; }

    /// Grows with every change anywhere, so that a window can look again at once.
    static int Changes() { return changes; }

private:
    void OnEnable() override { ++changes; }
    void OnDisable() override { ++changes; }

    static inline int changes = 0;
    std::vector<TexturePtr> stepAway;
    std::vector<TexturePtr> later;
    std::vector<Ref<GameObject>> views;
    std::vector<Rect> places;
};

}  // namespace engine
