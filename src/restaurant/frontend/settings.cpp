/*
 * Moves settings between the widgets, the stored preferences and the systems they act on. A change
 * runs from a widget's event to its handler, which writes the preference first and then calls
 * whatever must follow it. In the other direction BootUISettings shows the stored values without
 * raising those events, and ends in BootSettings, which applies window mode, vertical sync and
 * post-processing and needs no widgets. The resolution list stands apart: it follows the window's
 * real size, and listedSize remembers the size it was filled for.
 */
#include "restaurant/frontend/settings.h"

#include "common/core/boot/frame_rate.h"
#include "common/frontend/audio/sfx_helper.h"
#include "common/frontend/audio/volume.h"
#include "common/frontend/audio/volume_followers.h"
#include "common/frontend/config/configurator.h"
#include "common/frontend/localization/localized_text.h"
#include "common/frontend/localization/logo_localizer.h"
#include "common/frontend/store/store_services.h"
#include "common/persistence/files/mini_game_storage.h"
#include "common/persistence/preferences/pref_keys.h"
#include "common/persistence/preferences/save.h"
#include "engine/application.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scenes.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "restaurant/areas/strategy/rts_camera_target_controller.h"
#include "restaurant/day/status/in_game_stats_ui.h"
#include "restaurant/day/tasks/daily_task_panel.h"
#include "restaurant/frontend/music.h"
#include "restaurant/platform/ad_manager.h"

namespace game {
namespace {

using namespace pref_keys;

// Qualities run from 0 to this index, which is also the one shown when nothing is stored.
constexpr int HIGHEST_QUALITY = 2;
constexpr float HALF = 0.5f;

// The Show overloads set a widget without notifying, since a notification would run its handler
// and write the value straight back. A widget that the panel was not given is skipped.
void Show(Dropdown* widget, std::string_view key, int fallback) {
    if (widget) widget->SetValueWithoutNotify(Save::ReadInt(key, fallback));
}

void Show(Slider* widget, std::string_view key, float fallback) {
    if (widget) widget->SetValueWithoutNotify(Save::ReadFloat(key, fallback));
}

void Show(Toggle* widget, std::string_view key, bool fallback) {
    // Toggles are stored as whole numbers: the fallback turns into 1 or 0, and only a stored 1
    // shows as on.
    if (widget) widget->SetOnWithoutNotify(Save::ReadInt(key, fallback) == 1);
}

// The listener's type is deduced from the method: &Music::OnAudioSettingsChanged reaches the Music
// components that ForEach finds, and none of them is no error.
template <class Listener>
void TellAll(void (Listener::*refresh)()) {
    ForEach<Listener>(std::mem_fn(refresh));
}

void ApplyPostProcessing(int level) {
    constexpr float MEDIUM_WEIGHT = 0.7f;
    const GameObject* object = GameObject::Find("Global Volume");
    if (auto* volume = object ? object->GetComponent<PostProcessingVolume>() : nullptr) {
        // Level 0 gives weight 0, level 2 gives 1, and any other level gives 0.7. A scene without
        // the object or its volume is left as it is.
        volume->weight = level == 0 ? 0 : level == HIGHEST_QUALITY ? 1 : MEDIUM_WEIGHT;
    }
}

/// 0 for a shape that is not 16:9.
int WidescreenArea(Settings::Resolution size) {
    const float aspect = static_cast<float>(size.first) / static_cast<float>(size.second);
    // The tolerance lets 1366 × 768 through, whose ratio is about 1.7786 against 1.7778. A size of
    // 1920 × 1200 has the ratio 1.6 and gives 0, so it loses to any widescreen size when the
    // largest is sought.
    return std::abs(aspect - 16.f / 9) < 0.01f ? size.first * size.second : 0;
}

}  // namespace

void Settings::OnCreate() {
    ReplaceInstance();
    // Generic, because dropdowns, sliders and toggles hand their handlers an int, a float or a
    // bool. Each handler's parameter has to suit its widget's event.
    const auto bind = [this](const auto& widget, auto handler) {
        if (widget) widget->OnValueChanged.Subscribe(this, handler);
    };
    bind(Language, &Settings::Settings_GamePlay_ChangeLanguage);
    bind(TutorialToggle, &Settings::Settings_GamePlay_ChangeTutorialToggle);
    bind(InputDevice, &Settings::Settings_GamePlay_ChangeInputMode);
    bind(CameraSensitivity, &Settings::Settings_GamePlay_ChangeCameraSensitivity);
    bind(CameraMode, &Settings::Settings_GamePlay_ChangeCameraMode);
    bind(MasterVolume, &Settings::Settings_Audio_ChangeMasterVolume);
    bind(TrackVolume, &Settings::Settings_Audio_ChangeTrackVolume);
    bind(SoundEffects, &Settings::Settings_Audio_ChangeSoundEffects);
    bind(SpeechVolume, &Settings::Settings_Audio_ChangeSpeechVolume);
    bind(AutismFilter, &Settings::Settings_Audio_ChangeAutismToggle);
    bind(Fullscreen, &Settings::Settings_Graphics_ChangeFullscreen);
    bind(VSync, &Settings::Settings_Graphics_ChangeVSync);
    bind(GraphicsQuality, &Settings::Settings_Graphics_ChangeGraphicsQuality);
    bind(ShadowQuality, &Settings::Settings_Graphics_ChangeShadowQuality);
    bind(VFXQuality, &Settings::Settings_Graphics_ChangeVFXQuality);
    bind(PostProcessing, &Settings::Settings_Graphics_ChangePostProcessing);
    bind(ResolutionDropdown, &Settings::Settings_Graphics_ChangeResolution);
}

void Settings::OnEnable() {
    ADManager::ShowWhiteAd();
    // The window may have been resized since the list was last filled.
    if (ResolutionDropdown) PopulateResolutionDropdown();
}

void Settings::OnUpdate() {
    // A window manager, the player's hand or the end of a full screen may resize the window while the panel is open:
    // the list follows, and stays unfolded if it was.
    if (!ResolutionDropdown || WindowResolution() == listedSize) return;
    // Read before the refill, which replaces the options. The refill also updates listedSize, so
    // one change of size costs one refill and not one each frame.
    const bool wasOpen = ResolutionDropdown->IsOpen();
    PopulateResolutionDropdown();
    if (wasOpen) ResolutionDropdown->Open();
}

void Settings::OpenPanel(int index) {
    ShowPage(index);
    BootUISettings();
}

void Settings::BootUISettings() {
    // Until the player has chosen a language, the default comes from SteamManager and not from a
    // constant.
    Show(Language, LANGUAGE, SteamManager::GetDefaultLanguageIndex());
    Show(TutorialToggle, TUTORIAL_TOGGLE, true);
    Show(InputDevice, INPUT_MODE, 0);
    Show(CameraSensitivity, CAMERA_SENSITIVITY, HALF);
    Show(CameraMode, CAMERA_MODE, 0);
    // As the sounds play them before the player sets them.
    Show(MasterVolume, MASTER_VOLUME, DEFAULT_MASTER_VOLUME);
    // Each channel has a default of its own, taken from the same function for all three.
    Show(TrackVolume, TRACK_VOLUME, DefaultChannelVolume(VolumeType::Music));
    Show(SoundEffects, SOUND_EFFECTS, DefaultChannelVolume(VolumeType::Sfx));
    Show(SpeechVolume, SPEECH_VOLUME, DefaultChannelVolume(VolumeType::Speech));
    Show(AutismFilter, AUTISM_FILTER, false);
    Show(Fullscreen, FULLSCREEN, true);
    Show(VSync, VSYNC, true);
    Application::SetTargetFrameRate(TARGET_FRAME_RATE);
    Show(ShadowQuality, SHADOW_QUALITY, HIGHEST_QUALITY);
    Show(VFXQuality, VFX_QUALITY, HIGHEST_QUALITY);
    Show(PostProcessing, POST_PROCESSING, HIGHEST_QUALITY);
    if (ResolutionDropdown) PopulateResolutionDropdown();
    BootSettings();
}

void Settings::BootSettings() {
    // An inactive panel may not have run OnCreate yet, so it registers itself here; an instance
    // that is already there is kept.
    if (!instance) ReplaceInstance();
    // The fallbacks here must match those in BootUISettings, or a fresh install would show one
    // state and apply another.
    SetWindowMode(Save::ReadInt(FULLSCREEN, 1) == 1);
    Screen::SetVSync(Save::ReadInt(VSYNC, 1) != 0);
    ApplyPostProcessing(Save::ReadInt(POST_PROCESSING, HIGHEST_QUALITY));
}

void Settings::SetWindowMode(bool fullscreen) {
    Screen::SetFullScreen(fullscreen);
}

void Settings::PopulateResolutionDropdown() {
    const auto named = [](Resolution size) { return Format("{0} × {1}", size.first, size.second); };
    std::vector<std::string> options;
    for (const Resolution& size : SupportedResolutions) options.push_back(named(size));

    // The list shows the size that the window has, which a window manager or the player may have given it, since a
    // choice resizes the window: a size outside the table is shown as one more entry, which changes nothing.
    const Resolution window = WindowResolution();
    listedSize = window;
    // Negative when the window's size is not in the table.
    const int current = IndexOf(SupportedResolutions, window);
    // The projection compares sizes by widescreen area, so with the default table this is index 2,
    // 3840 × 2160.
    const auto best = static_cast<int>(std::ranges::max_element(SupportedResolutions, {}, WidescreenArea) -
                                       SupportedResolutions.begin());
    if (current < 0) options.push_back(named(window));
    ResolutionDropdown->SetOptions(std::move(options));

    // Runs only while no choice is stored, and stores one without resizing the window. A window of
    // 1366 × 768 stores its own index, 4; one of 1000 × 700 is not in the table and stores the
    // best index, 2.
    if (Save::ReadInt(SCREEN_RESOLUTION_INDEX, -1) == -1) {
        Save::WriteInt(SCREEN_RESOLUTION_INDEX, current >= 0 && WidescreenArea(window) > 0 ? current : best);
    }
    // With the six default sizes, a window of 1600 × 900 selects entry 3, and one of 1000 × 700
    // selects entry 6, the one added above. Nothing is notified, so showing the size does not
    // resize the window.
    ResolutionDropdown->SetValueWithoutNotify(current >= 0 ? current : static_cast<int>(SupportedResolutions.size()));
}

Settings::Resolution Settings::WindowResolution() {
    return {RoundToInt(Screen::WindowSize().x), RoundToInt(Screen::WindowSize().y)};
}

// Static, so it works without a settings panel. The preferences are cleared before the scene
// loads, so that the menu comes up with the defaults.
void Settings::ResetSaveAndReloadMainMenu() {
    // On mini-game platforms the save slots are entries of the same store.
    Save::LogIfFailed(KeyValueStore::DeleteAll(MiniGameStorage::StorageKeyPrefix));
    if (Save* save = Save::Instance()) save->ResetPreferences();
    Scenes::Load("MainMenu");
}

void Settings::Settings_GamePlay_ChangeLanguage(int index) {
    // Stored before the refreshes below, none of which is handed the new language.
    Save::WriteInt(LANGUAGE, index);
    for (Configurator* label : FindAll<Configurator>()) label->Configurate();
    // Takes in labels that the search above may miss; entries may be empty.
    for (Configurator* label : OtherConfigurators) {
        if (label) label->Configurate();
    }
    for (LogoLocalizer* logo : LogoLocalizers) logo->ChangeSprite();
    TellAll(&LocalizedText::UpdateText);
    if (auto* status = FindFirst<InGameStatsUI>()) status->RefreshLocalization();
    // The task panel is looked up even while hidden, so that it does not open later in the old
    // language.
    if (auto* tasks = FindFirst<DailyTaskPanel>(Include::Inactive)) tasks->RefreshLanguage();
    // The routine is started only while the panel is active, as the handler may also be called on
    // a hidden one.
    if (Object().IsActive()) StartRoutine(RefreshLanguageDropdownDelayed());
}

// Redraws the dropdown's caption only after the frame of the change has ended and the next has
// begun, when the other texts have been refreshed.
Routine Settings::RefreshLanguageDropdownDelayed() {
    co_await EndOfFrame();
    co_await NextFrame();
    if (Language) Language->RefreshShownValue();
}

void Settings::Settings_GamePlay_ChangeTutorialToggle(bool isOn) {
    Save::WriteInt(TUTORIAL_TOGGLE, isOn);
}

void Settings::Settings_GamePlay_ChangeInputMode(int index) {
    Save::WriteInt(INPUT_MODE, index);
    // Refresh takes no mode, so the preference has to be stored before the buttons are told.
    for (ControlButton* button : ControlButtons) button->Refresh();
}

void Settings::Settings_GamePlay_ChangeCameraSensitivity(float value) {
    Save::WriteFloat(CAMERA_SENSITIVITY, value);
    // The preference is kept even where there is no camera controller to receive it.
    if (Controller) Controller->ChangeCameraSensitivity(value);
}

void Settings::Settings_GamePlay_ChangeCameraMode(int index) {
    Save::WriteInt(CAMERA_MODE, index);
    // Index 1 is the freeform camera; every other index turns it off.
    if (Controller) Controller->FreeformCamera = index == 1;
}

// The master volume bears on all the channels, so music, effects and speech are all told. The
// channel handlers below tell only their own listeners, and VolumeSetter in each case.
void Settings::Settings_Audio_ChangeMasterVolume(float value) {
    Save::WriteFloat(MASTER_VOLUME, value);
    TellAll(&VolumeSetter::SetVolume);
    TellAll(&Music::OnAudioSettingsChanged);
    TellAll(&SFX::OnAudioSettingsChanged);
    TellAll(&Speech::OnAudioSettingsChanged);
    TellAll(&SFXHelper::RefreshVolume);
}

void Settings::Settings_Audio_ChangeTrackVolume(float value) {
    Save::WriteFloat(TRACK_VOLUME, value);
    TellAll(&VolumeSetter::SetVolume);
    // Music drops a running volume fade and takes the new level at once, so the slider is heard
    // while it is dragged, even during a pause.
    TellAll(&Music::OnAudioSettingsChanged);
}

void Settings::Settings_Audio_ChangeSoundEffects(float value) {
    Save::WriteFloat(SOUND_EFFECTS, value);
    TellAll(&VolumeSetter::SetVolume);
    TellAll(&SFX::OnAudioSettingsChanged);
    TellAll(&SFXHelper::RefreshVolume);
}

void Settings::Settings_Audio_ChangeSpeechVolume(float value) {
    Save::WriteFloat(SPEECH_VOLUME, value);
    TellAll(&VolumeSetter::SetVolume);
    TellAll(&Speech::OnAudioSettingsChanged);
}

void Settings::Settings_Audio_ChangeAutismToggle(bool isOn) {
    Save::WriteInt(AUTISM_FILTER, isOn);
}

void Settings::Settings_Graphics_ChangeFullscreen(bool isOn) {
    Save::WriteInt(FULLSCREEN, isOn);
    SetWindowMode(isOn);
}

void Settings::Settings_Graphics_ChangeVSync(bool isOn) {
    Save::WriteInt(VSYNC, isOn);
    Screen::SetVSync(isOn);
}

void Settings::Settings_Graphics_ChangeGraphicsQuality(int index) {
    Save::WriteInt(GRAPHICS_QUALITY, index);
}

void Settings::Settings_Graphics_ChangeShadowQuality(int index) {
    Save::WriteInt(SHADOW_QUALITY, index);
}

void Settings::Settings_Graphics_ChangeVFXQuality(int index) {
    Save::WriteInt(VFX_QUALITY, index);
}

void Settings::Settings_Graphics_ChangePostProcessing(int index) {
    Save::WriteInt(POST_PROCESSING, index);
    ApplyPostProcessing(index);
}

void Settings::Settings_Graphics_ChangeResolution(int index) {
    // The entry after the table's last stands for the window's present size and exists only while
    // that size is not in the table. Choosing it keeps both the window and the stored index.
    if (index == static_cast<int>(SupportedResolutions.size()) && !Contains(SupportedResolutions, WindowResolution()))
        return;
    // An index outside the table falls back to the first size, so the stored index is one that the
    // table can name.
    const int chosen = HasIndex(SupportedResolutions, index) ? index : 0;
    Save::WriteInt(SCREEN_RESOLUTION_INDEX, chosen);
    // Fails only when the table is empty, where not even 0 is an index.
    if (!HasIndex(SupportedResolutions, chosen)) return;
    const auto [width, height] = SupportedResolutions[chosen];
    // Clearing listedSize afterwards makes the next OnUpdate see a difference, since no real
    // window measures 0 × 0, and refill the list even if the size did not change.
    Screen::SetWindowSize(Vec2(width, height));
    // A display without room for it leaves the window at a size of its own, perhaps the one it had: the list shows
    // that size by the next frame.
    listedSize = {0, 0};
}

}  // namespace game
