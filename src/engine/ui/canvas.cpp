/*
 * Fits a canvas to its screen or camera and draws its tree, parents before children. Mode and
 * camera come from the outermost canvas, while a nested canvas is drawn by the walk of the one
 * above unless it sorts by itself. The walk carries group state and mask window by value, so what
 * an object changes reaches its descendants but not its siblings.
 */
#include "engine/ui/canvas.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"

namespace engine {
namespace {

/// How far, in world units, the contents of a world canvas may stick out of it and still be seen and hit.
constexpr float OVERHANG = 12;

/// `window` is the world rectangle of the nearest mask above. What lies outside it, as most of a long list does, is
/// not drawn at all.
void DrawTree(DrawList& list, const GameObject& object, const Canvas& canvas, GroupState state,
              std::optional<Rect> window = {}) {
    const auto* rect = object.GetComponent<RectTransform>();
    const RectTransform::Parts parts = rect ? rect->parts : RectTransform::Parts();
    if (!canvas.Owns(parts)) return;
    state = state.Under(parts.group);
    // A transparent branch is skipped whole, unless a group inside it ignores its parents and may
    // still be visible.
    if (state.alpha <= 0 && !CanvasGroup::AnyIgnoresParentsWithin(object)) return;

    const bool showsGraphic = parts.graphic && (!window || window->Overlaps(rect->WorldRect()));
    if (showsGraphic || parts.mask) list.SetTransform(object.LocalToWorld());
    if (showsGraphic) parts.graphic->DrawIn(list, rect->LocalRect(), state.alpha);
    if (parts.mask) {
        // The clip starts after the object's own graphic is drawn, so it applies to the children
        // only. The early returns above come before any push, which keeps pushes and pops paired.
        list.PushClip(rect->LocalRect());
        window = rect->WorldRect();
    }
    for (const GameObject* child : object.Children()) {
        if (child->IsActiveSelf()) DrawTree(list, *child, canvas, state, window);
    }
    if (parts.mask) list.PopClip();
}

}  // namespace

const Canvas& Canvas::Root() const {
    const Canvas* outer = Outer();
    return outer ? outer->Root() : *this;
}

Camera* Canvas::ViewCamera() const {
    const Canvas& root = Root();
    // An overlay needs no camera, as its world positions are already screen points; WorldToScreen
    // then falls back to a default transform.
    if (root.mode == Mode::Overlay) return nullptr;
    return root.worldCamera ? root.worldCamera.Get() : Camera::Main();
}

Affine Canvas::WorldToScreen() const {
    const Camera* camera = ViewCamera();
    return camera ? camera->WorldToScreenTransform() : Affine();
}

bool Canvas::IsShown() const {
    const Canvas* outer = Outer();
    return IsActiveAndEnabled() && (!outer || outer->IsShown());
}

bool Canvas::Owns(const RectTransform::Parts& parts) const {
    // An object without a canvas belongs to the walk, as does this canvas itself; a nested one
    // must be enabled and not override sorting.
    return !parts.canvas || parts.canvas == this || (parts.canvas->IsEnabled() && !parts.canvas->overrideSorting);
}

void Canvas::FitToScreen() {
    if (mode == Mode::World || Outer()) return;
    if (mode == Mode::Overlay) {
        Pin({Screen::FRAME.Center(), 0}, scaleFactor, Screen::SIZE / scaleFactor);
    } else if (const Camera* camera = ViewCamera()) {
        // With scale factor 2, 100 pixels per unit and a view 1920 pixels wide, the canvas is 960
        // units wide at scale 0.02. That spans 19.2 world units, exactly the view.
        Pin(camera->Position() + Vec3(0, 0, planeDistance), scaleFactor / camera->PixelsPerUnit(),
            camera->ScreenRect().Size() / scaleFactor);
    }
}

Rect Canvas::Bounds() const {
    // Outside world mode the root's frame stands for the whole tree, wherever a nested canvas lies
    // in it.
    const RectTransform& frame = RectTransform::Of(GetMode() == Mode::World ? *this : Root());
    return frame.WorldRect().Expanded(OVERHANG);
}

void Canvas::Draw(DrawList& list) {
    // Starting from the groups above keeps a self-sorting nested canvas fading with its parents,
    // though no mask window is passed on. Its own group is added by the walk.
    if (SortsByItself() && IsShown()) DrawTree(list, Object(), *this, GroupState::Above(Object()));
}

void Canvas::ListTextures(std::vector<TexturePtr>& textures) const {
    if (!SortsByItself()) return;
    for (const Image* image : Object().GetComponentsInChildren<Image>(Include::Inactive)) {
        if (image->GetSprite()) textures.push_back(image->GetSprite()->texture);
    }
    // What a control looks like under the pointer, pressed or disabled, which its image shows once it is.
    for (const Selectable* control : Object().GetComponentsInChildren<Selectable>(Include::Inactive)) {
        for (const ControlLook* look : {&control->hoverLook, &control->pressedLook, &control->disabledLook}) {
            if (look->sprite) textures.push_back(look->sprite->texture);
        }
    }
}

void Canvas::OnCreate() {
    RectTransform::Of(*this).parts.canvas = this;
    FitToScreen();
}

const Canvas* Canvas::Outer() const {
    const GameObject* parent = Object().Parent();
    // The search starts at the parent, so it cannot find this canvas itself.
    return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

void Canvas::Pin(Vec3 center, float scale, Vec2 size) {
    GameObject& object = Object();
    RectTransform& rect = RectTransform::Of(object);
    // This runs every frame, so each value is written only when it differs.
    if (rect.Size() != size) rect.SetSize(size);
    if (object.Position() != center) object.SetPosition(center);
    // Divides out the parent's scale to reach the wanted world scale: 0.02 under a parent of scale
    // 2 becomes 0.01.
    const Vec3 localScale = Vec3(scale) / (object.Parent() ? object.Parent()->Scale() : Vec3(1));
    if (object.LocalScale() != localScale) object.SetLocalScale(localScale);
}

}  // namespace engine
