#pragma once

#include "engine/scene/component.h"

namespace engine {

class Renderer;

/// Marks the renderer of its object, or the one that its object is a part of, as what hides a view while the view
/// changes behind it, as a curtain or a loading page does. While it waits, every frame that a window paints asks for
/// what it draws beneath the cover as for what it shows, and tells whether the graphics card held all of it, so that
/// the cover can stay until the view beneath shows whole.
class Cover : public Component {
public:
    /// Waits, from the next frame that a window paints on, for what the frames draw beneath the cover, until the view
    /// is ready or `StopWaiting`.
    void Wait();
    /// The frames go back to asking only for what they show.
    void StopWaiting() { isWaiting = false; }
    /// Whether the view beneath was whole, every texture on the graphics card and every glyph made, in a frame painted
    /// since `Wait`, or no window paints at all.
    bool IsViewReady() const;
    bool IsWaiting() const { return isWaiting; }
    /// Whether a cover that shows waits for a view not yet ready beneath it. Nothing waits where no window paints.
    static bool IsAnyWaiting();

    /// The renderer that covers; nothing when there is none.
    const Renderer* Covering() const;

private:
    friend class ScenePainter;

    /// Tells the covers that a window paints the scene, for as long as it lives.
    struct Painting {
        Painting() { ++painters; }
        ~Painting() { --painters; }
        Painting(const Painting&) = delete;
        Painting& operator=(const Painting&) = delete;
    };
    /// For a frame painted while it waits.
    void Tell(bool isViewWhole);

    static inline int painters = 0;
    bool isWaiting = false;
    bool isViewReady = false;
};

}  // namespace engine
