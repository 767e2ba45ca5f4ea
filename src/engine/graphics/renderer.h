#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/graphics/texture.h"

namespace engine {

class Camera;
class Component;
class DrawList;

/// The side of a component that cameras sort and draw: a sprite, a text in the world, a whole canvas.
/// It is drawn while the component is enabled on an active object.
class Renderer {
public:
    /// Higher layers are drawn later; within a layer, higher orders; then lower z; then what was made later.
    /// Children do not inherit them.
    int sortingLayer = 0;
    int sortingOrder = 0;

    /// The upright box around what is drawn, in the world. A camera that does not see it skips the renderer.
    virtual Rect Bounds() const = 0;
    /// Called with the list's transform set to the object's own.
    virtual void Draw(DrawList& list) = 0;

    /// An overlay is drawn after all cameras and by none of them. Its world is the frame.
    virtual bool IsOverlay() const { return false; }
    /// When there is one, no other camera draws this, and this one does whatever its layer mask.
    virtual const Camera* OnlyCamera() const { return nullptr; }

    /// Adds the textures that it may draw, whether or not it is shown now, so that they can be read ahead.
    virtual void ListTextures(std::vector<TexturePtr>& /*textures*/) const {}

    /// The component that this is a side of.
    virtual const Component& AsComponent() const = 0;

protected:
    ~Renderer() = default;
};

}  // namespace engine
