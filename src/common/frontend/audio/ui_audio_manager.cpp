/*
 * Gives each sound a new object with its own audio source and a routine that destroys it
 * afterwards. Play picks a named sound and keeps its object across scenes; PlayClip takes any clip
 * and leaves its object to the scene. The volume settings are read once, at the start of a sound.
 */
#include "common/frontend/audio/ui_audio_manager.h"

#include "common/frontend/audio/sfx_helper.h"
#include "common/persistence/preferences/save.h"
#include "engine/audio/audio_source.h"

namespace game {
namespace {

constexpr float LINGER_AFTER_CLIP = 0.1f;
constexpr float LIFETIME_WITHOUT_CLIP = 3;

/// In real time, so that the sounds of the pause menu do not pile up.
Routine Expire(Ref<GameObject> object, float lifetime) {
    co_await WaitReal(lifetime);
    Destroy(object);
}

GameObject& PlayOnNewObject(std::string name, Clip clip, float volume) {
    GameObject& object = GameObject::Create(std::move(name));
    auto& source = object.AddComponent<AudioSource>();
    source.clip = clip;
    source.volume = volume * SFXHelper::GetVolumeMultiplierStatic();
    source.Play();
    // Runs on the new source, not on the manager, so the clean-up does not depend on the manager
    // living on. A clip of 0.4 seconds gives the object 0.5.
    source.StartRoutine(Expire(object, clip ? clip->length + LINGER_AFTER_CLIP : LIFETIME_WITHOUT_CLIP));
    return object;
}

}  // namespace

void UIAudioManager::Play(std::string_view soundString) const {
    const NamedSound& sound = SoundNamed(soundString);
    // A named sound without a clip still gets an object, which goes after three seconds.
    PlayOnNewObject(std::string(soundString), sound.clip, sound.volume).KeepAcrossScenes();
}

void UIAudioManager::PlayClip(Clip clip, float volume) const {
    if (clip) PlayOnNewObject("TempSFX", clip, volume);
}

bool UIAudioManager::IsAutismFilterOn() {
    // A preference that was never saved reads as off, as does any number other than 1.
    return Save::ReadInt(pref_keys::AUTISM_FILTER, 0) == 1;
}

const UIAudioManager::NamedSound& UIAudioManager::SoundNamed(std::string_view name) const {
    if (name == "ButtonHovered") return buttonHovered;
    if (name == "ScreenChange") return screenChange;
    if (name == "PanelOpen") return panelOpen;
    if (name == "GameStart") return gameStart;
    // Misspelt names end here too, so they are heard as a click and not reported.
    return buttonClicked;
}

}  // namespace game
