#pragma once

#include "engine/graphics/draw_list.h"

namespace engine::opengl {

/// The one shader, compiled for one combination of its two options so that plain sprites pay for neither. Each corner
/// carries its distance field, so that texts of different fonts on one page can be drawn in one call.
class Shader {
public:
    enum Attribute { POSITION, UV, COLOR, FIELD };
    enum TextureUnit { COLOR_UNIT, MASK_UNIT };

    Shader(bool distanceField, bool masked);

    void Use(const DrawBatch& batch) const;

private:
    unsigned program;
    int frameToMaskLocation;
};

}  // namespace engine::opengl
