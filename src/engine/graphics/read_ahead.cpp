#include "engine/graphics/read_ahead.h"

namespace engine {

void ReadAhead::Set(std::vector<TexturePtr> named) {
    textures = std::move(named);
    ++changes;
}

}  // namespace engine
