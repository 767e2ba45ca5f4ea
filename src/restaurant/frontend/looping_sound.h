#pragma once

#include "common/core/prelude.h"

namespace game {

/// The sizzle, hum or scrubbing of work in progress. It follows the volume settings and pauses with the game.
///
///     sizzle = LoopingSound::AddTo(Object(), "SizzleLoopAudio");
///     sizzle->Play(sizzleLoopSound);
class LoopingSound : public Component {
public:
    float volume = 1;  ///< Multiplied by the master and sound-effect settings.

    /// The way to make one: on a new child object of this name.
    static LoopingSound& AddTo(GameObject& parent, std::string name);

    /// From the beginning, ending any fade. Does nothing for a missing clip.
    void Play(Clip clip);
    void Stop();
    /// Fades evenly to silence, then stops.
    void FadeOut(float duration, Clock clock = Clock::Game);

    /// Started and not yet stopped, even while the game is paused.
    bool IsPlaying() const;

private:
    void OnLateUpdate() override { FollowSettings(); }
    void OnDisable() override { Stop(); }

    void FollowSettings();
    Routine FadeOutRoutine(float duration, Clock clock);

    Ref<AudioSource> source;
    RoutineHandle fadeOut;
    float fade = 1;
    bool loopWasPaused = false;
};

}  // namespace game
