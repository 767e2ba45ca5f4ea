/*
 * Drives the menu by button clicks, key taps and direct calls, then reads the outcome from the
 * visible panel, the log, the active scene, the key-value store and the save slots. BareMenu
 * composes the objects the menu works with, and the tests register with Scenes::Add the scenes
 * that a load is meant to reach. Loads are given time through RunFor or Step before their result
 * is checked. Save slots count from 0 in the code but from 1 in button names, so Slot4 is slot 3.
 */
#include "restaurant/frontend/menu.h"

#include "common/core/ledger/event_data_manager.h"
#include "common/frontend/store/store_services.h"
#include "common/persistence/files/mini_game_storage.h"
#include "common/persistence/preferences/save.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/storage/key_value_store.h"
#include "restaurant/core/game_canvas.h"
#include "restaurant/core/pause_manager.h"
#include "restaurant/frontend/settings.h"
#include "restaurant/persistence/save_slots_panel.h"
#include "restaurant/persistence/sushi_save_manager.h"
#include "scenes/common/services.h"
#include "scenes/common/ui_kit.h"
#include "scenes/restaurant/shell/slots_panel.h"
#include "support/play_test.h"

namespace game {
namespace {

/// A menu with all eight panels and no choice of difficulty, for the roads that the shipped menus have no button for.
class BareMenu : public PlayTest {
protected:
    BareMenu() {
        Compose([this] {
            AddPreferencesAndTranslator();
            Spawn<EventDataManager>();
            Spawn<PauseManager>();
            menu = kit::AddCanvas("Menu", 0).Object().AddComponent<Menu>();
            // Shows() dereferences the object of a page, so each entry needs one before a test
            // asks about it.
            for (Menu::Page& page : menu->Screens) page.object = kit::AddRect(*menu, "Page").Object();
            menu->saveSlotsPanel = AddSaveSlotsPanel(*menu);
        });
    }

    bool Shows(Menu::Panel panel) const { return menu->Screens[panel].object->IsActive(); }
    // The slot stays active afterwards, so the last slot saved is the one that a later deletion
    // hits. A failed ASSERT_TRUE in here leaves only this helper, not the calling test.
    static void SaveTo(int slot) {
        SushiSaveManager::SetActiveSlot(slot);
        ASSERT_TRUE(SushiSaveManager::SaveCurrentGame());
    }

    Ref<Menu> menu;
    LogCapture log;
};

TEST_F(BareMenu, ALoadThatCannotStartMayBeAskedForAgainButNotTwice) {
    // No scene called Game is registered yet, so this load fails and leaves the loading panel up.
    // That failure must not block the requests below.
    menu->PlayChosenPlanet();
    RunFor(0.3f);
    EXPECT_TRUE(log.Has("was not found") && Shows(Menu::LOADING));

    int loads = 0;
    Scenes::Add("Game", [&loads] { ++loads; });
    // Both calls ask for Game with no time passing between them, so one load runs and the other
    // request is logged as a duplicate.
    menu->SelectStage(3);
    menu->Restart();
    RunFor(0.6f);
    EXPECT_TRUE(log.Has("Ignored duplicate request: Game"));
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(KeyValueStore::GetInt("Stage"), 3);
}

TEST_F(BareMenu, ASlotDamagedSinceItWasListedLeadsBackAndANewGameIsNormal) {
    SaveTo(0);
    menu->Continue();
    // Continue() has already listed the slot as good, so the damage only comes to light when its
    // button is clicked.
    ASSERT_TRUE(WriteFile(DataPath("SaveSlot_0.json"), "{"));
    play->Click("Slot1");
    EXPECT_TRUE(log.Has("[Menu] Slot 0 yuklenemedi!") && Shows(Menu::MAIN));

    Scenes::Add("Game", [] {});
    // Chill is set first so that the final check proves a new game puts the difficulty back to
    // Normal, not that it was Normal all along.
    SushiSaveManager::SetDifficulty(GameDifficulty::Chill);
    menu->NewGame();
    play->Click("Slot4");
    RunFor(0.5f);
    EXPECT_EQ(Scenes::ActiveName(), "Game");
    EXPECT_EQ(SushiSaveManager::ActiveSlot(), 3);
    EXPECT_EQ(SushiSaveManager::CurrentDifficulty(), GameDifficulty::Normal);
}

TEST_F(BareMenu, GivingUpAndWinningDeleteOnlyTheActiveSlot) {
    SaveTo(0);
    SaveTo(1);
    PauseManager::Instance()->PauseGame();
    menu->GiveUp();
    // The condition is a chain of ORs, so slot 1 must be gone, the pause lifted and the menu
    // hidden for it to pass.
    EXPECT_FALSE(SushiSaveManager::SlotExists(1) || PauseManager::IsGamePaused() || menu->Object().IsActive());

    SaveTo(2);
    Scenes::Add("MainMenu", [] {});
    // GiveUp() switched the menu off, so it is switched on again before the second ending.
    menu->Object().SetActive(true);
    menu->SuccessReturnToMainMenu();
    RunFor(0.5f);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
    EXPECT_TRUE(SushiSaveManager::SlotExists(0) && !SushiSaveManager::SlotExists(2));
}

TEST_F(BareMenu, TheKeysLeadOnFromThePlanetsAndGoRoundTheGlossary) {
    menu->OpenPanel(Menu::PLANETS);
    play->Tap(Key::Enter);
    EXPECT_TRUE(Shows(Menu::SETTLERS));

    std::string opened;
    for (const char* name : {"a", "b", "c"}) {
        Button& tab = kit::AddButton(*menu, name, name, kit::Sized(64, 64));
        tab.OnClick.Subscribe([&opened, name] { opened += name; });
        menu->GlossaryTabs.tabs.emplace_back(tab);
    }
    // This call comes before the canvas opens its panel and must neither open a tab nor move the
    // selection.
    menu->OnTabChange(1);
    Spawn<GameCanvas>().OpenLeaderboardOnGameOverPanel();
    Step(2);
    // From tab a, -1 wraps back to c, 1 wraps forward to a, and 1 more reaches b, which spells
    // "cab".
    for (const int direction : {-1, 1, 1}) menu->OnTabChange(direction);
    EXPECT_EQ(opened, "cab");
}

TEST_F(BareMenu, ResettingTheSettingsSparesSlotsThatAreStorageEntries) {
    // With storage in use the slot shares the key-value store with entries such as Stage, so the
    // reset cannot simply empty the store.
    MiniGameStorage::SetUseStorage(true);
    SaveTo(0);
    Save::WriteInt("VSync", 0);
    ASSERT_TRUE(KeyValueStore::SetInt("Stage", 2));
    Scenes::Add("MainMenu", [] {});
    Settings::ResetSaveAndReloadMainMenu();
    EXPECT_TRUE(SushiSaveManager::SlotExists(0));
    EXPECT_FALSE(KeyValueStore::HasKey("Stage") || Save::Instance()->PlayerPrefs().HasKey("VSync"));
}

TEST_F(BareMenu, OnlyTheFirstOfEachStoreServiceOutlivesTheScene) {
    // This one sits on a child object and the leaderboards on an object of their own, so survival
    // is tested for both places.
    const Ref<SteamAchievementManager> achievements =
        GameObject::Create("Store").AddChild("Achievements").AddComponent<SteamAchievementManager>();
    const Ref<SteamLeaderboards> boards = Spawn<SteamLeaderboards>();
    Scenes::Add("Next", [] {
        Spawn<SteamAchievementManager>();
        Spawn<SteamLeaderboards>();
    });
    Scenes::Load("Next");
    Step(2);
    EXPECT_THAT(FindAll<SteamAchievementManager>(), testing::ElementsAre(achievements.Get()));
    EXPECT_THAT(FindAll<SteamLeaderboards>(), testing::ElementsAre(boards.Get()));
}

}  // namespace
}  // namespace game
