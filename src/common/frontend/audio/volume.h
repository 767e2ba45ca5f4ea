#pragma once

namespace game {

enum class VolumeType { Music, Sfx, Speech };

/// The master volume times the channel's, as the preferences hold them now.
float ChannelVolume(VolumeType channel, float channelDefault = 1);

/// The same, with a setting above 1 taken as tenths or hundredths: 7 is 0.7 and 25 is 0.25.
float NormalizedChannelVolume(VolumeType channel, float channelDefault = 1);

}  // namespace game
