#pragma once

#include "engine/graphics/renderer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// The root of a tree of the interface, drawn parents first and in sibling order. Disabling it hides the tree.
/// A canvas within another takes on the outer one's mode and camera.
class Canvas : public Component, public Renderer {
public:
    enum class Mode {
        Overlay,  ///< Over every camera's view; its world positions are screen points.
        Camera,   ///< Fills its camera's view, and sorts among the sprites.
        World,    ///< Stays where it is put, and sorts among the sprites.
    };

    explicit Canvas(Mode mode = Mode::World) : mode(mode) {}

    Ref<Camera> worldCamera;       ///< The main camera unless set.
    float planeDistance = 10;      ///< From the camera, in camera mode.
    float scaleFactor = 1;         ///< Pixels of the frame to one unit of the canvas, except in world mode.
    bool overrideSorting = false;  ///< Lets a nested canvas sort by its own order and escape the masks above it.

    Mode GetMode() const { return Root().mode; }
    const Canvas& Root() const;
    /// Null for an overlay.
    Camera* ViewCamera() const;
    Affine WorldToScreen() const;
    /// Whether it is drawn, or rather its tree is as part of the canvas above.
    bool SortsByItself() const { return overrideSorting || &Root() == this; }
    /// Active and enabled, like every canvas above it.
    bool IsShown() const;

    /// Whether a walk down its tree goes on into an object: not at a canvas that is off or sorts by itself.
    bool Owns(const RectTransform::Parts& parts) const;

    /// Lays an overlay or camera canvas over the screen. The engine does so every frame.
    void FitToScreen();

    Rect Bounds() const override;
    void Draw(DrawList& list) override;
    /// Those of the images in its tree, also of the hidden ones.
    void ListTextures(std::vector<TexturePtr>& textures) const override;
    bool IsOverlay() const override { return GetMode() == Mode::Overlay; }
    const Camera* OnlyCamera() const override { return GetMode() == Mode::Camera ? ViewCamera() : nullptr; }
    const Component& AsComponent() const override { return *this; }

private:
    void OnCreate() override;
    void OnDestroy() override { RectTransform::Of(*this).parts.canvas = nullptr; }

    const Canvas* Outer() const;
    void Pin(Vec3 center, float scale, Vec2 size);

    Mode mode;
};

}  // namespace engine
