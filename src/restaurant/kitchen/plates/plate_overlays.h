#pragma once

#include "common/core/prelude.h"

namespace game {

struct PlateOverlayStyle {
    struct FoamBubble {
        int x = 0;
        int y = 0;
        int radius = 0;
    };

    Template dirtOverlayPrefab;  ///< Preferred over the sprite.
    SpritePtr dirtOverlaySprite;

    Color foamColor{1, 1, 1, 0.8f};
    Vec3 foamOffset{0, 0, -0.05f};
    float foamScale = 1;
    std::vector<SpritePtr> foamSprites;  ///< Without any, the foam is painted from the three settings below.
    int foamTextureSize = 32;
    std::vector<FoamBubble> foamBubbles{{8, 8, 5}, {20, 10, 6}, {14, 20, 5}, {24, 22, 4}, {6, 18, 4}};
    Color foamBubbleColor{1, 1, 1, 0.9f};

    SpritePtr warningIconSprite;  ///< Painted when there is none.
    Vec3 warningIconOffset{-0.4f, 0.3f, -0.1f};
    float warningIconScale = 0.3f;
    Color warningTooltipColor{1, 0.72f, 0, 1};
};

/// What shows on a plate beside its food: dirt, foam, and the icon for a sushi on the wrong tier.
class PlateOverlays {
public:
    PlateOverlays(Component& plate, const PlateOverlayStyle& style) : plate(plate), style(style) {}

    void ShowDirt(bool show);
    void LoosenDirt();
    void ShowFoam(bool show);
    /// Also takes the suds that the basins hung on the plate.
    void RinseOff();
    void ShowWarning(bool show);
    bool HasWarning() const { return warning != nullptr; }

    void SortAbove(int plateOrder) const;

private:
    GameObject* MakeDirt() const;
    GameObject* MakeFoam() const;
    GameObject* MakeWarning() const;
    GameObject& AddOverlay(std::string name, SpritePtr sprite, Vec3 offset, float scale) const;
    void Show(Ref<GameObject>& overlay, bool show, GameObject* (PlateOverlays::*make)() const);

    Component& plate;
    const PlateOverlayStyle& style;
    Ref<GameObject> dirt;
    Ref<GameObject> foam;
    Ref<GameObject> warning;
};

}  // namespace game
