#include "common/frontend/audio/volume_followers.h"

#include "engine/audio/audio_source.h"

namespace game {
namespace {

constexpr float UNSET_CHANNEL_VOLUME = 0.5f;

}  // namespace

void SFX::OnStart() {
    for (const AudioSource* source : sources) sourceDefaultVolumes.push_back(source ? source->volume : 0);
    Apply(disableForAutismFilter ? 0 : ChannelVolume(VolumeType::Sfx, UNSET_CHANNEL_VOLUME));
}

void SFX::OnAudioSettingsChanged() {
    Apply(NormalizedChannelVolume(VolumeType::Sfx, UNSET_CHANNEL_VOLUME));
}

void SFX::Apply(float multiplier) {
    for (int i = 0; HasIndex(sources, i) && HasIndex(sourceDefaultVolumes, i); ++i) {
        if (sources[i]) sources[i]->volume = sourceDefaultVolumes[i] * multiplier;
    }
}

void Speech::OnStart() {
    if (source) source->volume = ChannelVolume(VolumeType::Speech, UNSET_CHANNEL_VOLUME);
}

void Speech::OnAudioSettingsChanged() {
    if (source) source->volume = NormalizedChannelVolume(VolumeType::Speech, UNSET_CHANNEL_VOLUME);
}

void VolumeSetter::OnStart() {
    source = GetComponent<AudioSource>();
    SetVolume();
}

void VolumeSetter::SetVolume() {
    if (source) source->volume = ChannelVolume(type);
}

}  // namespace game
