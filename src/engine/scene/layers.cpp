/*
 * Gives each layer name a number, its place in a list that only grows, so a layer once handed out
 * keeps its meaning.
 */
#include "engine/scene/layers.h"

#include "engine/base/lists.h"
#include "engine/base/log.h"

namespace engine {

Layer LayerNamed(std::string_view name) {
    // The order must match the `Layer` enumerators; the first new name becomes layer 3.
    static std::vector<std::string> names = {"Default", "Ignore Raycast", "UI"};
    if (!Contains(names, name)) {
        if (Count(names) == LAYER_COUNT) Panic(Format("No layer is left for \"{0}\"", name));
        names.emplace_back(name);
    }
    return static_cast<Layer>(IndexOf(names, name));
}

}  // namespace engine
