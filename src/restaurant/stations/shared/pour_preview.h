#pragma once

#include "common/core/prelude.h"

namespace game {

struct StreamShape;

/// The designer's settings of a vessel that is poured into.
struct PourPreviewSettings {
    SpritePtr pourPreviewSprite;  ///< A plain stream when there is none.
    Vec3 pourPreviewOffset;       ///< The pour point, in the vessel's own space.
    float pourPreviewScale = 1;
    Color pourPreviewColor;
    float pourPreviewAlphaTransparent = 0;
    float pourPreviewAlphaOpaque = 1;
};

/// The ghost above a vessel that shows where to bring the kettle or the bottle.
class PourPreview {
public:
    void Build(GameObject& vessel, const PourPreviewSettings& settings, const StreamShape& stream, int sortingOrder);
    void Destroy();

    void Show(const PourPreviewSettings& settings, bool opaque);
    void Hide();

    /// Null before it is built and after it is destroyed.
    SpriteRenderer* Renderer() const { return renderer; }
    Vec3 PourPoint(const GameObject& vessel, const PourPreviewSettings& settings) const;

private:
    Ref<SpriteRenderer> renderer;
};

}  // namespace game
