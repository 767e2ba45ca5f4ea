/*
 * Runs the main menu and the pause menu as numbered screens of which one shows at a time, and
 * takes the player to other scenes. `OpenPanel` hides everything, shows one screen and selects a
 * control on it; the slot and mode panels lie outside the numbering and answer through events. A
 * new game goes from the slot to the mode, if there is a panel for it, and then to `StartNewGame`,
 * while a saved one is loaded as soon as its slot is confirmed. Both end in `LeaveFor`, which
 * shows the loading screen and starts a load that refuses a second one beside it.
 */
#include "restaurant/frontend/menu.h"

#include "common/core/boot/level_manager.h"
#include "common/core/pointer/control_system.h"
#include "common/frontend/audio/ui_audio_manager.h"
#include "common/frontend/localization/translate.h"
#include "common/persistence/preferences/save.h"
#include "engine/application.h"
#include "engine/scene/scenes.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/raycasters.h"
#include "restaurant/core/pause_manager.h"
#include "restaurant/frontend/mode_select_panel.h"
#include "restaurant/kitchen/book/recipe_book_ui.h"
#include "restaurant/persistence/save_slots_panel.h"
#include "restaurant/persistence/sushi_save_manager.h"
#include "restaurant/platform/ad_manager.h"

namespace game {
namespace {

constexpr float LOADING_SCREEN_TIME = 0.2f;
constexpr float PROGRESS_LOG_INTERVAL = 1;
constexpr float STALL_WARNING_INTERVAL = 5;
constexpr int TEST_KEY_EXPERIENCE = 5000;

void PlaySound(std::string_view name) {
    if (const auto* sounds = UIAudioManager::Instance()) sounds->Play(name);
}

void ContinueGame() {
    if (auto* pause = PauseManager::Instance()) pause->ContinueGame();
}

bool IsShown(const Component* panel) {
    return panel && panel->Object().IsActiveSelf();
}

// Waits until the load is done and reports on it meanwhile. The arguments are taken by value
// because the coroutine needs them across frames.
Routine WatchLoad(std::string name, std::shared_ptr<SceneLoad> load) {
    float nextLog = 0;
    float nextWarning = 0;
    std::optional<float> readySince;
    for (; !load->isDone; co_await NextFrame()) {
        const float now = Time::RealNow();
        if (now >= nextLog) {
            Log::Info("[Menu] Loading {0}: {1:P0}, allowActivation={2}", name, load->progress, load->allowActivation);
            nextLog = now + PROGRESS_LOG_INTERVAL;
        }
        // The first pass at the ready mark only notes the time and sets the next warning five
        // seconds ahead. A load ready at second 10 is thus warned about at about 15 and 20, with
        // waits of 5 and 10 seconds.
        if (load->progress < SceneLoad::READY || (readySince && now < nextWarning)) continue;
        if (readySince) {
            Log::Warning(
                "[Menu] {0} still waiting at 90% for {1:F1}s. Check the scene's start-up log, and whether another load "
                "holds it back.",
                name, now - *readySince);
        } else {
            Log::Info("[Menu] {0} reached 90% and waits for its activation.", name);
            readySince = now;
        }
        nextWarning = now + STALL_WARNING_INTERVAL;
    }
}

}  // namespace

void Menu::OnCreate() {
    ReplaceInstance();
    if (!Control) Control = FindFirst<ControlSystem>();

    UIActions& ui = playerInputs.UI();
    // Subscribed once for the life of the menu. `OnEnable` and `OnDisable` switch the whole set of
    // actions on and off.
    ui.Cancel().started.Subscribe(this, &Menu::OnCancelKey);
    ui.TabLeft().started.Subscribe(this, [this] { OnTabChange(-1); });
    ui.TabRight().started.Subscribe(this, [this] { OnTabChange(1); });
    ui.Submit().started.Subscribe(this, [this] {
        if (activePanel == PLANETS) OpenPanel(SETTLERS);
    });
    ui.Start().started.Subscribe(this, [this] {
        if (activePanel == SETTLERS) Continue();
    });
    ui.Test().started.Subscribe(this, [] {
        if (auto* levels = LevelManager::Instance()) levels->AddExp(TEST_KEY_EXPERIENCE);
    });
}

void Menu::OnEnable() {
    playerInputs.UI().Enable();
    playerInputs.Player().Disable();
    // Pointer hits go to the menu while it is shown. `OnDisable` hands them back to the game
    // canvas.
    if (Control) Control->Raycaster = GetComponent<GraphicRaycaster>();
}

void Menu::OnDisable() {
    playerInputs.Player().Enable();
    playerInputs.UI().Disable();
    if (Control && GameCanvas) Control->Raycaster = GameCanvas->GetComponent<GraphicRaycaster>();
}

void Menu::OnStart() {
    // So that the player hears at once of a slot that could not be read, and sees what came back in its place.
    if (!isPauseMenu) SushiSaveManager::RestoreDamagedSlots();
    // First, since the main panel selects whichever of the two is on offer.
    SetActive(PlayButton, true);
    SetActive(ContinueButton, SushiSaveManager::HasAnySave());
    OnBoot();
    for (Text* label : versionTexts) SetDynamicText(label, Format("v{0}", Application::Version()));
    if (DefaultSettingsTab) DefaultSettingsTab->OnClick.Raise();
    if (FixTimeScale) Time::SetScale(1);

    if (saveSlotsPanel) saveSlotsPanel->OnSlotConfirmed.Subscribe(this, &Menu::OnSaveSlotConfirmed);
    if (modeSelectPanel) {
        modeSelectPanel->OnModeSelected.Subscribe(this, &Menu::OnModeSelected);
        modeSelectPanel->OnBackPressed.Subscribe(this, &Menu::OnModeSelectBack);
    }
}

void Menu::OnBoot() {
    // The exchange clears the flag, so it decides one call only and the next one makes the usual
    // choice.
    if (std::exchange(returnToMainMenu, false)) {
        OpenPanel(LOADING);
    } else if (isPauseMenu) {
        OpenPanel(PAUSE);
    } else if (activePanel != MAIN) {
        OpenPanel(MAIN);
    }
}

void Menu::HideEverything() {
    for (const Page& page : Screens) SetActive(page.object, false);
    SetActive(saveSlotsPanel, false);
    SetActive(modeSelectPanel, false);
    SetActive(saveFailedNotice, false);
    // A slot still waiting for its mode is forgotten as soon as another screen opens, so a late
    // choice cannot start a game in it.
    pendingNewGameSlot.reset();
}

void Menu::OpenPanel(int panelId) {
    activePanel = panelId;
    HideEverything();
    const Page& page = Screens.at(panelId);
    SetActive(page.object, true);
    PlaySound("ScreenChange");

    // Controls are tried in their listed order, passing over missing and hidden ones. If none is
    // left, the selection stays as it was.
    const auto first = std::ranges::find_if(
        page.firstControls, [](const GameObject* control) { return control && control->IsActiveSelf(); });
    if (first != page.firstControls.end()) EventSystem::SetSelected(*first);
}

void Menu::OnCancelKey() {
    // Hiding the menu during a load would kill the routine that runs it.
    if (isLoadingScene) return;
    if (const auto* book = RecipeBookUI::Instance(); book && book->IsOpen()) return;

    // There is no return here: with no slot or mode panel open, the steps below put the hidden
    // pause menu back on its first page for the next time.
    if (isPauseMenu) ReturnToGame();
    if (IsShown(modeSelectPanel)) return OnModeSelectBack();
    if (IsShown(saveSlotsPanel)) return saveSlotsPanel->Close();
    OnBoot();
}

void Menu::ReturnToGame() {
    // Switching the object off also runs `OnDisable`, which gives the keys back to the player.
    Object().SetActive(false);
    SetActive(GameCanvas, true);
    ContinueGame();
}

void Menu::OnTabChange(int direction) {
    TabRow* row = activePanel == SETTINGS ? &SettingsTabs : activePanel == LEADERBOARD ? &GlossaryTabs : nullptr;
    if (!row || row->tabs.empty()) return;
    // Adding the count keeps a step left of the first tab from going negative: with three tabs, 0
    // - 1 + 3 is 2, the last. A step right from there gives 6 % 3, the first.
    row->active = (row->active + direction + Count(row->tabs)) % Count(row->tabs);
    Button& tab = *row->tabs[row->active];
    // Raised as if the tab had been pressed, so that its own handlers change the page.
    tab.OnClick.Raise();
    tab.Select();
}

void Menu::OpenSlots(bool forNewGame) {
    HideEverything();
    saveSlotsPanel->Open(forNewGame ? SlotPanelMode::NewGame : SlotPanelMode::Continue);
}

void Menu::NewGame() {
    PlaySound("GameStart");
    if (!saveSlotsPanel) return;
    OpenSlots(true);
    ADManager::ShowBox();
    ADManager::ShowBlackAd();
}

void Menu::Continue() {
    if (!saveSlotsPanel) return;
    OpenSlots(false);
    ADManager::ShowBox();
    ADManager::ShowBlackAd();
}

void Menu::OnSaveSlotConfirmed(int slotIndex, bool isNewGame) {
    if (!isNewGame) {
        // The scene changes only once the slot has been applied. On a failure the player is back
        // on the main page.
        if (SushiSaveManager::LoadAndApply(slotIndex)) return LeaveFor("Game");
        Log::Error("[Menu] Slot {0} yuklenemedi!", slotIndex);
        OpenPanel(MAIN);
    } else if (modeSelectPanel) {
        HideEverything();
        // Must follow `HideEverything`, which clears it.
        pendingNewGameSlot = slotIndex;
        modeSelectPanel->Open();
    } else {
        Log::Warning("[Menu] ModeSelectPanel atanmamis! Varsayilan Normal zorlukla devam ediliyor.");
        SushiSaveManager::SetDifficulty(GameDifficulty::Normal);
        StartNewGame(slotIndex);
    }
}

void Menu::OnModeSelected(GameDifficulty difficulty) {
    if (!pendingNewGameSlot) return Log::Error("[Menu] OnModeSelected — pendingNewGameSlot gecersiz!");
    Log::Info("[Menu] Zorluk secildi: {0}, Slot: {1}", difficulty, *pendingNewGameSlot);
    SushiSaveManager::SetDifficulty(difficulty);
    // Passed by value, which matters because the loading screen opened on the way resets the
    // pending slot.
    StartNewGame(*pendingNewGameSlot);
}

void Menu::StartNewGame(int slotIndex) {
    SushiSaveManager::PrepareNewGame(slotIndex);
    LeaveFor("Game");
}

void Menu::QuitGame() {
    Application::Quit();
}

void Menu::SaveAndQuit() {
    // The player leaves only after a successful save. Otherwise the menu stays open with the
    // notice over it.
    SushiSaveManager::SaveCurrentGame() ? MainMenu() : SetActive(saveFailedNotice, true);
}

void Menu::ShowSaveFailedNotice() {
    StartRoutine(ShowSaveFailedAfterBoot());
}

Routine Menu::ShowSaveFailedAfterBoot() {
    // The boot choice, which runs when the menu starts, would hide it.
    co_await NextFrame();
    OpenPanel(PAUSE);
    SetActive(saveFailedNotice, true);
}

void Menu::MainMenu() {
    // The pause is ended before leaving, while this scene's pause manager can still be reached.
    ContinueGame();
    LeaveFor("MainMenu");
}

void Menu::GaveUpReturnToMainMenu() {
    Log::Info("gave up return to main menu");
    MainMenu();
}

void Menu::ResetSave() {
    // A negative number means that no slot is active, and then there is nothing to delete.
    if (SushiSaveManager::ActiveSlot() >= 0) SushiSaveManager::DeleteSlot(SushiSaveManager::ActiveSlot());
}

void Menu::SuccessReturnToMainMenu() {
    ResetSave();
    MainMenu();
}

void Menu::GiveUp() {
    ResetSave();
    ReturnToGame();
}

void Menu::SelectStage(int stage) {
    // A failed write is logged and does not hold back the restart.
    Save::LogIfFailed(KeyValueStore::SetInt("Stage", stage));
    Restart();
}

void Menu::LeaveFor(std::string sceneName) {
    // The screen opens before the routine starts, so it is already up during the short wait there.
    OpenPanel(LOADING);
    StartRoutine(LoadScene(std::move(sceneName)));
}

Routine Menu::LoadScene(std::string sceneName) {
    // Tests and sets the flag in one step. A second request ends here and leaves the first
    // running, and the Cancel key is ignored as long as the flag is set.
    if (std::exchange(isLoadingScene, true)) {
        Log::Warning("[Menu] Scene load already running. Ignored duplicate request: {0}", sceneName);
        co_return;
    }
    Log::Info("[Menu] Waiting load scene: {0}, timeScale={1:F2}", sceneName, Time::Scale());
    // Game time may be slowed or stopped at this point, so normal speed is restored before the
    // load. The wait that follows counts real time and does not depend on it.
    Time::SetScale(1);
    co_await WaitReal(LOADING_SCREEN_TIME);

    Log::Info("[Menu] Start async scene load: {0}", sceneName);
    const std::shared_ptr<SceneLoad> load = Scenes::LoadWithProgress(sceneName);
    if (load) {
        co_await WatchLoad(sceneName, load);
    } else {
        Log::Error("[Menu] The asynchronous load failed: the scene was not found or is not part of the build: {0}",
                   sceneName);
        // With no load under way, the flag must fall again, or Cancel could not leave the loading
        // screen and later requests would be refused.
        isLoadingScene = false;
    }
}

}  // namespace game
