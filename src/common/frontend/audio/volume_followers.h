#pragma once

#include "common/core/prelude.h"
#include "common/frontend/audio/volume.h"

/// Components that hold fixed audio sources to a volume setting. Each applies it when it starts; the settings panel
/// tells them of changes.

namespace game {

/// Scales its sources' own volumes by the sound-effect setting.
class SFX : public Component {
public:
    std::vector<Ref<AudioSource>> sources;
    bool disableForAutismFilter = false;  ///< Starts silent, until a volume setting changes.

    void OnAudioSettingsChanged();

private:
    void OnStart() override;

    void Apply(float multiplier);

    std::vector<float> sourceDefaultVolumes;
};

/// Sets a source to the speech setting.
class Speech : public Component {
public:
    Ref<AudioSource> source;

    void OnAudioSettingsChanged();

private:
    void OnStart() override;
};

/// Sets the source on its own object to one channel's setting.
class VolumeSetter : public Component {
public:
    VolumeType type = VolumeType::Music;

    void SetVolume();

private:
    void OnStart() override;

    Ref<AudioSource> source;
};

}  // namespace game
