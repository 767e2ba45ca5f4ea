/*
 * Moves games between the live managers and the slot files, and falls back to the save before when
 * a slot's file is damaged or missing. Continue takes two steps: LoadAndApply reads the slot and
 * fills the shared SlotState, then ApplyPendingLoad reads it again and applies it once the game
 * scene is there. PrepareNewGame clears the slot and what an earlier Continue left in that state.
 * Saving collects a fresh record and writes it to the active slot. A separate key in KeyValueStore
 * marks a slot saved in the middle of a day, and has to be kept in step with the file.
 */
#include "restaurant/persistence/sushi_save_manager.h"

#include <iomanip>
#include <locale>
#include <set>
#include <sstream>

#include "common/core/ledger/event_data_manager.h"
#include "common/core/prelude.h"
#include "common/frontend/localization/translate.h"
#include "common/persistence/files/player_notes.h"
#include "common/persistence/files/stored_file.h"
#include "engine/storage/files.h"
#include "engine/storage/json_record.h"
#include "engine/storage/key_value_store.h"
#include "restaurant/persistence/game_snapshot.h"
#include "restaurant/persistence/local_time.h"

namespace game {
namespace {

// What the static methods share between calls. LoadAndApply replaces it whole, so a field added
// here falls back to its default on Continue unless it is listed there; PrepareNewGame resets its
// fields one by one and needs a line for each new one.
struct SlotState {
    int activeSlot = SushiSaveManager::NO_SLOT;
    // Set by LoadAndApply and used up by ApplyPendingLoad; NO_SLOT means that no load is waiting.
    int pendingLoadSlot = SushiSaveManager::NO_SLOT;
    GameDifficulty currentDifficulty = GameDifficulty::Normal;
    std::vector<int> pendingTutorialIDs;
    bool newGame = false;
    /// Continue read a slot that a quit saved in the middle of its day.
    bool continuesDayCutShort = false;
    // Filled by ApplyPendingLoad when the game it applied was cut short, and emptied by
    // TakeDayPlayedAgain.
    std::optional<int> dayPlayedAgain;
    /// The game that Continue read whole, for the game scene should the file be damaged by then.
    std::optional<SushiSaveData> pendingGame;
};

PerRun<SlotState> state;
/// Slots whose save before could not be put back in place, and whose player was told that it came back.
PerRun<std::set<int>> slotsAwaitingTheirSaveBefore;

bool IsSlot(int index) {
    return index >= 0 && index < SushiSaveManager::MAX_SLOTS;
}

// Declared ahead because the check that SlotFile hands to StoredFile calls it.
Result<SushiSaveData> ReadGame(const StoredFile& file);

/// Each save keeps the one before, to fall back to, but never a file that holds no game.
StoredFile SlotFile(int index) {
    return StoredFile(DataPath(Format("SaveSlot_{0}.json", index)), true,
                      [](const StoredFile& file) { return static_cast<bool>(ReadGame(file)); });
}

/// Set while the slot holds what a quit saved in the middle of a day; every other write of the slot takes it away.
std::string DayCutShortKey(int index) {
    return Format("SaveSlot_{0}_ClosedMidDay", index);
}

bool IsDayCutShort(int index) {
    return KeyValueStore::HasKey(DayCutShortKey(index));
}

void ForgetDayCutShort(int index) {
    if (!IsDayCutShort(index)) return;
    if (const Status forgotten = KeyValueStore::DeleteKey(DayCutShortKey(index)); !forgotten) {
        Log::Error("[SushiSaveManager] Slot {0} is still marked as a day cut short: {1}", index, forgotten.Error());
    }
}

/// "05 Mar 2025 14:07".
std::string ReadableDate(std::int64_t timestamp) {
    const std::tm local = LocalTime(timestamp);
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::put_time(&local, "%d %b %Y %H:%M");
    return text.str();
}

SushiSaveData CollectSaveData(int slotIndex) {
    // Sets only what the manager itself knows; CollectGameState adds the day, money, unlocks and
    // stock from the live managers.
    SushiSaveData data{.slotIndex = slotIndex,
                       .saveDate = ReadableDate(Time::Date()),
                       .saveTimestamp = Time::Date(),
                       .difficulty = static_cast<int>(state->currentDifficulty)};
    CollectGameState(data);
    return data;
}

/// A game that can be continued, or why the file holds none.
Result<SushiSaveData> ReadGame(const StoredFile& file) {
    const Result<std::string> text = file.ReadText();
    if (!text) return Failure{text.Error()};
    return ParseWholeRecord<SushiSaveData>(*text);
}

void TellWhichDayCameBack(int index, int day, const std::string& aside) {
    // Keeps the bare file name: "a/b.json" gives "b.json". Without a slash rfind yields npos, and
    // npos + 1 wraps to 0, so the whole string stays. The lambda holds copies, so it does not
    // depend on this call's locals.
    NoteForPlayer([index, day, keptAs = aside.substr(aside.rfind('/') + 1)] {
        return Format(T("Slot {0} could not be read, so the game saved before it came back: day {1}. The damaged file "
                        "was kept as {2}."),
                      index + 1, day, keptAs);
    });
}

void TellWhichDayCameBackForMissingFile(int index, int day) {
    NoteForPlayer([index, day] {
        return Format(T("The file of slot {0} was missing, so the game saved before it came back: day {1}."), index + 1,
                      day);
    });
}

/// Where the save before a damaged or missing one is sound, it takes that one's place; a damaged one is kept aside.
/// Until it is back in place, as on a full disk, the save before is read where it is.
std::optional<SushiSaveData> FallBackToPreviousSave(int index) {
    // The order matters: the save before is proved readable first, then the damaged file is moved
    // away, and only then is the copy made. A failure in either of the first two steps returns
    // nothing and leaves the slot's file where it was.
    const StoredFile file = SlotFile(index);
    const StoredFile previous = file.Previous();
    if (!previous.Exists()) return std::nullopt;
    const Result<SushiSaveData> before = ReadGame(previous);
    if (!before) {
        Log::Error("[SushiSaveManager] The save before slot {0}'s cannot be read either: {1}", index, before.Error());
        return std::nullopt;
    }
    const bool missing = !file.Exists();
    // A missing file leaves nothing to move, so an empty name stands in for success.
    const Result<std::string> aside = missing ? Result<std::string>(std::string()) : file.MoveAside();
    // Going on would copy the save before over the damaged file, which could then no longer be
    // mended.
    if (!aside) {
        Log::Error("[SushiSaveManager] Slot {0} could not be read, nor moved aside: {1}", index, aside.Error());
        return std::nullopt;
    }
    // The mark described the save that was lost, not the older one that now takes its place.
    ForgetDayCutShort(index);
    // Looked up before the set changes below. If the copy fails after a damaged file was moved
    // aside, the next read finds the file missing and comes here again; the entry made the first
    // time keeps the player from being told twice. Once a copy succeeds the entry goes, so a later
    // loss is reported anew.
    const bool told = slotsAwaitingTheirSaveBefore->contains(index);
    if (const Status restored = previous.CopyTo(file); !restored) {
        Log::Error("[SushiSaveManager] The save before slot {0}'s could not be put back: {1}", index, restored.Error());
        slotsAwaitingTheirSaveBefore->insert(index);
    } else {
        slotsAwaitingTheirSaveBefore->erase(index);
    }
    if (missing) {
        Log::Warning("[SushiSaveManager] Slot {0} has no file; day {1}, saved before, is back", index,
                     before->currentDay);
        if (!told) TellWhichDayCameBackForMissingFile(index, before->currentDay);
    } else {
        Log::Warning(
            "[SushiSaveManager] Slot {0} could not be read and was kept as {1}; day {2}, saved before, is back", index,
            *aside, before->currentDay);
        TellWhichDayCameBack(index, before->currentDay, *aside);
    }
    return *before;
}

// Reads through ReadSlot, so it can trigger the fallback, with its file changes and its note to
// the player.
std::optional<SushiSaveData> ReadValidSlot(int index) {
    std::optional<SushiSaveData> data = SushiSaveManager::ReadSlot(index);
    return data && data->IsValid() ? data : std::nullopt;
}

/// What cannot be read today may yet be mended by hand: the slot's file, or else the save before that stands in for it.
/// Yields where it went.
std::optional<std::string> MoveSlotAside(int index) {
    const StoredFile file = SlotFile(index);
    const Result<std::string> aside = (file.Exists() ? file : file.Previous()).MoveAside();
    if (!aside) {
        Log::Error("[SushiSaveManager] Slot {0} could not be read, nor moved aside: {1}", index, aside.Error());
        return std::nullopt;
    }
    ForgetDayCutShort(index);
    Log::Warning("[SushiSaveManager] Slot {0} could not be read and was kept as {1}", index, *aside);
    return *aside;
}

/// A game given up or begun anew must not come back in place of the next one.
void DeletePreviousSave(int index) {
    // PrepareNewGame and DeleteSlot pass their index on unchecked, so the range is tested here.
    if (!IsSlot(index)) return;
    if (const Status deleted = SlotFile(index).Previous().Delete(); !deleted) {
        Log::Error("[SushiSaveManager] The save before slot {0}'s could not be deleted: {1}", index, deleted.Error());
    }
}

}  // namespace

int SushiSaveManager::ActiveSlot() {
    return state->activeSlot;
}

void SushiSaveManager::SetActiveSlot(int index) {
    // Out-of-range values are pulled in: 9 becomes 5 and -1 becomes 0. NO_SLOT therefore cannot be
    // set through this method.
    state->activeSlot = std::clamp(index, 0, MAX_SLOTS - 1);
}

GameDifficulty SushiSaveManager::CurrentDifficulty() {
    return state->currentDifficulty;
}

void SushiSaveManager::SetDifficulty(GameDifficulty difficulty) {
    state->currentDifficulty = difficulty;
    Log::Info("[SushiSaveManager] Zorluk modu ayarlandi: {0}", difficulty);
}

const std::vector<int>& SushiSaveManager::PendingTutorialIDs() {
    return state->pendingTutorialIDs;
}

void SushiSaveManager::ClearPendingTutorialIDs() {
    state->pendingTutorialIDs.clear();
}

bool SushiSaveManager::SlotExists(int index) {
    // Looks only at whether files are there, not at what they hold, so a damaged slot exists too.
    // An index out of range ends the test before a file name is built from it.
    return IsSlot(index) && (SlotFile(index).Exists() || SlotFile(index).Previous().Exists());
}

bool SushiSaveManager::IsSlotDamaged(int index) {
    // More than a query: a damaged slot whose save before is sound is restored by the read, and
    // then counts as not damaged.
    return SlotExists(index) && !ReadValidSlot(index);
}

bool SushiSaveManager::HasAnySave() {
    for (int index = 0; index < MAX_SLOTS; ++index) {
        if (SlotExists(index)) return true;
    }
    return false;
}

std::optional<SushiSaveData> SushiSaveManager::ReadSlot(int index) {
    if (!SlotExists(index)) return std::nullopt;
    // SlotExists has passed, so with the slot's own file gone the save before must be what was
    // found.
    if (!SlotFile(index).Exists()) return FallBackToPreviousSave(index);
    const Result<SushiSaveData> data = ReadGame(SlotFile(index));
    if (data) return *data;
    Log::Error("[SushiSaveManager] Slot {0} okuma hatasi: {1}", index, data.Error());
    return FallBackToPreviousSave(index);
}

void SushiSaveManager::RestoreDamagedSlots() {
    for (int index = 0; index < MAX_SLOTS; ++index) {
        // Called for its effect alone; the game it returns is not needed. Slots without a save
        // before are passed over, as there is nothing to fall back to.
        if (SlotFile(index).Previous().Exists()) ReadSlot(index);
    }
}

bool SushiSaveManager::SaveCurrentGame() {
    // NO_SLOT is -1 and fails IsSlot, so nothing is written before a game has been begun or
    // continued.
    if (IsSlot(ActiveSlot())) return SaveToSlot(ActiveSlot());
    Log::Error("[SushiSaveManager] Aktif slot belirlenmemiş! Kayıt yapılamadı.");
    return false;
}

bool SushiSaveManager::SaveToSlot(int index) {
    if (!IsSlot(index)) {
        Log::Error("[SushiSaveManager] Geçersiz slot index: {0}", index);
        return false;
    }
    const SushiSaveData data = CollectSaveData(index);
    if (const Status written = SlotFile(index).WriteText(ToJson(data).Indented()); !written) {
        Log::Error("[SushiSaveManager] Slot {0} kayıt hatası: {1}", index, written.Error());
        return false;
    }
    Log::Info("[SushiSaveManager] Slot {0} kaydedildi — Gün {1}, Para ${2:F0}", index, data.currentDay,
              data.totalMoney);
    // Only after a successful write: when writing fails, the mark must go on describing the save
    // that is still in the slot.
    ForgetDayCutShort(index);
    return true;
}

bool SushiSaveManager::SaveOnQuit() {
    const int slot = ActiveSlot();
    if (!IsSlot(slot) || !SaveToSlot(slot)) return false;
    // Has to follow SaveToSlot, which removes the mark. If marking fails the game is saved all the
    // same, so the result stays true and only the notice about the replayed day is lost.
    if (const Status marked = KeyValueStore::SetInt(DayCutShortKey(slot), 1); !marked) {
        Log::Error("[SushiSaveManager] Slot {0} is saved, but not marked as a day cut short: {1}", slot,
                   marked.Error());
    }
    Log::Info("[SushiSaveManager] Slot {0} saved on quitting: the next Continue plays day {1} again", slot,
              EventDataManager::Instance() ? EventDataManager::Instance()->GetCurrentDay() : 1);
    return true;
}

bool SushiSaveManager::LoadAndApply(int slotIndex) {
    // Read before the mark is looked up below, since a fallback to the save before removes the
    // mark. If nothing valid comes back, the state stays as it was and the earlier active slot is
    // kept.
    const std::optional<SushiSaveData> data = ReadValidSlot(slotIndex);
    if (!data) {
        Log::Error("[SushiSaveManager] Slot {0} geçersiz veya boş!", slotIndex);
        return false;
    }
    *state = {.activeSlot = slotIndex,
              .pendingLoadSlot = slotIndex,
              .currentDifficulty = data->GetDifficulty(),
              .pendingTutorialIDs = data->completedTutorialIDs,
              .continuesDayCutShort = IsDayCutShort(slotIndex),
              .pendingGame = data};
    // ApplyPendingLoad applies the game once more in the game scene; until then the tutorial steps
    // wait in pendingTutorialIDs.
    ApplyGameState(*data);
    Log::Info("[SushiSaveManager] Slot {0} yüklendi — Gün {1}, Para ${2:F0}, Zorluk: {3}", slotIndex, data->currentDay,
              data->totalMoney, data->GetDifficulty());
    return true;
}

void SushiSaveManager::ApplyPendingLoad() {
    // Taken out at once, so a second call finds NO_SLOT and does nothing.
    const int slot = std::exchange(state->pendingLoadSlot, NO_SLOT);
    if (slot == NO_SLOT) return;
    const std::optional<SushiSaveData> continued = std::exchange(state->pendingGame, std::nullopt);
    // Remembered since Continue, so it survives the removal of the stored mark when the file is
    // moved aside below.
    const bool cutShort = std::exchange(state->continuesDayCutShort, false);
    std::optional<SushiSaveData> data;
    // A readable file is simply read again, and a missing one, or one with no game held from
    // Continue, goes through the usual fallback. The else branch is for a file that has become
    // unreadable while the game from Continue is still in memory. Say Continue read day 7 and the
    // save before is day 6: the fallback would return day 6, whereas the copy in memory keeps day
    // 7.
    if (const Result<SushiSaveData> read = ReadGame(SlotFile(slot)); read || !continued || !SlotFile(slot).Exists()) {
        data = ReadValidSlot(slot);
    } else {
        // Damaged since Continue read it whole: that game goes on, and is saved in the slot again.
        Log::Error("[SushiSaveManager] Slot {0} okuma hatasi: {1}", slot, read.Error());
        if (const std::optional<std::string> aside = MoveSlotAside(slot)) {
            TellWhichDayCameBack(slot, continued->currentDay, *aside);
        }
        data = continued;
    }
    // With NO_SLOT, SaveCurrentGame and SaveOnQuit both refuse to write. A slot with no files left
    // stays active, as there is nothing in it to lose.
    if (!data) {
        // The game that now begins is not the slot's, and must not be saved over a file that may yet be rescued.
        if (SlotExists(slot)) state->activeSlot = NO_SLOT;
        return Log::Error("[SushiSaveManager] ApplyPendingLoad: Slot {0} okunamadi!", slot);
    }
    ApplyGameState(*data);
    ApplyToTutorialManager(*data);
    ClearPendingTutorialIDs();
    Log::Info("[SushiSaveManager] Pending load uygulandi — Gün {0}, Para ${1:F0}", data->currentDay, data->totalMoney);
    if (cutShort) {
        state->dayPlayedAgain = data->currentDay;
        Log::Info("[SushiSaveManager] Slot {0} was saved on quitting during day {1}, which is played again", slot,
                  data->currentDay);
    }
}

// Hands the day out once; later calls get nothing until another cut-short game is applied.
std::optional<int> SushiSaveManager::TakeDayPlayedAgain() {
    return std::exchange(state->dayPlayedAgain, std::nullopt);
}

void SushiSaveManager::PrepareNewGame(int slotIndex) {
    state->activeSlot = slotIndex;
    // This check may itself restore the save before. The slot then counts as sound and is deleted
    // like any other, while the damaged file has already been kept aside.
    if (IsSlotDamaged(slotIndex)) {
        MoveSlotAside(slotIndex);
    } else {
        DeleteSlot(slotIndex);
    }
    // DeleteSlot has done this already, but after MoveSlotAside a save before may still be there,
    // and the new game's slot could fall back to it.
    DeletePreviousSave(slotIndex);
    ResetGameState();
    ClearPendingTutorialIDs();
    // Drops what a Continue may have left waiting; otherwise ApplyPendingLoad would put the old
    // game over the new one. The difficulty is not touched here, so one chosen beforehand stays in
    // the state.
    state->pendingLoadSlot = NO_SLOT;
    state->pendingGame.reset();
    state->continuesDayCutShort = false;
    state->dayPlayedAgain.reset();
    state->newGame = true;
    Log::Info("[SushiSaveManager] Yeni oyun hazırlandı — Slot {0}, Zorluk: {1}", slotIndex, CurrentDifficulty());
}

// Reading the flag lowers it, so only the first caller after PrepareNewGame sees true.
bool SushiSaveManager::TakeNewGame() {
    return std::exchange(state->newGame, false);
}

void SushiSaveManager::DeleteSlot(int index) {
    // The save before goes first. Were the slot's file deleted first and the program stopped in
    // between, the next read would bring the deleted game back from it.
    DeletePreviousSave(index);
    if (IsSlot(index)) ForgetDayCutShort(index);
    if (!SlotExists(index)) return;
    if (const Status deleted = SlotFile(index).Delete()) {
        Log::Info("[SushiSaveManager] Slot {0} silindi", index);
    } else {
        Log::Error("[SushiSaveManager] Slot {0} silinemedi: {1}", index, deleted.Error());
    }
}

}  // namespace game
