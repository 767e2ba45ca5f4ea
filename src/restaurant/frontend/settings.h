#pragma once

#include <algorithm>
#include <array>

#include "common/core/base/singletons.h"
#include "common/persistence/preferences/pref_keys.h"
#include "restaurant/frontend/control_pages.h"

namespace game {

class Configurator;
class LogoLocalizer;
class RTSCameraTargetController;

/// How strongly a scene's post-processing shows. The settings look for one on the object "Global Volume".
class PostProcessingVolume : public Component {
public:
    float weight = 1;
};

/// The settings panel, and the one place that applies the stored settings. Each handler stores its preference and makes
/// it act at once; the panel binds the handlers of those widgets that it was given.
class Settings : public Component, public TabbedPages, public StaticInstance<Settings> {
public:
    using Resolution = std::pair<int, int>;

    Ref<Dropdown> Language, InputDevice, CameraMode, ShadowQuality, VFXQuality, PostProcessing, GraphicsQuality,
        ResolutionDropdown;
    Ref<Slider> CameraSensitivity, MasterVolume, TrackVolume, SoundEffects, SpeechVolume;
    Ref<Toggle> TutorialToggle, AutismFilter, Fullscreen, VSync;
    std::vector<Ref<LogoLocalizer>> LogoLocalizers;
    std::vector<Ref<Configurator>> OtherConfigurators;  ///< Those that may be inactive when the language changes.
    std::vector<Ref<ControlButton>> ControlButtons;
    Ref<RTSCameraTargetController> Controller;
    static constexpr std::array<Resolution, pref_keys::SCREEN_RESOLUTION_COUNT> DEFAULT_RESOLUTIONS{
        {{1920, 1080}, {2560, 1440}, {3840, 2160}, {1600, 900}, {1366, 768}, {1280, 720}}};
    static_assert(std::ranges::none_of(DEFAULT_RESOLUTIONS, [](Resolution size) { return size.first == 0; }),
                  "as many sizes as a saved choice may name, or the choice of one beyond reads as a damaged file");
    std::vector<Resolution> SupportedResolutions{DEFAULT_RESOLUTIONS.begin(), DEFAULT_RESOLUTIONS.end()};

    /// Every change of tab reads and applies all the settings again.
    void OpenPanel(int index);
    void BootUISettings();
    /// Also called on a panel that is inactive or has no widgets.
    void BootSettings();
    static void SetWindowMode(bool fullscreen);
    /// Forgets every preference. The save slots stay.
    static void ResetSaveAndReloadMainMenu();

    void Settings_GamePlay_ChangeLanguage(int index);
    void Settings_GamePlay_ChangeTutorialToggle(bool isOn);
    void Settings_GamePlay_ChangeInputMode(int index);
    void Settings_GamePlay_ChangeCameraSensitivity(float value);
    void Settings_GamePlay_ChangeCameraMode(int index);
    void Settings_Audio_ChangeMasterVolume(float value);
    void Settings_Audio_ChangeTrackVolume(float value);
    void Settings_Audio_ChangeSoundEffects(float value);
    void Settings_Audio_ChangeSpeechVolume(float value);
    void Settings_Audio_ChangeAutismToggle(bool isOn);
    void Settings_Graphics_ChangeFullscreen(bool isOn);
    void Settings_Graphics_ChangeVSync(bool isOn);
    void Settings_Graphics_ChangeGraphicsQuality(int index);
    void Settings_Graphics_ChangeShadowQuality(int index);
    void Settings_Graphics_ChangeVFXQuality(int index);
    void Settings_Graphics_ChangePostProcessing(int index);
    void Settings_Graphics_ChangeResolution(int index);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { OpenPanel(1); }
    void OnUpdate() override;

    void PopulateResolutionDropdown();
    static Resolution WindowResolution();
    Routine RefreshLanguageDropdownDelayed();

    /// The window's size when the resolution list was last filled.
    Resolution listedSize{0, 0};
};

}  // namespace game
