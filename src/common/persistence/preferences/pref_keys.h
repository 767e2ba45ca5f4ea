/*
 * Names the settings entries once, so that writers and readers use the same text. The spelling is
 * part of the stored format: after a change, existing files no longer match and readers get their
 * defaults.
 */
#pragma once

#include <string_view>

/// The keys of `Preferences.json`. Each reader passes its own default.
namespace game::pref_keys {

// Its presence, not its value, tells `Save` that the first run is over. The value is 0.
inline constexpr std::string_view FIRST_TIME = "firstTime";
inline constexpr std::string_view TUTORIAL_TOGGLE = "TutorialToggle";
inline constexpr std::string_view LANGUAGE = "Language";
inline constexpr std::string_view INPUT_MODE = "inputMode";
inline constexpr std::string_view CAMERA_SENSITIVITY = "CameraSensitivity";
inline constexpr std::string_view CAMERA_MODE = "CameraMode";
inline constexpr std::string_view MASTER_VOLUME = "MasterVolume";
inline constexpr std::string_view TRACK_VOLUME = "TrackVolume";
inline constexpr std::string_view SOUND_EFFECTS = "SoundEffects";
inline constexpr std::string_view SPEECH_VOLUME = "SpeechVolume";
inline constexpr std::string_view AUTISM_FILTER = "AutismFilter";
inline constexpr std::string_view FULLSCREEN = "Fullscreen";
inline constexpr std::string_view VSYNC = "VSync";
inline constexpr std::string_view SHADOW_QUALITY = "ShadowQuality";
inline constexpr std::string_view VFX_QUALITY = "VFXQuality";
inline constexpr std::string_view POST_PROCESSING = "PostProcessing";
inline constexpr std::string_view GRAPHICS_QUALITY = "GraphicsQuality";
// With six sizes the stored values run from -1 to 5; `JsonPlayerPrefs` takes a file with any other
// for damaged.
inline constexpr std::string_view SCREEN_RESOLUTION_INDEX = "ScreenResolutionIndex";
inline constexpr std::string_view EXPERIENCE = "exp";
// `Save::CurrentGameReset` removes this key and leaves the other settings.
inline constexpr std::string_view LAST_PLANET_ID = "LastPlanetId";

/// How many window sizes the settings offer, which `SCREEN_RESOLUTION_INDEX` counts from 0; -1 is none chosen yet.
inline constexpr int SCREEN_RESOLUTION_COUNT = 6;

}  // namespace game::pref_keys
