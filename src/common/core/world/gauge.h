#pragma once

#include "common/core/prelude.h"
#include "engine/graphics/renderer.h"

namespace game {

/// Something in the world that shows how far a job has come. It is hidden between jobs.
class Gauge : public Component, public Renderer {
public:
    /// Appears, at 0.
    void Show() {
        progress = 0;
        Object().SetActive(true);
    }
    void Hide() { Object().SetActive(false); }
    bool IsShown() const { return Object().IsActiveSelf(); }

    float Progress() const { return progress; }
    void SetProgress(float value) { progress = Clamp01(value); }

private:
    const Component& AsComponent() const override { return *this; }

    float progress = 0;
};

}  // namespace game
