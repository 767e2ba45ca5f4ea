/*
 * Keeps at most one mini-game open and takes it through start, completion and end. Starting a game
 * closes the previous one, opens the new one and then gives it its context. Completing it delivers
 * the result at once, but leaves it on the screen until a delayed routine closes it.
 * `currentMiniGame`, `currentMiniGameCompleted` and `pendingEnd` together tell whether a game is
 * being played or waits for its end.
 */
#include "vending/minigames/mini_game_controller.h"

#include "engine/base/type_name.h"
#include "engine/input/system_cursor.h"
#include "vending/logistics/draggable.h"

namespace game::vending {

MiniGameBase* MiniGameController::GetMiniGame(MiniGameType type) const {
    const auto found = miniGameMap.find(type);
    return found == miniGameMap.end() ? nullptr : found->second.Get();
}

void MiniGameController::StartMiniGame(MiniGameType type, std::optional<MiniGameResultContext> context) {
    EndCurrentGame();
    currentMiniGameCompleted = false;
    currentMiniGame = GetMiniGame(type);
    if (!currentMiniGame) {
        Log::Warning("MiniGame of type {0} not found.", type);
        isMiniGameActive = false;
        return;
    }
    // The game that this one replaced may have finished, but its end is not this one's.
    pendingEnd.Stop();
    currentMiniGame->StartGame();
    isMiniGameActive = true;
    OnMiniGameStarted.Raise();
    // Handed over at every start, even when empty, so that a context from an earlier run of the
    // same game object cannot be delivered again.
    currentMiniGame->Setup(context);
    miniGamePanel->Show();
    *InputLayerManager::CurrentLayer = InputLayer::MiniGame;
}

void MiniGameController::CompleteCurrentMiniGame() {
    // A game may report its completion more than once; its result is delivered and its end counted from the first.
    if (!currentMiniGame || currentMiniGameCompleted) return;
    // This calls back into `OnMiniGameCompleted`, so the receivers have already run when the end
    // is scheduled.
    currentMiniGame->Complete(1);
    pendingEnd = StartRoutine(DelayedEndRoutine(END_DELAY));
    currentMiniGameCompleted = true;
}

void MiniGameController::OnMiniGameCompleted(const std::optional<MiniGameResultContext>& context) {
    if (!context) return Log::Info("COMPLETED -> MUST BE DEBUG OR AUTO COLLECT");
    if (!context->target) return Log::Warning("[MiniGameController] target is null!");

    Log::Info("[MiniGameController] Result delivered to: {0}", context->target->Name());
    const auto receivers = context->target->Object().GetComponents<IMinigameResultReceiver>();
    Log::Info("[MiniGameController] Found {0} receivers", Count(receivers));
    for (IMinigameResultReceiver* receiver : receivers) {
        Log::Info("Calling: {0}", TypeName(typeid(*receiver)));
        receiver->OnMinigameCompleted(*context);
    }
    miniGamePanel->Hide();
}

void MiniGameController::ButtonCloseMiniGame() {
    // A finished game is left to its delayed end; closing it here as well would raise
    // `OnMiniGameEnded` twice.
    if (currentMiniGameCompleted || !currentMiniGame) return;
    EndCurrentGame();
    isMiniGameActive = false;
    miniGamePanel->Hide();
    OnMiniGameEnded.Raise();
}

void MiniGameController::OnCreate() {
    for (const Ref<MiniGameBase>& game : allMiniGames) {
        // If two games share a type, the later one in the list replaces the earlier, though both
        // are deactivated.
        miniGameMap[game->Type()] = game;
        game->SetDeactive();
    }
}

void MiniGameController::EndCurrentGame() {
    if (!currentMiniGame) return;
    currentMiniGame->EndGame();
    currentMiniGame = nullptr;
    SystemCursor::Current().visible = true;
}

Routine MiniGameController::DelayedEndRoutine(float delay) {
    co_await Wait(delay);
    EndCurrentGame();
    OnMiniGameEnded.Raise();
    isMiniGameActive = false;
    miniGamePanel->Hide();
    currentMiniGameCompleted = true;
    *InputLayerManager::CurrentLayer = InputLayer::Default;
}

}  // namespace game::vending
