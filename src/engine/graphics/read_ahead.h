#pragma once

#include <vector>

#include "engine/graphics/texture.h"
#include "engine/scene/component.h"

namespace engine {

/// Names textures that its object will likely show soon though no renderer has them yet, such as those of a book's
/// next page, so that a window reads them ahead: after what is in view, and before what lies out of it.
class ReadAhead : public Component {
public:
    void Set(std::vector<TexturePtr> named);
    const std::vector<TexturePtr>& Textures() const { return textures; }

    /// Grows with every `Set` anywhere, so that a window can look again at once.
    static int Changes() { return changes; }

private:
    static inline int changes = 0;
    std::vector<TexturePtr> textures;
};

}  // namespace engine
