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
    return pref_keys::SOUND_EFFECTS;
}

float Normalize(float setting) {
    if (std::isinf(setting)) return Clamp01(setting);
    while (setting > 1) setting /= 10;
    return setting;
}

}  // namespace

float ChannelVolume(VolumeType channel, float channelDefault) {
    return Save::ReadFloat(pref_keys::MASTER_VOLUME, 1) * Save::ReadFloat(KeyOf(channel), channelDefault);
}

float NormalizedChannelVolume(VolumeType channel, float channelDefault) {
    return Normalize(Save::ReadFloat(pref_keys::MASTER_VOLUME, 1)) *
           Normalize(Save::ReadFloat(KeyOf(channel), channelDefault));
}

}  // namespace game
