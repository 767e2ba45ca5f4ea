#pragma once

#include "common/core/tooltips/tooltip_interactable.h"
#include "restaurant/stations/shared/shelf.h"

namespace game {

class SFXHelper;
class TeaCup;
struct TeaHerbData;

/// The jar of one herb. A pinch is carried from it and dropped into an empty cup.
class TeaHerbStation : public Component, public ITooltipInteractable {
public:
    const TeaHerbData* herbData = nullptr;
    Ref<SpriteRenderer> spriteRenderer;
    Template draggedHerbTemplate;  ///< A plain sprite of the herb when there is none.
    Vec3 draggedHerbScale{0.5f};
    Ref<SFXHelper> sfxHelper;
    Clip pickupSound = nullptr;
    Clip dropSound = nullptr;
    Clip errorSound = nullptr;
    ShelfColors colors;

    /// Shows, hides and tints the jar by what is unlocked and in stock now.
    void RefreshState();

    std::string GetTooltipText() const override;
    Vec3 GetTooltipPosition() const override { return Position() + Vec3(0, 1, 0); }

private:
    void OnCreate() override;
    void OnEnable() override { RefreshState(); }
    void OnStart() override;
    void OnUpdate() override;
    void OnPointerDown() override;

    void OnDrinkUnlocked(const TeaHerbData* drink);
    void UpdateTint();
    bool CheckStock();
    void TakeHerb();
    void Drop(GameObject& herb);
    TeaCup* FindTargetCup(Vec3 dropPoint) const;
    Routine FallInto(Ref<TeaCup> cup, Ref<GameObject> herb);

    bool isUnlocked = true;
    Ref<GameObject> draggedHerb;
};

}  // namespace game
