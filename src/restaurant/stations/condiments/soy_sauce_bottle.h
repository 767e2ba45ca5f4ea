#pragma once

#include "common/core/tooltips/tooltip_interactable.h"
#include "common/core/world/carry.h"

namespace game {

class SFXHelper;
class SoySauceBowl;
class WorldBar;

/// The bottle, which never runs dry. Carried near an empty bowl, it snaps on, fills it and goes back to its place.
class SoySauceBottle : public Component, public ITooltipInteractable {
public:
    Ref<SpriteRenderer> bottleRenderer;
    SpritePtr snapSprite;  ///< Shown while it pours.
    float previewDropRadius = 1.5f;
    float pourDuration = 0.8f;
    Vec3 barOffset{0, 0.8f, 0};
    SpritePtr barBgSprite;
    SpritePtr barFillSprite;
    float barScale = 0.01f;
    Color barBgColor;
    Color barFillColor;
    Ref<SFXHelper> sfxHelper;
    Clip grabSound = nullptr;
    Clip pourSound = nullptr;
    Clip dropSound = nullptr;

    std::string GetTooltipText() const override;
    Vec3 GetTooltipPosition() const override { return Position() + Vec3(0, 1, 0); }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnPointerDown() override;
    void OnPointerUp() override;

    void PreviewNearestBowl() const;
    Routine PourInto(Ref<SoySauceBowl> bowl);
    void PutBack();

    SpritePtr originalSprite;
    int originalSortingOrder = 0;
    bool isDragging = false;
    RoutineHandle pouring;
    HomePose home;
    Ref<WorldBar> bar;
};

}  // namespace game
