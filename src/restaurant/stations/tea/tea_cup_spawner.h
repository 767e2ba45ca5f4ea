#pragma once

#include <optional>

#include "common/core/base/singletons.h"
#include "restaurant/stations/tea/tea_cup.h"

namespace game {

/// The stack of clean cups. While there is cup stock it keeps exactly one cup standing in the tea corner.
class TeaCupSpawner : public Component, public StaticInstance<TeaCupSpawner>, public ITooltipInteractable {
public:
    Template teaCupTemplate;
    Ref<GameObject> spawnPoint;  ///< Also where washed cups fly to.
    Ref<SpriteRenderer> spriteRenderer;
    Color normalColor;
    Color noStockColor{0.5f, 0.5f, 0.5f, 0.7f};
    Ref<AudioSource> audioSource;
    Clip spawnSound = nullptr;
    Clip noStockSound = nullptr;

    TeaCup* ActiveCup() const { return activeCup; }
    void RegisterActiveCup(TeaCup* cup) { activeCup = cup; }
    /// The standing cup was delivered; spending its stock then makes the next one.
    void OnActiveCupUsed();
    bool HasStock() const;

    std::string GetTooltipText() const override;
    Vec3 GetTooltipPosition() const override { return Position() + Vec3(0, 1.2f, 0); }

private:
    /// How the scene's first cup was set up and placed.
    struct CapturedCup {
        TeaCupSettings settings;
        Vec3 localScale;
        Ref<GameObject> parent;
        Vec3 localPosition;
    };

    void OnCreate() override;
    void OnStart() override;

    void FindExistingCup();
    void OnCupStockChanged(int count);
    bool KeepActiveCup();
    void SpawnCup();
    void SetUp(TeaCup& cup);
    void UpdateTint();

    Ref<TeaCup> activeCup;
    std::optional<CapturedCup> captured;
};

}  // namespace game
