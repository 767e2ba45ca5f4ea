#pragma once

#include "engine/graphics/sprite.h"
#include "vending/minigames/mini_game_base.h"

namespace game::vending {

class CleaningClothModel;
class MudChunk;

/// A dirty machine, close up, with blobs of mud to scrub off.
class CleanMiniGame : public MiniGameBase {
public:
    Ref<SpriteRenderer> muddyObject;
    Template mudPrefab;  ///< Carries a `MudChunk`.
    Ref<GameObject> mudParent;
    Ref<CleaningClothModel> cleaningCloth;
    int mudCount = 10;
    float completeThreshold = 0.95f;  ///< The share of the blobs that has to go.
    float padding = 0.2f;             ///< Kept free at the picture's edges.
    bool randomSize = false;

    MiniGameType Type() const override { return MiniGameType::Cleaning; }
    using MiniGameBase::Setup;
    void Setup(SpritePtr muddy);
    void StartGame() override;
    void EndGame() override;

private:
    void OnCreate() override;
    void GenerateMudChunks();
    void HandleMudCleaned();
    void OnMiniGameCompleted();

    int cleanedCount = 0;
};

}  // namespace game::vending
