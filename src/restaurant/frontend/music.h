#pragma once

#include "common/core/base/singletons.h"
#include "restaurant/core/game_state.h"

namespace game {

/// The scene's music: the menu's piece, the map's, or the piece of the day, which is never yesterday's.
class Music : public Component, public StaticInstance<Music> {
public:
    Ref<AudioSource> source;
    Clip menuMusic = nullptr;
    Clip mapMusic = nullptr;
    std::vector<Clip> gameMusics;
    float pauseLowPassCutoff = 600;  ///< Hertz.
    float pauseVolumeMul = 0.55f;
    float pauseFadeDuration = 0.6f;  ///< Seconds of real time.

    /// Muffles the music for the pause, and clears it again.
    void OnPaused();
    void OnResumed();
    void OnAudioSettingsChanged();

private:
    void OnCreate() override;
    void OnStart() override { StartRoutine(Begin()); }

    Routine Begin();
    void StartMusicForCurrentState();
    void OnGameStateChanged(GameState newState);
    void OnNewDayStarted();
    void OnMapOpened();
    void OnMapClosed();

    void PickDailyTrack();
    void PlayDailyGameMusic();
    void PlayClip(Clip clip, std::string_view logLead = "[Music] PlayClip: ");
    float WantedVolume() const;
    void FadeToPauseState();

    Clip dailyTrack = nullptr;
    bool isMapOpen = false;
    bool isPaused = false;
    Tween volumeFade, cutoffFade;
};

}  // namespace game
