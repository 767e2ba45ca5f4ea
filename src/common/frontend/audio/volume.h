#pragma once

namespace game {

enum class VolumeType { Music, Sfx, Speech };

/// The master volume before the player first sets it. The settings show it, and every sound plays by it.
inline constexpr float DEFAULT_MASTER_VOLUME = 1;
/// A channel's volume before the player first sets it, shown and played alike: the effects as loud as the master
/// volume, the music and speech at half.
float DefaultChannelVolume(VolumeType channel);

/// The master volume times the channel's, as the preferences hold them now.
float ChannelVolume(VolumeType channel);

/// The same, with a setting above 1 taken as tenths or hundredths: 7 is 0.7 and 25 is 0.25.
float NormalizedChannelVolume(VolumeType channel);

}  // namespace game
