/*
 * Plays the restaurant game from outside, by clicks, key presses and drags, and checks the menu,
 * saving, settings and sound. A test starts the game through its fixture, lets frames pass with
 * play->Wait or play->Step, then compares what the screen shows with the game's singletons and
 * with the files in the data folder. Several tests damage or block those files between two steps,
 * so the order of writing, launching and clicking is part of what they check. The sound fixtures
 * start in the game scene instead and measure either the mixed signal or the volumes of the
 * sources.
 */
#include <algorithm>
#include <filesystem>

#include "common/core/ledger/event_data_manager.h"
#include "common/persistence/preferences/pref_keys.h"
#include "common/persistence/preferences/save.h"
#include "driver/eventually.h"
#include "engine/application.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/openal/openal_device.h"
#include "engine/graphics/scene_painter.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "play/restaurant_play.h"
#include "players/restaurant/auto_player.h"
#include "players/restaurant/menus.h"
#include "restaurant/areas/map/sushi_bar_map_panel.h"
#include "restaurant/areas/strategy/rts_camera_target_controller.h"
#include "restaurant/core/pause_manager.h"
#include "restaurant/day/bills/bill_manager.h"
#include "restaurant/day/day_manager.h"
#include "restaurant/frontend/menu.h"
#include "restaurant/frontend/music.h"
#include "restaurant/frontend/settings.h"
#include "restaurant/persistence/sushi_save_manager.h"
#include "scenes/restaurant/restaurant.h"
#include "support/saved_files.h"
#include "support/sound_record.h"
#include "support/window_pixels.h"

namespace game {
namespace {

const RestaurantOptions FROM_THE_MENU{.tutorialEnabled = false};

class MenuPlay : public RestaurantPlay {
protected:
    // Takes hold of the control at its middle, so the distance counts from there and not from
    // where the knob stands. A positive number of pixels goes right.
    void DragSlider(const char* name, float pixels) {
        const Vec2 middle = *Target(name).Find();
        play->Drag(name, Target::OnScreen(middle + Vec2(pixels, 0)));
    }
};

class MenuOnDevice : public MenuPlay, public testing::WithParamInterface<PointerDevice> {};
INSTANTIATE_TEST_SUITE_P(, MenuOnDevice, EveryDevice(), DeviceName);

// Runs once for each pointer device that EveryDevice() gives. The first launch finds no save, so
// Continue must be missing. The second launch must bring back both the money and the difficulty
// from the slot.
TEST_P(MenuOnDevice, ANewGameIsPausedResumedSavedAndContinued) {
    Launch(GetParam(), FROM_THE_MENU);
    EXPECT_FALSE(Target("Continue").Find());
    for (const char* button : {"New Game", "Slot3", "Back", "Slot1", "Mayhem"}) play->Click(button);
    play->Wait(1);
    // A new game begins with 1000, so the slot must later read 1000 + 234 = 1234. An amount unlike
    // the starting one shows that the money came from the save.
    EventDataManager::Instance()->AddMoney(234);

    // The pause can be left by its button or by a second Escape, and both must set the day going
    // again.
    for (const Action& resume :
         {Action([this] { play->Click("Resume"); }), Action([this] { play->Tap(Key::Escape); })}) {
        play->Tap(Key::Escape);
        const float clock = DayManager::Instance()->GetDayTimer();
        play->Wait(1);
        // The day timer counts down. Equality after a second shows that it stood still in the
        // pause, and a smaller value after resuming shows that it runs again.
        EXPECT_EQ(DayManager::Instance()->GetDayTimer(), clock);
        resume();
        EXPECT_LT(DayManager::Instance()->GetDayTimer(), clock);
    }
    SaveAndQuit();

    Launch(GetParam(), FROM_THE_MENU);
    ContinueGame();
    EXPECT_EQ(EventDataManager::Instance()->GetTotalMoney(), 1234);
    EXPECT_EQ(SushiSaveManager::CurrentDifficulty(), GameDifficulty::Mayhem);

    SaveAndQuit();
    play->Click("Quit");
    EXPECT_TRUE(Application::IsQuitting());
}

/// A page that does not move for a second reads as a freeze. After a mode or a slot is chosen, and on the way back to
/// the menu, the loading page stands until the scene beneath it is on the graphics card: its picture moves at least
/// every 100 ms for as long as it stands, on a clock that moves on by a frame's length between frames.
TEST_F(MenuPlay, TheLoadingPageMovesForAsLongAsItStands) {
    Launch(PointerDevice::Mouse, FROM_THE_MENU);
    DrivenClock clock;
    // A window large enough that the graphics card holds a day's textures, as in a player's window.
    const WindowPixels framebuffer(960, 540);
    ScenePainter window;
    struct Stand {
        std::vector<Pixel> shown;
        std::optional<RealClock::time_point> drawn;  ///< When a frame last changed the picture.
        bool isWatched = false;                      ///< While a page stands in the scene.
        int pages = 0;
        std::string scene;           ///< Of the frame before, while the page stood.
        bool opensBehindIt = false;  ///< Whether the menu opened behind the page that the game left on.
        RealClock::duration longestStill{};
    };
    // The frame handler and longestStill each hold a copy of this pointer, so both work on one
    // Stand and it lives as long as either of them.
    const auto stand = std::make_shared<Stand>();
    play->OnFrameStart.Subscribe([&clock] { clock.Advance(std::chrono::milliseconds(16)); });
    play->OnFrame.Subscribe([this, &window, &framebuffer, stand] {
        // A frame may be drawn again as the same picture while what the page hides reaches the graphics card.
        bool isDrawn = window.Paint(960, 540);
        if (isDrawn) {
            std::vector<Pixel> shown = framebuffer.Read();
            // A paint that gives the same pixels as the last one counts as no movement. Only a
            // changed picture restarts the measured time.
            isDrawn = shown != stand->shown;
            stand->shown = std::move(shown);
        }
        const bool isUp = play->Shows("Loading...");
        const RealClock::time_point now = RealClock::now();
        if (isUp && !stand->isWatched) {
            stand->isWatched = true;
            ++stand->pages;
            // The first gap is therefore 16 ms and not zero. With a clock moved by the 16 ms steps
            // alone, a picture that changes every sixth frame gives 96 ms and passes, while every
            // seventh gives 112 ms and fails.
            stand->drawn = now - std::chrono::milliseconds(16);  // The frame before showed what the press changed.
        }
        if (!stand->isWatched) return;
        // Once the page has gone from the scene, the window may keep it while the view beneath is read: that is the
        // view's to show, not the page's.
        if (!isUp) {
            stand->isWatched = false;
            return;
        }
        // Measured before drawn is set anew, so the frame that ends a still stretch counts that
        // stretch in full. The other way round, a long freeze would vanish the moment the picture
        // moved again.
        stand->longestStill = std::max(stand->longestStill, now - *stand->drawn);
        if (isDrawn) stand->drawn = now;
        // True only if the active scene changed from Game to MainMenu between two frames in which
        // the page stood. A menu that appeared after the page had gone would not set it.
        if (stand->scene == "Game" && Scenes::ActiveName() == "MainMenu") stand->opensBehindIt = true;
        stand->scene = Scenes::ActiveName();
    });
    // Reads the longest gap in milliseconds and empties the record for the next page, so pages has
    // to be checked before this is called. Clearing scene matters as well: a "Game" left over from
    // the page before could pass for a change of scene behind the next one.
    const auto longestStill = [stand] {
        const auto longest = std::chrono::duration<double, std::milli>(stand->longestStill).count();
        stand->longestStill = {};
        stand->pages = 0;
        stand->scene.clear();
        return longest;
    };
    // A player presses once the menu is there, and by then it has what a press shows.
    const auto pressable = [this, &window] {
        std::vector<TexturePtr> page;
        const GameObject& loadingPage = *FindFirst<Menu>()->Screens.at(Menu::LOADING).object;
        // The loading page is not up while the menu waits for a press, so its images have to be
        // looked for among inactive objects too. Images without a sprite have no texture to wait
        // for.
        for (const Image* part : loadingPage.GetComponentsInChildren<Image>(Include::Inactive)) {
            if (part->GetSprite()) page.push_back(part->GetSprite()->texture);
        }
        // Steps the game until the painter holds the page's textures. Without this wait, the time
        // to bring them in could be counted as a still page after the press.
        return playtest::Eventually([&] {
            play->Step();
            return window.Textures().HoldsAll(page);
        });
    };
    ASSERT_TRUE(pressable());
    StartNewGame();
    play->Wait(1);
    EXPECT_EQ(stand->pages, 1);
    EXPECT_LE(longestStill(), 100) << "after the mode was chosen";
    SaveAndQuit();
    play->Wait(1);
    EXPECT_LE(longestStill(), 100) << "on the way back to the menu";
    EXPECT_TRUE(stand->opensBehindIt)
        << "the menu opens behind the page, which goes on moving while its pictures are read";
    ASSERT_TRUE(pressable());
    ContinueGame();
    play->Wait(1);
    EXPECT_EQ(stand->pages, 1);
    EXPECT_LE(longestStill(), 100) << "after the slot was chosen";
}

// The first run is ended by launching again, with no Save and Quit. What Continue offers must
// therefore have been saved by the game on its own.
TEST_F(MenuPlay, ANewGameClosedOnItsFirstDayIsOfferedByContinue) {
    Launch(PointerDevice::Mouse, FROM_THE_MENU);
    for (const char* button : {"New Game", "Slot2", "Relax"}) play->Click(button);
    play->Wait(1);
    play->Click("Bell");
    play->Wait(20);
    // Twenty seconds of play must not have reached the next day, or the expectations on day 1
    // below would test something else.
    ASSERT_EQ(EventDataManager::Instance()->GetCurrentDay(), 1);

    // The window is closed, and the game started again.
    Launch(PointerDevice::Mouse, FROM_THE_MENU);
    play->Click("Continue");
    play->Expect("Day 1  -  $1000");
    play->Click("Slot2");
    play->Wait(1);
    EXPECT_EQ(Scenes::ActiveName(), "Game");
    EXPECT_EQ(EventDataManager::Instance()->GetCurrentDay(), 1);
    EXPECT_EQ(EventDataManager::Instance()->GetTotalMoney(), 1000);
    EXPECT_EQ(SushiSaveManager::CurrentDifficulty(), GameDifficulty::Relax);
}

TEST_F(MenuPlay, AFailedSaveKeepsThePlayerInTheGameAndCancelCannotBreakALoad) {
    Launch(PointerDevice::Mouse, FROM_THE_MENU);
    StartNewGame();
    // From here on, writing the slot fails. The game must then stay in its scene, paused and with
    // the message shown, instead of leaving for the menu and losing the progress.
    BlockTheFirstSlot();
    play->Tap(Key::Escape);
    play->Click("Save and Quit");
    play->Wait(1);
    play->Expect("could not be saved");
    EXPECT_TRUE(PauseManager::IsGamePaused());
    // The errors gathered so far belong to the save that was made to fail. They are dropped before
    // the part that has to succeed.
    errors.Clear();

    // Frees the path of the slot. Slot files count from 0 and the buttons from 1, so Slot1 is
    // SaveSlot_0.json. remove_all also takes a folder with its contents, which a plain remove
    // would refuse.
    std::filesystem::remove_all(DataPath("SaveSlot_0.json"));
    play->Click("Save and Quit");
    // Escape comes straight after the click, while the way to the menu is under way. It must not
    // call the player back: the scene after a second is still the menu.
    play->Tap(Key::Escape);
    play->Wait(1);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
}

// The slot holds JSON that breaks off in the middle. Continue names the damage and does not load
// it, while New Game asks first and then moves the file aside.
TEST_F(MenuPlay, ADamagedSlotIsShownAsSuchAndKeptAsideWhenANewGameTakesItsPlace) {
    ASSERT_TRUE(WriteFile(DataPath("SaveSlot_0.json"), R"({"saveTimestamp":17)"));
    Launch(PointerDevice::Mouse, FROM_THE_MENU);
    play->Click("Continue");
    play->Expect("Damaged: cannot be read");
    play->Click("Slot1");
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");

    for (const char* button : {"Back", "New Game", "Slot1"}) play->Click(button);
    play->Expect("The game saved here will be lost.");
    for (const char* button : {"Yes", "Normal"}) play->Click(button);
    play->Wait(1);
    EXPECT_EQ(Scenes::ActiveName(), "Game");
    std::vector<std::string> aside;
    for (const auto& entry : std::filesystem::directory_iterator(DataPath(""))) {
        // Compared by its beginning only, so whatever follows ".damaged" in the name does not
        // matter. Exactly one such file may exist, and its content must be the broken text
        // unchanged.
        if (entry.path().filename().string().starts_with("SaveSlot_0.json.damaged")) aside.push_back(entry.path());
    }
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(*ReadFile(aside[0]), R"({"saveTimestamp":17)");
    errors.Clear();
}

/// The notice over the menu, of a slot or of settings that could not be read: the automatic player reads it, presses
/// its OK and goes into the game.
TEST_F(MenuPlay, TheAutomaticPlayerPressesOKOnTheNoticeAndGoesIntoTheGame) {
    const std::string saveBefore = SlotFile(R"("currentDay":10,"totalMoney":5000)");
    // Each case gives the files to put into an empty data folder and the text that the notice must
    // then show. In the first, a readable earlier save lies beside the broken slot; in the second,
    // only the settings are broken.
    const struct {
        std::map<std::string, std::string> files;
        const char* told;
    } damaged[] = {
        {{{"SaveSlot_0.json", R"({"saveTimestamp":17)"}, {"SaveSlot_0.json.previous", saveBefore}},
         "Slot 1 could not be read"},
        {{{"Preferences.json", R"({"playerPrefs":[{"k)"}}, "Your settings could not be read"},
    };
    // Made once for both cases, since Find looks the button up anew at each call. That also lets
    // the same target show that the button has gone at the end.
    const Target ok("SaveNotice/Sheet/Ok");
    for (const auto& [files, told] : damaged) {
        SCOPED_TRACE(files.begin()->first);
        // The game of the case before has to end before its folder is emptied, and the new files
        // have to be in place before Launch reads them. The lock file stays where it is.
        Restart();
        for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) {
            if (entry.path().filename() != LOCK_FILE) std::filesystem::remove_all(entry.path());
        }
        for (const auto& [file, content] : files) ASSERT_TRUE(WriteFile(DataPath(file), content));
        Launch(PointerDevice::Mouse, FROM_THE_MENU);
        // Waits for the button and the text together, so the automatic player is let loose only
        // once the right notice stands in its way.
        ASSERT_TRUE(play->WaitUntil([&] { return ok.Find() && play->Shows(told); }));

        playtest::AutoPlayer(*play).PlayFor(30);
        EXPECT_TRUE(playtest::IsInGame());
        EXPECT_FALSE(ok.Find());
        errors.Clear();
    }
}

TEST_F(MenuPlay, TheMenuTellsOfDamagedFilesAndWhatCameBackInThePlayersLanguage) {
    // This slot is whole JSON, yet it counts as unreadable: two fields are not enough for a save.
    // Day 10 therefore has to come from the .previous file, and day 11 must not appear.
    ASSERT_TRUE(WriteFile(DataPath("SaveSlot_1.json"), R"({"saveTimestamp":1741183620,"currentDay":11})"));
    ASSERT_TRUE(WriteFile(DataPath("SaveSlot_1.json.previous"), SlotFile(R"("currentDay":10,"totalMoney":5000)")));
    // The text breaks off inside the second entry, after the language was complete. That value is
    // still read as 3, which is why the notices are expected in French although the settings as a
    // whole start afresh.
    ASSERT_TRUE(WriteFile(DataPath("Preferences.json"), R"({"playerPrefs":[{"key":"Language","value":"3"},{"k)"));
    Restart(PointerDevice::Mouse);
    StartRestaurant(FROM_THE_MENU);
    play->Wait(0.5f);
    play->Expect("L'emplacement 2 est illisible, la partie sauvegardée juste avant revient donc : jour 10.");
    play->Expect("Vos réglages sont illisibles et repartent de zéro.");
    EXPECT_EQ(Save::ReadInt(pref_keys::LANGUAGE, -1), 3);
    // The keys are on the notice, not on the menu behind it.
    play->Tap(Key::Enter);
    EXPECT_FALSE(play->Shows("Vos réglages sont illisibles"));
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
    // With the notice gone, the selection must be back on the menu, so that a player with keys can
    // go on without the mouse.
    EXPECT_EQ(EventSystem::Selected()->Name(), "Continue");

    play->Click("Continue");
    play->Expect("Jour 10  -  $5000");
    play->Click("Slot2");
    play->Wait(1);
    EXPECT_EQ(Scenes::ActiveName(), "Game");
    EXPECT_EQ(EventDataManager::Instance()->GetCurrentDay(), 10);
    errors.Clear();

    SaveAndQuit();
    // A notice is told once. Coming back to the menu after a good save must not bring it up again.
    EXPECT_FALSE(play->Shows("illisible"));
}

TEST_F(MenuPlay, ASlotDamagedWhileTheGameLoadsGoesOnFromTheDayContinueReadAndIsSavedAgain) {
    ASSERT_TRUE(WriteFile(DataPath("SaveSlot_0.json"), SlotFile(R"("currentDay":6,"totalMoney":5000)")));
    Launch(PointerDevice::Mouse, FROM_THE_MENU);
    play->Click("Continue");
    play->Expect("Day 6  -  $5000");
    play->Click("Slot1");
    // Written between the click and the first frames of waiting, so the file changes after
    // Continue has read it and before the game has loaded. The game must go on with day 6 as
    // already read, not with the broken file.
    ASSERT_TRUE(WriteFile(DataPath("SaveSlot_0.json"), "{"));
    play->Wait(1);
    ASSERT_EQ(Scenes::ActiveName(), "Game");
    EXPECT_EQ(EventDataManager::Instance()->GetCurrentDay(), 6);
    errors.Clear();

    // The new day saves the game: the slot goes from day 6 to day 7. The broken file is not
    // overwritten by that but set aside with its content, as the check below finds.
    DayManager::Instance()->StartNewDay();
    play->Wait(1);
    EXPECT_FALSE(PauseManager::IsGamePaused());
    // Makes sure that the slot can be read before the next line dereferences the result.
    ASSERT_TRUE(SushiSaveManager::ReadSlot(0));
    EXPECT_EQ(SushiSaveManager::ReadSlot(0)->currentDay, 7);
    std::vector<std::string> aside;
    for (const auto& entry : std::filesystem::directory_iterator(DataPath(""))) {
        if (entry.path().filename().string().starts_with("SaveSlot_0.json.damaged")) aside.push_back(entry.path());
    }
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(*ReadFile(aside[0]), "{");

    // The game scene has no room for it; the menu tells of it.
    SaveAndQuit();
    play->Expect("Slot 1 could not be read, so the game saved before it came back: day 6.");
}

// The save at the start of a day fails in the same way as Save and Quit does: message, pause and a
// Resume button. The player can go on unsaved, and a later morning saves again once the path is
// free.
TEST_F(MenuPlay, AMorningThatCannotBeSavedStopsOnTheSameNotice) {
    Launch(PointerDevice::Mouse, FROM_THE_MENU);
    StartNewGame();
    BlockTheFirstSlot();
    DayManager::Instance()->StartNewDay();
    play->Wait(1);
    play->Expect("could not be saved");
    EXPECT_TRUE(PauseManager::IsGamePaused());
    errors.Clear();

    play->Click("Resume");
    EXPECT_FALSE(PauseManager::IsGamePaused() || play->Shows("could not be saved"));
    std::filesystem::remove_all(DataPath("SaveSlot_0.json"));
    DayManager::Instance()->StartNewDay();
    play->Wait(1);
    EXPECT_FALSE(PauseManager::IsGamePaused());
    // The failed save did not take its day back. The game went from day 1 to 2 without a save,
    // then to 3 with one, so the slot holds 3.
    EXPECT_EQ(SushiSaveManager::ReadSlot(0)->currentDay, 3);
}

// Changes settings on each page and checks the effect right after the click. It then restarts the
// game and checks that window, volume, language and input device come back from what was stored.
TEST_F(MenuPlay, EveryShownSettingActsAtOnceAndSurvivesARestart) {
    Launch(PointerDevice::Mouse, FROM_THE_MENU);
    EXPECT_TRUE(Screen::IsFullScreen());
    for (const char* control : {"Settings", "Fullscreen", "VSync", "Sound"}) play->Click(control);
    // Far enough to pass the end of the rail, where the slider stops at its highest value. The
    // volume is then exactly 1, wherever the knob began.
    DragSlider("TrackVolume", 400);
    EXPECT_EQ(Music::Instance()->source->volume, 1);
    EXPECT_FALSE(Screen::IsFullScreen() || Screen::HasVSync());

    play->Click("Controls");
    const Image& picture = *FindFirst<ControlButton>()->ControlImage;
    // Kept by value, because the image itself stays and only its sprite is exchanged when another
    // device is chosen.
    const SpritePtr keyboard = picture.GetSprite();
    play->Click("InputDevice");
    play->Click("Xbox");
    EXPECT_NE(picture.GetSprite(), keyboard);

    play->Click("General");
    play->Click("ResolutionDropdown");
    play->Click("1280 × 720");
    EXPECT_EQ(Screen::WindowSize(), Vec2(1280, 720));
    EXPECT_EQ(Save::ReadInt("ScreenResolutionIndex", -1), 5);

    for (const char* control : {"Language", "简体中文"}) play->Click(control);
    EXPECT_TRUE(play->Shows("设置"));

    Restart();
    StartRestaurant(FROM_THE_MENU);
    play->Wait(0.1f);
    EXPECT_TRUE(play->Shows("设置"));
    EXPECT_FALSE(Screen::IsFullScreen() || Screen::HasVSync());
    EXPECT_EQ(Music::Instance()->source->volume, 1);
    // Choosing Xbox above was stored as input mode 1. The fallback 0 would show that nothing had
    // been kept.
    EXPECT_EQ(Save::ReadInt("inputMode", 0), 1);
}

// The list must show the real size of the window each time the page opens, even a size that nobody
// chose in it. Full screen is switched off first, so that the window has a size of its own.
TEST_F(MenuPlay, TheResolutionListReadsTheSizeThatTheWindowHas) {
    Launch(PointerDevice::Mouse, FROM_THE_MENU);
    for (const char* control : {"Settings", "Fullscreen", "ResolutionDropdown", "1280 × 720", "Back"}) {
        play->Click(control);
    }
    const auto shown = [] {
        const Dropdown& list = *FindFirst<Settings>(Include::Inactive)->ResolutionDropdown;
        return list.caption->GetText();
    };
    // As a window manager or the player's own hand may size it.
    for (const Vec2& size : {Vec2(1088, 612), Vec2(1600, 900), Vec2(1000, 700)}) {
        Screen::SetWindowSize(size);
        play->Wait(0.2f);
        play->Click("Settings");
        // For example, a window set to 1088 by 612 must read "1088 × 612", not the "1280 × 720"
        // chosen before.
        EXPECT_EQ(shown(), Format("{0} × {1}", size.x, size.y));
        play->Click("Back");
    }
    play->Click("Settings");
    play->Click("ResolutionDropdown");
    play->Click("1000 × 700");
    EXPECT_EQ(Screen::WindowSize(), Vec2(1000, 700)) << "The window's own size, chosen, leaves it as it is";
}

TEST_F(MenuPlay, EscapeWithAListOpenInThePauseMenuStillResumes) {
    Launch(PointerDevice::Mouse, FROM_THE_MENU);
    StartNewGame();
    play->Tap(Key::Escape);
    for (const char* control : {"Settings", "General", "Language"}) play->Click(control);
    // Without an open list the rest would only repeat the plain way out of the pause. This makes
    // sure that the one Escape has both to close the list and to resume.
    ASSERT_TRUE(FindFirstWhere<Dropdown>(&Dropdown::IsOpen));
    play->Tap(Key::Escape);
    play->Wait(0.1f);
    EXPECT_FALSE(PauseManager::IsGamePaused());
    EXPECT_FALSE(FindFirstWhere<Dropdown>(&Dropdown::IsOpen));
}

TEST_F(MenuPlay, TheCameraSettingsReachTheStrategyCamera) {
    Launch();
    play->Wait(0.1f);
    Settings& settings = *FindFirst<Settings>(Include::Inactive);
    const RTSCameraTargetController& camera = *FindFirst<RTSCameraTargetController>();
    // Copied before the change, since camera is a reference and its speed is about to be altered.
    // A sensitivity of 1 must give one and a half times this value.
    const float designed = camera.speeds.cameraKeysSpeed;
    settings.Settings_GamePlay_ChangeCameraSensitivity(1);
    EXPECT_FLOAT_EQ(camera.speeds.cameraKeysSpeed, 1.5f * designed);
    // Mode 1 comes first, so that 0 then has something to undo. A setting that could only switch
    // the free camera on would fail in the second round.
    for (const int mode : {1, 0}) {
        settings.Settings_GamePlay_ChangeCameraMode(mode);
        EXPECT_EQ(camera.FreeformCamera, mode == 1);
    }
}

/// Listens to the game through a buffer.
class Listening : public MenuPlay {
protected:
    struct Heard {
        float loudness;
        float treble;  ///< The share of the signal that changes from one sample to the next.
    };

    Listening() {
        auto loopback = OpenLoopback();
        // The plain pointer is taken before the device is moved into Audio, which owns it from
        // then on. The device has to be in use before the game starts, so that its sound is mixed
        // there from the beginning.
        ears = loopback.get();
        Audio::UseDevice(std::move(loopback));
        SushiSaveManager::SetActiveSlot(0);
        StartRestaurant({.firstScene = "Game", .tutorialEnabled = false});
        play->Wait(0.1f);
    }

    // Steps the game frame by frame and mixes as much sound as each frame lasts, using the left
    // channel. Seconds must be above zero, or there would be no samples to divide by.
    Heard Listen(float seconds = 2) {
        double power = 0, change = 0, previous = 0;
        int count = 0;
        for (float t = 0; t < seconds; t += FRAME) {
            play->Step();
            for (const auto& frame : ears->Mix(FRAME)) {
                power += frame.left * frame.left;
                // Adds the squared step from the sample before. Samples 0.5, 0.5, 0.5, 0.5 give
                // power 1 and change 0.25, so treble 0.5; with 0.5, -0.5, 0.5, -0.5 the change is
                // 3.25 and treble about 1.8. Loudness is 0.5 in both.
                change += std::pow(frame.left - std::exchange(previous, frame.left), 2);
                ++count;
            }
        }
        return {static_cast<float>(std::sqrt(power / count)),
                static_cast<float>(std::sqrt(change / std::max(power, 1e-12)))};
    }

    /// Through the settings page; returns to the game and lets everything settle.
    void SetVolumes(float master, float music, float effects) {
        for (const char* control : {"Cancel", "Settings"}) play->Click(control);
        Settings& settings = *Settings::Instance();
        settings.MasterVolume->SetValue(master);
        settings.TrackVolume->SetValue(music);
        settings.SoundEffects->SetValue(effects);
        play->Tap(Key::Escape);
        Listen();
    }

    LoopbackAudioDevice* ears = nullptr;
};

TEST_F(Listening, EachVolumeSilencesItsChannelAndAPauseMufflesTheMusic) {
    constexpr float SILENT = 1e-4f;
    SetVolumes(1, 1, 0);
    const Heard music = Listen(4);
    EXPECT_GT(music.loudness, 0.02f);
    play->Tap(Key::Escape);
    Listen(1);
    const Heard paused = Listen(4);
    EXPECT_LT(paused.loudness, 0.7f * music.loudness);
    // Treble is a share of the signal's own power, so turning the volume down alone would leave it
    // as it was. A drop here shows that the high tones were taken out, not just that the music
    // became quieter.
    EXPECT_LT(paused.treble, 0.7f * music.treble);
    play->Tap(Key::Escape);

    SetVolumes(1, 0, 1);
    const float ambience = Listen().loudness;
    // The effects volume also carries the ambience. It has to be heard clearly, above 0.001, but
    // stay below half as loud as the music.
    EXPECT_GT(ambience, 10 * SILENT);
    EXPECT_LT(ambience, music.loudness / 2);
    SetVolumes(1, 0, 0);
    EXPECT_LT(Listen().loudness, SILENT);
    // Music and effects are both full here, so silence can only come from the master volume.
    SetVolumes(0, 1, 1);
    EXPECT_LT(Listen().loudness, SILENT);
}

TEST_F(Listening, TheBellRingsOutAboveTheMusicAtTheSettingsFirstShown) {
    constexpr float HALF = 0.5f;
    SetVolumes(1, HALF, 0);
    const float music = Listen(8).loudness;

    SetVolumes(1, 0, HALF);
    play->Click("Bell");
    float bell = 0;
    // The bell is short, so its loudest tenth of a second is taken. A mean over the whole second
    // would thin it out: a sound filling one stretch of ten would measure only about a third of
    // its loudness.
    for (int stretch = 0; stretch < 10; ++stretch) bell = std::max(bell, Listen(0.1f).loudness);
    EXPECT_GT(bell, music);
}

TEST_F(Listening, MusicAndAmbienceFollowTheMapTheShopsAndTheDay) {
    const auto volumeOf = [](const char* loop) { return GameObject::Find(loop)->GetComponent<AudioSource>()->volume; };
    const AudioSource& music = *Music::Instance()->source;
    // A copy, since music is a reference whose clip changes as the game goes on. The new day must
    // play a day track that differs from this one.
    const Clip firstDay = music.clip;

    SushiBarMapPanel::Open();
    EXPECT_GT(Listen(3).loudness, 0.01f);
    EXPECT_EQ(music.clip->name, "music/map");
    EXPECT_EQ(volumeOf("AreaLoop_Order_0"), 0);

    play->Click("Grocery");
    // Three seconds for the loops to change over: the shop's own loop must then be heard and the
    // map's be at zero.
    Listen(3);
    EXPECT_GT(volumeOf("AreaLoop_Grocery_0"), 0);
    EXPECT_EQ(volumeOf("MapLoop_0"), 0);
    EXPECT_TRUE(GameObject::Find("SeasonalAmbient")->GetComponent<AudioSource>()->IsPlaying());

    DayManager::Instance()->StartNewDay();
    EXPECT_GT(Listen().loudness, 0.01f);
    EXPECT_THAT(music.clip->name, testing::StartsWith("music/day_"));
    EXPECT_NE(music.clip, firstDay);
}

/// A first start, with nothing of the sound stored.
class FirstSounds : public MenuPlay {
protected:
    struct Levels {
        float music = 0;
        std::vector<float> ambience;  ///< Each loop's.
        float bell = 0;
    };

    // The record is taken in the initializer list, so it is there before the constructor body
    // starts the game.
    FirstSounds() : heard(SoundRecord::Listen()) {
        SushiSaveManager::SetActiveSlot(0);
        StartRestaurant({.firstScene = "Game", .tutorialEnabled = false});
        play->Wait(2);
    }

    /// What the music and the ambience play at once they have settled, and the bell at the counter.
    Levels Measure() {
        play->Wait(2);
        Levels levels{.music = Music::Instance()->source->volume};
        for (const AudioSource* loop : GameObject::Find("Ambience")->GetComponentsInChildren<AudioSource>())
            levels.ambience.push_back(loop->volume);
        // Rings are counted from this moment on, so a bell from an earlier Measure is not taken
        // for this one.
        const float before = engine::Time::Now();
        play->Click("Bell");
        play->Wait(0.5f);
        const auto rings = heard.Begun("counter/bell", before);
        EXPECT_EQ(rings.size(), 1);
        // If no ring was recorded, bell stays 0 and the test goes on to fail in its comparisons
        // instead of reading from an empty list.
        if (!rings.empty()) levels.bell = rings.back().settings.volume;
        return levels;
    }

    /// Presses a slider's knob, draws it to one end and back, and lets go where it was.
    void Touch(const std::string& slider) {
        const Vec2 knob = *Target(slider + "/Rail/Knob").Find();
        play->Press(Target::OnScreen(knob));
        play->Move(Target::OnScreen(knob - Vec2(400, 0)));
        play->Move(Target::OnScreen(knob));
        play->Release();
    }

    SoundRecord& heard;
};

TEST_F(FirstSounds, EverySliderShowsWhatPlaysAndATouchThatLeavesItThereChangesNothing) {
    const Levels fresh = Measure();
    // The product is above zero only if neither volume is zero. With silence on both sides, the
    // comparisons at the end would prove nothing.
    ASSERT_GT(fresh.music * fresh.bell, 0);
    ASSERT_FALSE(fresh.ambience.empty());

    play->Tap(Key::Escape);
    for (const char* control : {"Settings", "Sound"}) play->Click(control);
    const Settings& settings = *Settings::Instance();
    for (const auto& [name, slider] : {std::pair{"MasterVolume", &Settings::MasterVolume},
                                       {"TrackVolume", &Settings::TrackVolume},
                                       {"SoundEffects", &Settings::SoundEffects}}) {
        const float shown = (settings.*slider)->Value();
        // Letting go makes the slider's value the one that plays. Had a slider shown 1 while 0.5
        // was playing, this touch would leave the knob in place and yet raise the sound, which the
        // second Measure would find.
        Touch(name);
        EXPECT_NEAR((settings.*slider)->Value(), shown, 0.01f) << name << " was let go where it was";
    }
    for (const char* control : {"Back", "Resume"}) play->Click(control);

    const Levels touched = Measure();
    EXPECT_NEAR(touched.music, fresh.music, 0.01f);
    EXPECT_NEAR(touched.bell, fresh.bell, 0.01f);
    // Compares loop by loop in order, and also fails if the number of loops has changed.
    EXPECT_THAT(touched.ambience, testing::Pointwise(testing::FloatNear(0.01f), fresh.ambience));
}

}  // namespace
}  // namespace game
