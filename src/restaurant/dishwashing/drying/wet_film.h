#pragma once

#include "common/core/prelude.h"

namespace game {

struct WetFilmStyle {
    Color wetTintColor{0.6f, 0.78f, 1, 1};
    float wetBlendStrength = 0.4f;
    float wetOverlayAlpha = 0.55f;
    float wetDarkenFactor = 0.82f;
};

/// The water on a dish: a tinted copy of its picture that is rubbed out pixel by pixel.
class WetFilm {
public:
    WetFilm(const Sprite& dish, const WetFilmStyle& style);

    const SpritePtr& Picture() const { return picture; }
    float ErasedShare() const;
    /// Clears a disc around a world point of the film, which covers `bounds`. False when nothing wet was there.
    bool Erase(const Rect& bounds, Vec2 point, float radius);

private:
    std::shared_ptr<Texture> erasableTexture;
    SpritePtr picture;
    int totalOpaquePixels = 0;
    int currentErasedPixels = 0;
};

}  // namespace game
