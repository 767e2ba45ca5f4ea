#pragma once

#include "common/core/tooltips/tooltip_interactable.h"
#include "common/core/world/carry.h"

namespace game {

class SFXHelper;

/// The bowl that a grinding fills. Dropped on an empty small bowl, it gives it one portion.
class MainWasabiBowl : public Component, public ITooltipInteractable {
public:
    SpritePtr emptySprite;  ///< These two stand in for missing level pictures.
    SpritePtr filledSprite;
    std::vector<SpritePtr> fillLevelSprites;  ///< By portions left.
    int maxUses = 4;                          ///< Portions from one grinding. Spring raises it.
    Ref<SFXHelper> sfxHelper;
    Clip fillSound = nullptr;
    Clip pickupSound = nullptr;
    Clip placeSound = nullptr;
    Clip emptySound = nullptr;
    Clip errorSound = nullptr;

    bool HasWasabi() const { return currentUses > 0; }
    bool IsEmpty() const { return !HasWasabi(); }
    bool IsFull() const { return currentUses >= maxUses; }
    int CurrentUses() const { return currentUses; }
    /// Tops it up: what was left is not added on.
    void Fill();
    void UseOne();

    std::string GetTooltipText() const override;
    Vec3 GetTooltipPosition() const override { return Position() + Vec3(0, 1, 0); }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnPointerDown() override;
    void OnPointerUp() override;

    void UpdatePicture();

    int currentUses = 0;
    Ref<SpriteRenderer> spriteRenderer;
    HomePose home;
    bool isDragging = false;
};

}  // namespace game
