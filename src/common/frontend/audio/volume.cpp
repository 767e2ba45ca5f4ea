/*
 * Multiplies the saved master and channel volumes, reading both on every call, so a changed
 * setting counts from the next query.
 */
#include "common/frontend/audio/volume.h"

#include "common/persistence/preferences/save.h"

namespace game {
namespace {

std::string_view KeyOf(VolumeType channel) {
    switch (channel) {
        case VolumeType::Music: return pref_keys::TRACK_VOLUME;
        case VolumeType::Speech: return pref_keys::SPEECH_VOLUME;
        case VolumeType::Sfx: break;
    }
    // Effects leave the switch by break and share this return, which gives the function a result
    // for any value.
    return pref_keys::SOUND_EFFECTS;
}

float Normalize(float setting) {
    // Dividing infinity never brings it down to 1, so the loop below would not end.
    if (std::isinf(setting)) return Clamp01(setting);
    while (setting > 1) setting /= 10;
    return setting;
}

}  // namespace

float DefaultChannelVolume(VolumeType channel) {
    constexpr float HALF = 0.5f;
    return channel == VolumeType::Sfx ? DEFAULT_MASTER_VOLUME : HALF;
}

float ChannelVolume(VolumeType channel) {
    return Save::ReadFloat(pref_keys::MASTER_VOLUME, DEFAULT_MASTER_VOLUME) *
           Save::ReadFloat(KeyOf(channel), DefaultChannelVolume(channel));
}

float NormalizedChannelVolume(VolumeType channel) {
    // Each setting is scaled before multiplying: a master of 7 and a channel of 5 give 0.7 times
    // 0.5, or 0.35.
    return Normalize(Save::ReadFloat(pref_keys::MASTER_VOLUME, DEFAULT_MASTER_VOLUME)) *
           Normalize(Save::ReadFloat(KeyOf(channel), DefaultChannelVolume(channel)));
}

}  // namespace game
