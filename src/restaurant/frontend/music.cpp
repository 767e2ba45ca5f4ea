/*
 * Chooses which clip the scene's one audio source plays and how loud and how muffled it sounds.
 * After a frame's wait Begin subscribes to the map, the game state and the day, and those events
 * then change the clip, mostly through PlayClip, which leaves a clip that is already playing
 * alone. Volume and cutoff are handled apart from the clip: isPaused decides both, and a change is
 * either faded in or set at once.
 */
#include "restaurant/frontend/music.h"

#include "common/frontend/audio/volume.h"
#include "common/persistence/preferences/save.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/storage/key_value_store.h"
#include "restaurant/areas/map/sushi_bar_map_panel.h"
#include "restaurant/core/game_manager.h"
#include "restaurant/day/day_manager.h"

namespace game {
namespace {

constexpr std::string_view LAST_TRACK_KEY = "Music_LastGameTrack";

}  // namespace

void Music::OnCreate() {
    ReplaceInstance();
    source->loop = true;
    source->lowPassCutoff = OPEN_CUTOFF;
    PickDailyTrack();
}

Routine Music::Begin() {
    // Set before the wait, so that the stored volume holds from the start.
    OnAudioSettingsChanged();
    // The frame's wait gives the scene's other components time to register their instances, which
    // are looked up only once here.
    co_await NextFrame();
    if (auto* map = SushiBarMapPanel::Instance()) {
        map->OnMapOpened.Subscribe(this, &Music::OnMapOpened);
        map->OnMapClosed.Subscribe(this, &Music::OnMapClosed);
    }
    if (auto* game = GameManager::Instance()) game->OnGameStateChanged.Subscribe(this, &Music::OnGameStateChanged);
    if (auto* day = DayManager::Instance()) day->OnDayStarted.Subscribe(this, &Music::OnNewDayStarted);
    StartMusicForCurrentState();
}

void Music::StartMusicForCurrentState() {
    // Relies on the order of GameState: whatever comes after Menu counts as in the game. Without a
    // GameManager the menu's music plays.
    const bool isInGame = GameManager::Instance() && GameManager::Instance()->CurrentState() > GameState::Menu;
    Log::Info("[Music] StartMusicForCurrentState — isInGame={0}", isInGame);
    if (!isInGame) return PlayClip(menuMusic);
    // The map may have opened before Begin subscribed to it, so the flag is read afresh here and
    // not left to the events.
    isMapOpen = IsCityMapOpen();
    isMapOpen ? PlayClip(mapMusic) : PlayDailyGameMusic();
}

void Music::OnGameStateChanged(GameState newState) {
    Log::Info("[Music] OnGameStateChanged({0}) isMapOpen={1}", newState, isMapOpen);
    if (newState == GameState::Playing && !isMapOpen) PlayDailyGameMusic();
    if (newState != GameState::Menu) return;

    // Must come before OnAudioSettingsChanged, since WantedVolume reads the flag. The cutoff's
    // fade is killed first too, or it would go on writing over the open cutoff.
    isPaused = false;
    cutoffFade.Kill();
    source->lowPassCutoff = OPEN_CUTOFF;
    OnAudioSettingsChanged();
    PlayClip(menuMusic);
}

void Music::OnNewDayStarted() {
    PickDailyTrack();
    if (!dailyTrack) return;
    // Goes round PlayClip, so the music starts from the beginning even when the list has a single
    // track and the clip stays the same.
    source->clip = dailyTrack;
    source->Play();
}

void Music::OnMapOpened() {
    Log::Info("[Music] Map opened — mapMusic");
    isMapOpen = true;
    PlayClip(mapMusic);
}

void Music::OnMapClosed() {
    Log::Info("[Music] Map closed — gameMusic");
    isMapOpen = false;
    PlayDailyGameMusic();
}

// Leaves dailyTrack as it is when the list is empty.
void Music::PickDailyTrack() {
    if (gameMusics.size() == 1) dailyTrack = gameMusics.front();
    if (gameMusics.size() < 2) return;

    // With nothing stored, -1 matches no index and the first draw stands. With 2 stored, a draw of
    // 2 is thrown away and drawn again; the loop can end because there are at least two tracks
    // here.
    const int last = KeyValueStore::GetInt(LAST_TRACK_KEY, -1);
    int index = 0;
    do {
        index = Random::Range(0, Count(gameMusics));
    } while (index == last);
    dailyTrack = gameMusics[index];
    Save::LogIfFailed(KeyValueStore::SetInt(LAST_TRACK_KEY, index));
    Log::Info("[Music] Gunun muzigi: {0} (index={1})", dailyTrack ? dailyTrack->name : "", index);
}

void Music::PlayDailyGameMusic() {
    if (!dailyTrack) PickDailyTrack();
    PlayClip(dailyTrack, "[Music] GameMusic loop: ");
}

void Music::PlayClip(Clip clip, std::string_view logLead) {
    if (!clip || (source->clip == clip && source->IsPlaying())) return;
    source->clip = clip;
    source->Play();
    Log::Info("{0}{1}", logLead, clip->name);
}

float Music::WantedVolume() const {
    // For example, a channel at 0.8 gives 0.8 × 0.55 = 0.44 while paused, with the default
    // multiplier.
    return NormalizedChannelVolume(VolumeType::Music) * (isPaused ? pauseVolumeMul : 1);
}

void Music::OnAudioSettingsChanged() {
    // A fade still running would overwrite the new volume on its next step.
    volumeFade.Kill();
    source->volume = WantedVolume();
}

void Music::OnPaused() {
    Log::Info("[Music] OnPaused — lowpass efekti uygulaniyor");
    isPaused = true;
    FadeToPauseState();
}

void Music::OnResumed() {
    Log::Info("[Music] OnResumed — lowpass efekti kaldiriliyor");
    isPaused = false;
    FadeToPauseState();
}

void Music::FadeToPauseState() {
    const auto fade = [this](Tween& tween, float& value, float end) {
        // Each fade starts from the present value, so a resume in the middle of a pause's fade
        // turns back without a jump, and the two never write the same field together.
        tween.Kill();
        tween = TweenValue(
                    *source, [&value] { return value; }, [&value](float now) { value = now; }, end, pauseFadeDuration)
                    .InRealTime();
    };
    fade(cutoffFade, source->lowPassCutoff, isPaused ? pauseLowPassCutoff : OPEN_CUTOFF);
    fade(volumeFade, source->volume, WantedVolume());
}

}  // namespace game
