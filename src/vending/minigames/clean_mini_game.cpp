/*
 * Runs the mud-scrubbing game: it scatters blobs over the picture, counts those the cloth reports
 * and completes the game once enough are gone. Setup has to supply the picture before StartGame,
 * because the blobs are placed within its bounds.
 */
#include "vending/minigames/clean_mini_game.h"

#include "engine/graphics/sprite_renderer.h"
#include "vending/minigames/cleaning/cleaning_cloth.h"
#include "vending/minigames/cleaning/mud_chunk.h"
#include "vending/minigames/mini_game_controller.h"

namespace game::vending {

void CleanMiniGame::Setup(SpritePtr muddy) {
    muddyObject->sprite = std::move(muddy);
}

void CleanMiniGame::StartGame() {
    MiniGameBase::StartGame();
    cleanedCount = 0;
    GenerateMudChunks();
    cleaningCloth->EnableInteraction(true);
}

void CleanMiniGame::EndGame() {
    MiniGameBase::EndGame();
    // The game can end with blobs left over, or with some still shrinking.
    mudParent->DestroyChildren();
    cleaningCloth->EnableInteraction(false);
}

void CleanMiniGame::OnCreate() {
    cleaningCloth->OnMudCleaned.Subscribe(this, &CleanMiniGame::HandleMudCleaned);
}

void CleanMiniGame::GenerateMudChunks() {
    // Expanding by a negative amount shrinks the field, so the centres of the blobs stay off the
    // edges.
    const Rect field = muddyObject->Bounds().Expanded(-padding);
    for (int i = 0; i < mudCount; ++i) {
        const Vec3 position{Random::Range(field.min.x, field.max.x), Random::Range(field.min.y, field.max.y), 0};
        Instantiate(mudPrefab, position, mudParent).GetComponent<MudChunk>()->Initialize(randomSize);
    }
}

void CleanMiniGame::HandleMudCleaned() {
    ++cleanedCount;
    // Compared as fractions, without rounding: 10 blobs at 0.95 need 9.5, so all 10 have to go,
    // while 20 need 19.
    if (static_cast<float>(cleanedCount) >= static_cast<float>(mudCount) * completeThreshold) OnMiniGameCompleted();
}

void CleanMiniGame::OnMiniGameCompleted() {
    Log::Info("[MiniGame] Cleaning Mini Game Completed!");
    MiniGameController::Instance()->CompleteCurrentMiniGame();
}

}  // namespace game::vending
