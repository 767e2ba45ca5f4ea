/*
 * Volumes are written straight onto the audio sources, from `ChannelVolume` at the start and, in
 * `SFX` and `Speech`, from `NormalizedChannelVolume` when the settings change.
 */
#include "common/frontend/audio/volume_followers.h"

#include "engine/audio/audio_source.h"

namespace game {

void SFX::OnStart() {
    // A null source still adds an entry, 0, so that both lists match by index. The volumes must be
    // read before `Apply` overwrites them.
    for (const AudioSource* source : sources) sourceDefaultVolumes.push_back(source ? source->volume : 0);
    Apply(disableForAutismFilter ? 0 : ChannelVolume(VolumeType::Sfx));
}

void SFX::OnAudioSettingsChanged() {
    Apply(NormalizedChannelVolume(VolumeType::Sfx));
}

void SFX::Apply(float multiplier) {
    for (int i = 0; HasIndex(sources, i) && HasIndex(sourceDefaultVolumes, i); ++i) {
        if (sources[i]) sources[i]->volume = sourceDefaultVolumes[i] * multiplier;
    }
}

void Speech::OnStart() {
    if (source) source->volume = ChannelVolume(VolumeType::Speech);
}

void Speech::OnAudioSettingsChanged() {
    if (source) source->volume = NormalizedChannelVolume(VolumeType::Speech);
}

void VolumeSetter::OnStart() {
    source = GetComponent<AudioSource>();
    SetVolume();
}

void VolumeSetter::SetVolume() {
    if (source) source->volume = ChannelVolume(type);
}

}  // namespace game
