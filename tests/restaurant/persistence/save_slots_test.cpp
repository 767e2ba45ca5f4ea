/*
 * Writes slot files into a test data folder, runs the save manager over them, and checks both what
 * comes back into the game and what is left on disk. A save goes from the ledger and stock
 * managers into `SaveSlot_N.json`, while the save it replaces stays beside it as `.previous`. When
 * the slot file cannot be read, that earlier save is put back, the damaged text is kept under a
 * `.damaged` name, and a note for the player is queued. The save manager is called statically, so
 * which slot is current and which load is pending carry over from one call to the next, and the
 * order of calls matters. The panel tests drive the same files through the slot buttons, with a
 * subscriber that loads a slot when a game is continued.
 */
#include <filesystem>
#include <regex>

#include "common/core/ledger/event_data_manager.h"
#include "common/persistence/files/mini_game_storage.h"
#include "common/persistence/files/player_notes.h"
#include "common/persistence/files_test.h"
#include "engine/storage/json.h"
#include "restaurant/kitchen/stock/stock_manager.h"
#include "restaurant/persistence/save_slot_button.h"
#include "restaurant/persistence/save_slots_panel.h"
#include "restaurant/persistence/sushi_save_manager.h"
#include "scenes/restaurant/shell/slots_panel.h"
#include "support/full_disk.h"
#include "support/no_hard_links.h"
#include "support/saved_files.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Seconds since 1970. The saved text "05 Mar 2025 14:07" follows from it only in UTC, which is why
// the fixture sets the time zone.
constexpr std::int64_t MARCH_5_2025_1407_UTC = 1'741'183'620;

// Gives each test a fixed clock and a fresh scene holding the two managers that a save reads from
// and a load writes to.
class SaveSlots : public FilesTest {
protected:
    // The zone must be in force before any date is turned into text. `setenv` alone does not
    // guarantee that, so `tzset` makes the C library read TZ again.
    SaveSlots() {
        setenv("TZ", "UTC", 1);
        tzset();
        options.date = MARCH_5_2025_1407_UTC;
        BeginAnew();
    }

    // Restarts first and then spawns the managers. A test that needs to load before the managers
    // are there does the two steps itself.
    void BeginAnew() {
        Restart();
        Compose([] {
            Spawn<EventDataManager>();
            Spawn<StockManager>();
        });
    }
    // Dereferenced without a check, so this may be called only while a composed scene holds the
    // manager.
    static EventDataManager& Ledger() { return *EventDataManager::Instance(); }
    static StockManager& Stock() { return *StockManager::Instance(); }
    /// A whole slot 0 of day 12 with these members changed.
    static void PutSlot(std::string_view members) { Put("SaveSlot_0.json", SlotFile(members)); }
    /// Plays a game in a slot up to each of these days, saving each morning.
    void SaveDays(int slot, std::initializer_list<std::pair<int, float>> days) {
        // Makes the slot current as well as empty, so that `SaveCurrentGame` below writes to it.
        // With days {1, 1000} and {2, 1400}, the slot file ends at day 2 and `.previous` at day 1.
        SushiSaveManager::PrepareNewGame(slot);
        for (const auto& [day, money] : days) {
            Ledger().SetDay(day);
            Ledger().SetMoney(money);
            // A failed ASSERT returns from this helper only: the remaining days are skipped, but
            // the calling test goes on.
            ASSERT_TRUE(SushiSaveManager::SaveCurrentGame());
        }
    }
};

TEST_F(SaveSlots, TheFileHasItsMembersInOrderAndBringsTheGameBack) {
    // Chosen before the new game is prepared, and still expected in the file as "difficulty":3.
    SushiSaveManager::SetDifficulty(GameDifficulty::Mayhem);
    SushiSaveManager::PrepareNewGame(2);
    Ledger().SetDay(12);
    Ledger().SetMoney(1234.56f);
    // A count of -1 is legal for an ingredient, since one can be used at 0 against a penalty. It
    // must survive the save unchanged.
    Stock().LoadStockData({{9, 4}, {2, -1}});
    Stock().LoadHerbStockData({{"matcha", 3}});
    const LogCapture log;
    ASSERT_TRUE(SushiSaveManager::SaveCurrentGame());

    // The log rounds 1234.56 to $1235 and counts slots from 0, whereas messages to the player
    // count from 1.
    EXPECT_TRUE(log.Has("[SushiSaveManager] Slot 2 kaydedildi — Gün 12, Para $1235"));
    const std::string file = Content("SaveSlot_2.json");
    EXPECT_THAT(file, testing::StartsWith("{\n    \"slotIndex\": 2,\n    \"saveDate\": \"05 Mar 2025 14:07\",\n"));
    EXPECT_THAT(file, testing::EndsWith("\n}"));
    // Compacting drops the whitespace, so one string compares names, values and order together.
    // The layout itself is covered by the two checks above. Plates, cups and the empty tables were
    // not touched, so they show what a fresh stock saves.
    EXPECT_EQ(
        Json::Parse(file)->Compact(),
        R"({"slotIndex":2,"saveDate":"05 Mar 2025 14:07","saveTimestamp":1741183620,"difficulty":3,"currentDay":12,)"
        R"("totalMoney":1234.56,"unlockedRecipeIDs":[],"unlockedIngredientIDs":[],"unlockedDrinkIDs":[],)"
        R"("unlockedToolIDs":[],"unlockedSideDishIDs":[],"stockKeys":[9,2],"stockValues":[4,-1],)"
        R"("herbStockKeys":["matcha"],"herbStockValues":[3],"plateStockTiers":[0,1,2,3],)"
        R"("plateStockAmounts":[10,8,6,4],"cupStock":5,"completedTutorialIDs":[],"maxStockKeys":[],)"
        R"("maxStockValues":[],"herbMaxStockKeys":[],"herbMaxStockAmounts":[]})");

    // The load comes before the new scene has its managers, as when a menu loads a slot for the
    // game scene. The data has to wait until `ApplyPendingLoad` hands it over.
    Restart();
    ASSERT_TRUE(SushiSaveManager::LoadAndApply(2));
    Compose([] {
        Spawn<EventDataManager>();
        Spawn<StockManager>();
    });
    SushiSaveManager::ApplyPendingLoad();
    ASSERT_TRUE(SushiSaveManager::SaveCurrentGame());
    // Equality to the byte includes saveTimestamp, so it depends on the fixture's fixed date.
    EXPECT_EQ(Content("SaveSlot_2.json"), file);
}

TEST_F(SaveSlots, DishesThatAreOutAreSavedAsStockButOnlyOnce) {
    // Gold plates go from 4 to 1 and cups from 5 to 2. One of each then returns, which leaves 2
    // plates and 3 cups in stock and two of each still out.
    for (int use = 0; use < 3; ++use) ASSERT_TRUE(Stock().UsePlateStock(PlateTier::Gold) && Stock().UseCupStock());
    Stock().AddPlateStock(PlateTier::Gold, 1);
    Stock().AddCupStock(1);

    // The save counts what is out as stock: 2 + 2 = 4 plates and 3 + 2 = 5 cups. The second round
    // would give 6 and 7 if the load left those two still marked as out.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(SushiSaveManager::SaveToSlot(0) && SushiSaveManager::LoadAndApply(0));
        EXPECT_EQ(Stock().GetPlateStock(PlateTier::Gold), 4);
        EXPECT_EQ(Stock().CupStock(), 5);
    }
}

TEST_F(SaveSlots, ATableIsEmptiedWhenEmptyAndItsCountsAreBounded) {
    // These entries are there to be replaced. A load that skipped empty tables would leave the
    // matcha behind.
    Stock().LoadStockData({{1, 1}});
    Stock().LoadHerbStockData({{"matcha", 1}});
    Stock().LoadMaxStockOverrides({{1, 50}});
    PutSlot(R"("stockKeys":[1],"stockValues":[7],"herbStockKeys":[],"herbStockValues":[],"maxStockKeys":[1],)"
            R"("maxStockValues":[50],"plateStockTiers":[0,77,1,0],"plateStockAmounts":[1,1,2147483647,2],)"
            R"("totalMoney":0,"difficulty":3)");
    ASSERT_TRUE(SushiSaveManager::LoadAndApply(0));

    // The 1 set above gives way to the 7 from the file, which is within the override of 50.
    EXPECT_THAT(Stock().GetAllStockData().Values(), ElementsAre(7));
    EXPECT_THAT(Stock().GetAllHerbStockData().Keys(), IsEmpty());
    EXPECT_THAT(Stock().GetMaxStockOverrides().Values(), ElementsAre(50));
    // Tier 0 is listed twice and the last amount, 2, wins. Tier 1 asks for 2147483647 and is held
    // to 8. Tiers 2 and 3 are not listed and keep 6 and 4, and the unknown tier 77 keeps its 1.
    EXPECT_THAT(Stock().GetPlateStockData().Values(), ElementsAre(2, 8, 6, 4, 1));
    EXPECT_EQ(Stock().CupStock(), 0);
    // A balance of 0 is a real balance and must not be replaced by the 1000 of a new game.
    EXPECT_EQ(Ledger().GetTotalMoney(), 0);
}

TEST_F(SaveSlots, ASlotThatLacksAnyMemberOrPairsItsStockUnevenlyIsDamagedAndTheSaveBeforeComesBack) {
    SaveDays(0, {{1, 1000}, {2, 1400}});
    const std::string whole = Content("SaveSlot_0.json");
    const std::string before = Content("SaveSlot_0.json.previous");
    std::vector<std::string> damaged;
    const Result<Json> members = Json::Parse(whole);
    // Makes one file for each member of a real save, with just that member taken out, so a member
    // added to the format later is covered without changing the test.
    for (const auto& [member, value] : members->AsObject()) damaged.push_back(Edited(whole, "", {member}));
    for (const char* uneven :
         {R"("stockKeys":[1,2],"stockValues":[3])", R"("herbStockKeys":["a"],"herbStockValues":[])",
          R"("plateStockTiers":[0],"plateStockAmounts":[1,2])", R"("maxStockKeys":[],"maxStockValues":[5])",
          R"("herbMaxStockKeys":["a","b"],"herbMaxStockAmounts":[1])", R"("stockKeys":null,"stockValues":[])",
          R"("unlockedRecipeIDs":null)", R"("cupStock":null)"}) {
        // These keep the member but spoil its value: key and value lists of different lengths, or
        // null where a list or number belongs. An empty list is valid, null is not.
        damaged.push_back(Edited(whole, uneven));
    }
    // Both files are written anew in each round because reading a damaged slot changes them. The
    // notes are drained as well, so that the count of one below belongs to this round alone.
    for (const std::string& content : damaged) {
        Put("SaveSlot_0.json", content);
        Put("SaveSlot_0.json.previous", before);
        std::ignore = TakeNotesForPlayer();
        const std::optional<SushiSaveData> read = SushiSaveManager::ReadSlot(0);
        ASSERT_TRUE(read) << content;
        // Day 2 was the damaged save, so day 1 proves that the data came from `.previous`.
        EXPECT_EQ(read->currentDay, 1) << content;
        EXPECT_THAT(TakeDamaged("SaveSlot_0.json"), ElementsAre(content));
        EXPECT_THAT(TakeNotesForPlayer(), testing::SizeIs(1)) << content;
        // The earlier save is also written back as the slot file, so the next read finds a whole
        // slot without another fallback.
        EXPECT_EQ(Content("SaveSlot_0.json"), before) << content;
    }
}

// The damage here lies in the values: the JSON has every member, but some hold numbers that play
// cannot produce. The last four cases mark the other side of the bounds and must load as they are.
TEST_F(SaveSlots, AValueThatNoGameWritesIsADamagedSlotAndTheSaveBeforeComesBack) {
    SaveDays(0, {{1, 1000}, {2, 1400}});
    const std::string whole = Content("SaveSlot_0.json");
    const std::string before = Content("SaveSlot_0.json.previous");
    // `damaged` decides everything expected of a case: which day is read, whether a file is set
    // aside, whether a note is left and what the slot file holds afterwards.
    struct Case {
        const char* members;
        bool damaged;
    };
    const Case cases[] = {
        // No purchase overdraws, and no count of cups or plates goes below 0.
        {R"("totalMoney":-5)", true},
        {R"("totalMoney":-0.01)", true},
        {R"("totalMoney":1e400)", true},  // Beyond any number, which the reader takes for infinity.
        {R"("cupStock":-1)", true},
        {R"("plateStockTiers":[0,1],"plateStockAmounts":[4,-3])", true},
        // Four difficulties.
        {R"("difficulty":99)", true},
        {R"("difficulty":-7)", true},
        {R"("difficulty":4)", true},
        // What play leaves: an ingredient or herb used at 0 against a penalty, and any balance of 0 or more.
        {R"("stockKeys":[1],"stockValues":[-4])", false},
        {R"("herbStockKeys":["matcha"],"herbStockValues":[-2])", false},
        {R"("difficulty":0,"totalMoney":0,"cupStock":0)", false},
        {R"("difficulty":3,"totalMoney":3e38)", false},
    };
    for (const auto& [members, damaged] : cases) {
        // 1e400 is put straight into the text, so the reader meets those very characters. The
        // pattern counts on the single space that the save format puts after a colon.
        const std::string content =
            std::string_view(members).find("1e400") == std::string_view::npos
                ? Edited(whole, members)
                : std::regex_replace(whole, std::regex(R"("totalMoney": [0-9.]+)"), R"("totalMoney": 1e400)");
        Put("SaveSlot_0.json", content);
        Put("SaveSlot_0.json.previous", before);
        std::ignore = TakeNotesForPlayer();
        const std::optional<SushiSaveData> read = SushiSaveManager::ReadSlot(0);
        ASSERT_TRUE(read) << members;
        EXPECT_EQ(read->currentDay, damaged ? 1 : 2) << members;
        using Files = testing::Matcher<std::vector<std::string>>;
        // `ElementsAre` and `IsEmpty` return unrelated types, which a conditional expression
        // cannot join. Converting both to `Files` gives the two branches one type.
        EXPECT_THAT(TakeDamaged("SaveSlot_0.json"), damaged ? Files(ElementsAre(content)) : Files(IsEmpty()))
            << members;
        // Slot index 0 is "Slot 1" to the player. Only the start is compared, because the name of
        // the kept file goes on after the hyphen.
        const Files told = ElementsAre(testing::StartsWith(
            "Slot 1 could not be read, so the game saved before it came back: day 1. The damaged file was kept as "
            "SaveSlot_0.json.damaged-"));
        EXPECT_THAT(TakeNotesForPlayer(), damaged ? told : Files(IsEmpty())) << members;
        EXPECT_EQ(Content("SaveSlot_0.json"), damaged ? before : content) << members;
    }
}

// There is no `.previous` here, so there is nothing to fall back on and the load itself has to
// fail.
TEST_F(SaveSlots, ASlotThatCannotBeReadIsNeitherLoadedNorSavedOver) {
    std::vector<std::string> damaged = DamagedFiles();
    // These parse as JSON but hold no usable day: a string, a day below 1, and 4294967297, which
    // is 2^32 + 1 and would pass for day 1 if it were cut to 32 bits.
    damaged.insert(damaged.end(), {SlotFile(R"("currentDay":"2")"), SlotFile(R"("currentDay":0)"),
                                   SlotFile(R"("currentDay":4294967297)")});
    for (const std::string& content : damaged) {
        Put("SaveSlot_0.json", content);
        // Only the first 40 characters go into the failure message, since some contents may be
        // long.
        EXPECT_FALSE(SushiSaveManager::LoadAndApply(0)) << content.substr(0, 40);
    }
    // None of the failed loads made slot 0 current, so there is no slot to save to and the damaged
    // file is not overwritten.
    EXPECT_FALSE(SushiSaveManager::SaveCurrentGame());

    PutSlot(R"("completedTutorialIDs":[3,4])");
    ASSERT_TRUE(SushiSaveManager::LoadAndApply(0));
    EXPECT_THAT(SushiSaveManager::PendingTutorialIDs(), ElementsAre(3, 4));
    // Damaged between the menu and the game scene: kept aside, and the game that Continue read goes on in its slot.
    Put("SaveSlot_0.json", "{damaged meanwhile");
    SushiSaveManager::ApplyPendingLoad();
    // Day 12 comes from the data read by `LoadAndApply`, not from a second read of the file, which
    // is damaged by now.
    EXPECT_EQ(Ledger().GetCurrentDay(), 12);
    EXPECT_THAT(TakeDamaged("SaveSlot_0.json"), ElementsAre("{damaged meanwhile"));
    // The slot stayed current and its damaged file is out of the way, so the next save makes it
    // whole again.
    EXPECT_TRUE(SushiSaveManager::SaveCurrentGame());
    EXPECT_EQ(SushiSaveManager::ReadSlot(0)->currentDay, 12);
}

/// The files in the data folder whose names begin so.
std::vector<std::string> FilesNamed(const std::string& start) {
    std::vector<std::string> names;
    // An empty name gives the data folder itself. The iterator promises no order, so callers
    // should not rely on the position of a name in the result.
    for (const auto& entry : std::filesystem::directory_iterator(DataPath(""))) {
        if (const std::string name = entry.path().filename().string(); name.starts_with(start)) names.push_back(name);
    }
    return names;
}

TEST_F(SaveSlots, ANewGameMovesADamagedSlotAsideInsteadOfDeletingIt) {
    // One content is not JSON at all. The other parses but has day 0, which is no game. Both count
    // as damaged, and both are worth keeping.
    for (const std::string content : {"{damaged", R"({"saveTimestamp":1,"currentDay":0})"}) {
        Put("SaveSlot_4.json", content);
        EXPECT_TRUE(SushiSaveManager::IsSlotDamaged(4));
        SushiSaveManager::PrepareNewGame(4);
        EXPECT_FALSE(SushiSaveManager::SlotExists(4));
    }
    const std::vector<std::string> aside = FilesNamed("SaveSlot_4.json.damaged-");
    // Both files were set aside under the same fixed date, so a count of 2 shows that the second
    // did not overwrite the first.
    ASSERT_EQ(aside.size(), 2);
    EXPECT_THAT((std::vector{Content(aside[0]), Content(aside[1])}),
                testing::UnorderedElementsAre("{damaged", R"({"saveTimestamp":1,"currentDay":0})"));

    // A slot without a file is empty, not damaged.
    EXPECT_FALSE(SushiSaveManager::IsSlotDamaged(4));
    PutSlot(R"("totalMoney":5)");
    EXPECT_FALSE(SushiSaveManager::IsSlotDamaged(0));

    // From here the slots live in `MiniGameStorage` instead of the data folder. Kept copies have
    // plain names there: the first is `.damaged` and the second `.damaged-2`.
    MiniGameStorage::SetUseStorage(true);
    for (const char* content : {"{damaged", "{damaged again"}) {
        ASSERT_TRUE(MiniGameStorage::WriteText("SaveSlot_1.json", content));
        SushiSaveManager::PrepareNewGame(1);
        EXPECT_FALSE(SushiSaveManager::SlotExists(1));
    }
    EXPECT_EQ(MiniGameStorage::ReadText("SaveSlot_1.json.damaged"), "{damaged");
    EXPECT_EQ(MiniGameStorage::ReadText("SaveSlot_1.json.damaged-2"), "{damaged again");
}

TEST_F(SaveSlots, ANewGameEmptiesItsSlotAndAFailedSaveSaysSo) {
    PutSlot(R"("totalMoney":5)");
    ASSERT_TRUE(SushiSaveManager::LoadAndApply(0));
    // The load has already put day 12 and $5 into play, so the new game has to undo that as well
    // as empty the slot. `ApplyPendingLoad` is called afterwards to show that the old load is no
    // longer waiting.
    SushiSaveManager::PrepareNewGame(0);
    SushiSaveManager::ApplyPendingLoad();
    EXPECT_FALSE(SushiSaveManager::HasAnySave());
    EXPECT_EQ(Ledger().GetCurrentDay(), 1);
    EXPECT_EQ(Ledger().GetTotalMoney(), 1000);

    // Valid slots run from 0 to 5, so these are the nearest indexes outside on each side.
    EXPECT_FALSE(SushiSaveManager::SaveToSlot(-1) || SushiSaveManager::SaveToSlot(6));
    BreakDisk();
    // The slot is valid this time. The failure comes from the disk and reaches the caller as the
    // return value.
    EXPECT_FALSE(SushiSaveManager::SaveCurrentGame());
}

// Adds the panel to the save fixture, with slot 0 filled and the others empty, and records each
// choice the panel confirms.
class SlotsPanel : public SaveSlots {
protected:
    SlotsPanel() {
        PutSlot(R"("totalMoney":1234.4)");
        Compose([this] { panel = AddSaveSlotsPanel(kit::AddCanvas("Menu", 0)); });
        // Does what the menu would do with a confirmed slot: a continued game is loaded at once,
        // so tests can look at the ledger right after a click. A new game is only recorded.
        panel->OnSlotConfirmed.Subscribe([this](int slot, bool isNewGame) {
            chosen.emplace_back(slot, isNewGame);
            if (!isNewGame) SushiSaveManager::LoadAndApply(slot);
        });
    }

    // The labels are made when the panel opens, so a test that changes a slot file has to open the
    // panel again. The step lets a frame pass before any click.
    void Open(SlotPanelMode mode) {
        panel->Open(mode);
        Step();
    }
    // Goes through the real button, so one that is not interactable swallows the click. Calling
    // `OnSlotClicked` directly gets round that.
    void ClickSlot(int index) { Click(*panel->slotButtons[index]); }

    Ref<SaveSlotsPanel> panel;
    // Slot index and whether it is a new game, in the order the panel confirmed them.
    std::vector<std::pair<int, bool>> chosen;
};

TEST_F(SlotsPanel, ContinueOffersOnlyTheFilledSlots) {
    Open(SlotPanelMode::Continue);
    EXPECT_EQ(panel->headerText->GetText(), "Continue");
    // Money is shown without decimals, so 1234.4 becomes $1234. The month is not padded, while the
    // day has two digits.
    EXPECT_EQ(panel->slotButtons[0]->buttonLabel->GetText(), "Day 12  -  $1234\n2025  3月/05日  14:07");
    EXPECT_EQ(panel->slotButtons[5]->slotNameText->GetText(), "Slot 6");
    EXPECT_EQ(panel->slotButtons[5]->buttonLabel->GetText(), "Empty Slot");

    // Opening the panel a second time must not make a click count twice: slot 0 is reported once
    // below, and the empty slot 5 not at all.
    Open(SlotPanelMode::Continue);
    ClickSlot(5);
    ClickSlot(0);
    EXPECT_THAT(chosen, ElementsAre(Pair(0, false)));
}

TEST_F(SlotsPanel, ASlotShowsItsDayAndMoneyAsALoadWouldLeaveThem) {
    // The first case is bounded and still loads: its day comes down to 1000000, while 2e9 is kept.
    // The others have a negative or null value and count as damaged.
    const std::pair<const char*, const char*> cases[] = {
        {R"("currentDay":2147483647,"totalMoney":2e9)", "Day 1000000  -  $2000000000"},
        {R"("currentDay":-5,"totalMoney":-1e9)", "Damaged: cannot be read"},
        {R"("currentDay":3,"totalMoney":-1e9)", "Damaged: cannot be read"},
        {R"("currentDay":11,"totalMoney":null)", "Damaged: cannot be read"},
    };
    for (const auto& [members, shown] : cases) {
        PutSlot(members);
        Open(SlotPanelMode::Continue);
        const std::string label = panel->slotButtons[0]->buttonLabel->GetText();
        // Compares the first line only, as the date follows it. The damaged label has no line
        // break, so `find` returns npos and the whole text is taken.
        EXPECT_EQ(label.substr(0, label.find('\n')), shown) << members;
        // A damaged slot cannot be clicked, so there is no load to compare with.
        if (!panel->slotButtons[0]->button->IsInteractable()) continue;
        ClickSlot(0);
        // Builds the same text from the ledger after the load, so label and game cannot apply
        // different bounds unnoticed.
        EXPECT_EQ(Format("Day {0}  -  ${1:F0}", Ledger().GetCurrentDay(), Ledger().GetTotalMoney()), shown);
    }
}

TEST_F(SlotsPanel, ASlotSavedWhileTheClockReadBefore1970IsAGameLikeAnyOther) {
    // -1000 seconds is 16 minutes and 40 seconds before 1970, which is 23:43:20 on 31 December
    // 1969. A negative timestamp must not be taken for an empty or damaged slot.
    Put("SaveSlot_3.json", SlotFile(R"("saveTimestamp":-1000,"currentDay":11,"totalMoney":11068)"));
    Open(SlotPanelMode::Continue);
    EXPECT_EQ(panel->slotButtons[3]->buttonLabel->GetText(), "Day 11  -  $11068\n1969  12月/31日  23:43");
    ClickSlot(3);
    EXPECT_THAT(chosen, ElementsAre(Pair(3, false)));
    EXPECT_EQ(Ledger().GetTotalMoney(), 11068);
    EXPECT_FALSE(SushiSaveManager::IsSlotDamaged(3));
}

TEST_F(SlotsPanel, ADamagedSlotFallsBackToTheSaveBeforeAndThePlayerIsToldWhichDay) {
    // Three saves show that only the latest earlier one is kept: `.previous` holds day 10, no
    // longer day 9.
    SaveDays(1, {{9, 4000}, {10, 5000}, {11, 6000}});
    EXPECT_EQ(Json::Parse(Content("SaveSlot_1.json.previous"))->Find("currentDay")->AsInt(), 10);
    const std::string whole = Content("SaveSlot_1.json");
    // Half a file no longer parses. The second text stays valid JSON, because the pattern takes
    // the comma along with the member, but totalMoney is missing.
    const std::string damaged[] = {whole.substr(0, whole.size() / 2),
                                   std::regex_replace(whole, std::regex(R"(\s*"totalMoney": [0-9.]+,)"), "")};
    for (const std::string& content : damaged) {
        Put("SaveSlot_1.json", content);
        Put("SaveSlot_1.json.previous", Content("SaveSlot_1.json.previous"));
        std::ignore = TakeNotesForPlayer();
        Open(SlotPanelMode::Continue);
        const SaveSlotButton& slot = *panel->slotButtons[1];
        EXPECT_THAT(slot.buttonLabel->GetText(), testing::StartsWith("Day 10  -  $5000\n"));
        // The slot was repaired while the panel opened, so it can be continued like any filled
        // slot.
        EXPECT_TRUE(slot.button->IsInteractable());
        const std::vector<std::string> aside = TakeDamaged("SaveSlot_1.json");
        EXPECT_THAT(aside, ElementsAre(content));
        const std::vector<std::string> notes = TakeNotesForPlayer();
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_THAT(notes[0], testing::StartsWith("Slot 2 could not be read, so the game saved before it came back: "
                                                  "day 10. The damaged file was kept as SaveSlot_1.json.damaged-"));
        ClickSlot(1);
        EXPECT_EQ(Ledger().GetCurrentDay(), 10);
        EXPECT_EQ(Ledger().GetTotalMoney(), 5000);
        chosen.clear();
    }

    // With the save before damaged too, nothing comes back, and nothing is moved.
    Put("SaveSlot_1.json", "{damaged");
    Put("SaveSlot_1.json.previous", "{damaged before");
    Open(SlotPanelMode::Continue);
    EXPECT_EQ(panel->slotButtons[1]->buttonLabel->GetText(), "Damaged: cannot be read");
    // With no sound save to put in its place, the damaged file stays where it is. Opening the
    // panel alone neither moves it nor leaves a note.
    EXPECT_THAT(TakeDamaged("SaveSlot_1.json"), IsEmpty());
    EXPECT_THAT(TakeNotesForPlayer(), IsEmpty());
}

TEST_F(SlotsPanel, ASlotWhoseFileIsMissingBesideASoundSaveBeforeOffersThatOne) {
    SaveDays(1, {{9, 4000}, {10, 5000}});
    // As a start leaves it that was killed between moving a damaged slot aside and putting the save before back.
    std::filesystem::remove(DataPath("SaveSlot_1.json"));
    std::ignore = TakeNotesForPlayer();
    // A lone `.previous` is enough to count as a save.
    EXPECT_TRUE(SushiSaveManager::HasAnySave());

    // Repairs the slots without a panel or a load. As there was no damaged file to keep, the note
    // speaks of a missing file and names no copy.
    SushiSaveManager::RestoreDamagedSlots();
    EXPECT_THAT(TakeNotesForPlayer(),
                ElementsAre("The file of slot 2 was missing, so the game saved before it came back: day 9."));
    // The earlier save is copied back, not moved, so `.previous` is still there for the next
    // mishap.
    EXPECT_EQ(Content("SaveSlot_1.json"), Content("SaveSlot_1.json.previous"));
    Open(SlotPanelMode::NewGame);
    EXPECT_THAT(panel->slotButtons[1]->buttonLabel->GetText(), testing::StartsWith("Day 9  -  $4000\n"));
    ClickSlot(1);
    // The restored slot counts as filled, so a new game there has to be confirmed first, and No
    // leaves it alone.
    EXPECT_THAT(chosen, IsEmpty());
    Click(*panel->confirmNoButton);

    Open(SlotPanelMode::Continue);
    ClickSlot(1);
    SushiSaveManager::ApplyPendingLoad();
    EXPECT_EQ(Ledger().GetCurrentDay(), 9);
    // The slot file exists again, so opening and loading do not restore it a second time or repeat
    // the note.
    EXPECT_THAT(TakeNotesForPlayer(), IsEmpty());

    // A lone save before that holds no game is a damaged slot, which a new game there moves aside.
    std::filesystem::remove(DataPath("SaveSlot_1.json"));
    Put("SaveSlot_1.json.previous", "{damaged");
    EXPECT_TRUE(SushiSaveManager::IsSlotDamaged(1));
    SushiSaveManager::PrepareNewGame(1);
    // The damaged earlier save is kept under its own name, with `.previous` still in it.
    EXPECT_THAT(TakeDamaged("SaveSlot_1.json.previous"), ElementsAre("{damaged"));
    EXPECT_FALSE(SushiSaveManager::SlotExists(1));
}

TEST_F(SaveSlots, NeitherAFullDiskNorADamagedFileCostsTheSaveBefore) {
    SaveDays(1, {{9, 4000}, {10, 5000}});
    const std::string dayNine = Content("SaveSlot_1.json.previous");
    {
        // The disk is full only within this block. The ledger stays at day 11, so the save after
        // it writes that day.
        const FullDisk full;
        Ledger().SetDay(11);
        EXPECT_FALSE(SushiSaveManager::SaveCurrentGame());
    }
    EXPECT_EQ(Content("SaveSlot_1.json.previous"), dayNine);

    Put("SaveSlot_1.json", "{damaged");
    ASSERT_TRUE(SushiSaveManager::SaveCurrentGame());
    // A damaged slot file must not become the new `.previous`, since that would replace the last
    // sound save, day 9, with rubbish.
    EXPECT_EQ(Content("SaveSlot_1.json.previous"), dayNine);
    EXPECT_EQ(SushiSaveManager::ReadSlot(1)->currentDay, 11);
}

TEST_F(SaveSlots, OnADiskWithoutSecondNamesTooFullForACopyTheSaveFailsAndKeepsBoth) {
    // Errors a file system can give when it refuses a hard link. The earlier save then has to be
    // kept by copying, which needs room.
    for (const int error : {EXDEV, EPERM}) {
        SaveDays(1, {{2, 4000}, {3, 5000}});
        // More than the room left.
        Put("SaveSlot_1.json", Content("SaveSlot_1.json") + std::string(8192, ' '));
        // JSON allows trailing blanks, so the padded file is still a sound save of day 3. With
        // more than 8192 bytes it cannot be copied into the 4096 left.
        const std::string dayThree = Content("SaveSlot_1.json");
        const std::string dayTwo = Content("SaveSlot_1.json.previous");
        {
            const NearlyFullDiskWithoutHardLinks nearlyFull(error, 4096);
            Ledger().SetDay(4);
            EXPECT_FALSE(SushiSaveManager::SaveCurrentGame()) << error;
        }
        // Compared inside EXPECT_TRUE so that a failure does not print thousands of blanks.
        EXPECT_TRUE(Content("SaveSlot_1.json") == dayThree) << error;
        EXPECT_EQ(Content("SaveSlot_1.json.previous"), dayTwo) << error;

        // With room again the same save goes through, and the padded day 3 becomes the earlier
        // save unchanged.
        ASSERT_TRUE(SushiSaveManager::SaveCurrentGame());
        EXPECT_EQ(SushiSaveManager::ReadSlot(1)->currentDay, 4);
        EXPECT_TRUE(Content("SaveSlot_1.json.previous") == dayThree) << error;
    }
}

// An earlier save that outlived its game could later bring back a game the player had dropped.
TEST_F(SaveSlots, AGameGivenUpOrBegunAnewTakesTheSaveBeforeWithIt) {
    for (const bool givenUp : {true, false}) {
        SaveDays(2, {{4, 100}, {5, 200}});
        ASSERT_TRUE(Exists("SaveSlot_2.json.previous"));
        givenUp ? SushiSaveManager::DeleteSlot(2) : SushiSaveManager::PrepareNewGame(2);
        EXPECT_FALSE(Exists("SaveSlot_2.json.previous"));
        EXPECT_FALSE(Exists("SaveSlot_2.json"));
        Ledger().SetDay(1);
        // This is the first save of the next game, so it has no `.previous`. Had the old one
        // survived, the damaged slot below would fall back to day 4 of the former game instead of
        // counting as damaged.
        ASSERT_TRUE(SushiSaveManager::SaveToSlot(2));
        Put("SaveSlot_2.json", "{damaged");
        EXPECT_TRUE(SushiSaveManager::IsSlotDamaged(2));
        SushiSaveManager::DeleteSlot(2);
    }

    // The same fallback has to work when the slots are kept in `MiniGameStorage`.
    MiniGameStorage::SetUseStorage(true);
    SaveDays(3, {{4, 100}, {5, 200}});
    ASSERT_TRUE(MiniGameStorage::WriteText("SaveSlot_3.json", "{damaged"));
    ASSERT_TRUE(SushiSaveManager::LoadAndApply(3));
    EXPECT_EQ(Ledger().GetCurrentDay(), 4);
    EXPECT_EQ(MiniGameStorage::ReadText("SaveSlot_3.json.damaged"), "{damaged");
}

TEST_F(SlotsPanel, ADamagedSlotSaysSoCannotBeContinuedAndAsksBeforeANewGame) {
    Put("SaveSlot_2.json", "{\"saveTimestamp\":");
    Open(SlotPanelMode::Continue);
    const SaveSlotButton& damaged = *panel->slotButtons[2];
    EXPECT_EQ(damaged.buttonLabel->GetText(), "Damaged: cannot be read");
    EXPECT_TRUE(damaged.IsDamaged() && !damaged.IsEmpty());
    EXPECT_FALSE(damaged.button->IsInteractable());
    // Calls the handler past the disabled button: it has to refuse a damaged slot by itself.
    panel->OnSlotClicked(*panel->slotButtons[2]);
    EXPECT_THAT(chosen, IsEmpty());

    Open(SlotPanelMode::NewGame);
    // A damaged slot is not empty, so starting over in it needs a Yes, as it does in a filled one.
    ClickSlot(2);
    EXPECT_THAT(chosen, IsEmpty());
    Click(*panel->confirmYesButton);
    EXPECT_THAT(chosen, ElementsAre(Pair(2, true)));
}

TEST_F(SlotsPanel, ANewGameOnAFilledSlotWaitsForYesAndShieldsTheOthers) {
    Open(SlotPanelMode::NewGame);
    ClickSlot(0);
    // While the question about slot 0 is open, a click on slot 1 must neither start a game nor
    // change which slot the question is about.
    ClickSlot(1);
    Click(*panel->confirmNoButton);
    // No forgets the slot that was asked about, so a Yes that arrives late confirms nothing.
    panel->OnConfirmYes();
    EXPECT_THAT(chosen, IsEmpty());

    // Slot 1 is empty and starts at once without a question, which is why it comes first in the
    // result. Slot 0 follows after its Yes.
    ClickSlot(1);
    ClickSlot(0);
    Click(*panel->confirmYesButton);
    EXPECT_THAT(chosen, ElementsAre(Pair(1, true), Pair(0, true)));
}

}  // namespace

}  // namespace game
