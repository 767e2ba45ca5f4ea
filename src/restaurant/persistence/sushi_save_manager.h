#pragma once

#include <optional>
#include <vector>

#include "restaurant/persistence/sushi_save_data.h"

namespace game {

/// The restaurant's six save slots: which one is being played, and how a game gets into its file and out again.
class SushiSaveManager {
public:
    static constexpr int MAX_SLOTS = 6;
    static constexpr int NO_SLOT = -1;

    SushiSaveManager() = delete;

    /// Where saves go; `NO_SLOT` until a game is begun or continued.
    static int ActiveSlot();
    static void SetActiveSlot(int index);
    static GameDifficulty CurrentDifficulty();
    static void SetDifficulty(GameDifficulty difficulty);
    /// The completed steps of a continued game, waiting for the tutorial to start; empty when there are none.
    static const std::vector<int>& PendingTutorialIDs();
    static void ClearPendingTutorialIDs();

    /// It has a file, or the save before that file, which stands in for it when it is missing.
    static bool SlotExists(int index);
    /// It has a file, but no game can be read from it.
    static bool IsSlotDamaged(int index);
    static bool HasAnySave();
    /// Nothing for a slot that is missing or holds no game. A damaged or missing slot whose save before is sound falls
    /// back to that: a damaged file is kept aside, the save before is put in its place, and the player is told which
    /// day came back.
    static std::optional<SushiSaveData> ReadSlot(int index);
    /// Lets every damaged slot that has a save before fall back to it, so that the player hears of it at once.
    static void RestoreDamagedSlots();

    /// Whether the game is now on disk. A failure is logged, and the slot keeps what it held.
    static bool SaveCurrentGame();
    static bool SaveToSlot(int index);
    /// The program ends, by the window's close or the system, with a game on: it is saved as Save and Quit saves it,
    /// and the slot is marked as a day cut short, so that the next Continue can say that the day is played again.
    /// Nothing without an active slot.
    static bool SaveOnQuit();

    /// Continue: makes a valid slot the active one, to be applied again when the game scene starts.
    static bool LoadAndApply(int slotIndex);
    static void ApplyPendingLoad();
    /// The day of the game just applied, once, when a quit saved it in the middle of that day.
    static std::optional<int> TakeDayPlayedAgain();
    /// Makes a slot the active one, empties it and resets whatever is left of an earlier game. A damaged file is moved
    /// aside, not deleted.
    static void PrepareNewGame(int slotIndex);
    /// True once after `PrepareNewGame`. The day that then begins writes the new game into its slot, as every later
    /// morning does, so that a game closed on its first day can be continued.
    static bool TakeNewGame();
    static void DeleteSlot(int index);
};

}  // namespace game
