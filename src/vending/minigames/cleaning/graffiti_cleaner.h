#pragma once

#include "common/core/prelude.h"
#include "engine/graphics/sprite.h"

namespace game::vending {

/// The paint on a machine: a copy of the graffiti that every rub makes one step fainter, pixel by pixel.
class GraffitiCleaner : public Component {
public:
    Ref<SpriteRenderer> graffitiRenderer;
    float brushRadius = 20;                                   ///< Pixels of the graffiti's texture.
    float cleanThreshold = 0.75f;                             ///< The share of the paint that has to go.
    std::vector<float> eraseThresholds{0.7f, 0.4f, 0.2f, 0};  ///< The steps of opacity, highest first.
    Event<> OnCleanComplete;
    Event<float> OnProgressUpdated;

    void InitializeTexture(const Sprite& graffiti);
    void EraseAtWorldPosition(Vec2 point);

private:
    glm::ivec2 WorldToPixelCoords(Vec2 point) const;
    float GetNextThreshold(float currentAlpha) const;
    /// Both return whether there was any paint to rub.
    bool RubAround(glm::ivec2 center);
    bool RubPixel(glm::ivec2 pixel);
    void FadePaint(float alpha, float duration);

    std::shared_ptr<Texture> editableTexture;
    std::vector<float> pixelAlphas;  ///< Row by row. The texture's bytes are too coarse to land on the steps.
    int totalCleanablePixels = 0;
    int cleanedPixels = 0;
    bool isCompleted = false;
};

}  // namespace game::vending
