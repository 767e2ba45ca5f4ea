/*
 * Plays looping sources for the area, the city map and the season, and follows changes of area,
 * season, map and pause. Area and map loops are made at the start and cross-faded, while seasonal
 * ones are started and stopped outright from a pool that grows on demand. Each loop keeps its
 * design volume apart from the source's real one, so that fades and the player's settings can
 * change independently.
 */
#include "restaurant/frontend/ambient_sound_manager.h"

#include "common/frontend/audio/sfx_helper.h"
#include "engine/audio/audio_source.h"
#include "restaurant/areas/map/sushi_bar_map_panel.h"
#include "restaurant/areas/sushi_area_controller.h"
#include "restaurant/core/pause_manager.h"
#include "restaurant/day/seasons/season_manager.h"

namespace game {
namespace {

constexpr float VOLUME_REFRESH_INTERVAL = 0.5f;

}  // namespace

void AmbientSoundManager::OnStart() {
    for (const AreaLoopConfig& config : areaLoops)
        areaLoopSources[config.area] = CreateLoops(Format("AreaLoop_{0}", config.area), config.loopClips);
    mapLoopSources = CreateLoops("MapLoop", mapLoopClips);

    if (auto* seasons = SeasonManager::Instance()) {
        seasons->OnSeasonChanged.Subscribe(this, &AmbientSoundManager::OnSeasonChanged);
        currentSeason = seasons->CurrentSeason();
    }
    if (auto* areas = SushiAreaController::Instance())
        areas->OnAreaChanged.Subscribe(this, &AmbientSoundManager::OnAreaChanged);
    // The first area is entered by hand, once the season is known, because the step from `None` to
    // an allowed area is what starts the seasonal layers.
    OnAreaChanged(CurrentSushiArea());
}

void AmbientSoundManager::OnLateUpdate() {
    FollowPause();
    FollowMap();
}

AmbientSoundManager::Loop& AmbientSoundManager::CreateLoop(std::string name) {
    auto& source = Object().AddChild(std::move(name)).AddComponent<AudioSource>();
    source.loop = true;
    source.volume = 0;
    // Other lists keep plain pointers to these loops. A deque that grows at its end leaves them
    // valid, where a vector could move its elements.
    return allLoops.emplace_back(Loop{source});
}

AmbientSoundManager::Loops AmbientSoundManager::CreateLoops(const std::string& namePrefix,
                                                            const std::vector<Clip>& clips) {
    Loops loops;
    for (int i = 0; i < Count(clips); ++i) {
        if (!clips[i]) continue;
        AudioSource& source = *loops.emplace_back(&CreateLoop(Format("{0}_{1}", namePrefix, i)))->source;
        source.clip = clips[i];
        Randomize(source);
    }
    return loops;
}

void AmbientSoundManager::Randomize(AudioSource& source) const {
    if (randomizePitch) source.pitch = Random::Range(minPitch, maxPitch);
    if (randomizePan) source.pan = Random::Range(minPan, maxPan);
}

void AmbientSoundManager::SetDesignVolume(Loop& loop, float volume) {
    loop.designVolume = volume;
    // A design volume of 0.4 under a settings multiplier of 0.5 is heard at 0.2.
    loop.source->volume = volume * SFXHelper::GetVolumeMultiplierStatic();
}

void AmbientSoundManager::FadeTo(const Loops& loops, float volume, float duration) {
    for (Loop* loop : loops) {
        // A loop is started the first time it is to be heard. A fade to 0 starts nothing.
        if (volume > 0 && !loop->source->IsPlaying()) loop->source->Play();
        RestartRoutine(loop->fade, Fade(loop, volume, duration));
    }
}

Routine AmbientSoundManager::Fade(Loop* loop, float volume, float duration) {
    // The fade begins at the present design volume, so one that replaces another halfway goes on
    // from there without a jump.
    const auto step = [loop, volume, start = loop->designVolume](float t) {
        SetDesignVolume(*loop, Lerp(start, volume, t));
    };
    co_await Animate(duration, Ease::Smooth, step, Clock::Real);
}

void AmbientSoundManager::StartAreaLoop() {
    const auto config = std::ranges::find(areaLoops, currentArea, &AreaLoopConfig::area);
    // The two volumes multiply: 0.5 for the area and 0.5 overall give 0.25. An area without a
    // config stays silent.
    if (config != areaLoops.end())
        FadeTo(areaLoopSources[currentArea], config->volume * areaLoopVolume, areaFadeDuration);
}

void AmbientSoundManager::StartSeasonalAmbience() {
    const auto config = std::ranges::find(seasonConfigs, currentSeason, &SeasonAmbientConfig::season);
    if (config == seasonConfigs.end() || config->layers.empty()) return;

    int used = 0;
    for (const AmbientLayer& layer : config->layers) {
        for (const Clip clip : layer.clips) {
            if (!clip) continue;
            // Sources are reused in order. If the last season used three and this one needs two,
            // the first two get new clips and the call after the loops stops the third.
            if (used == Count(seasonalSources)) seasonalSources.push_back(&CreateLoop("SeasonalAmbient"));
            Loop& loop = *seasonalSources[used++];
            loop.source->clip = clip;
            SetDesignVolume(loop, layer.volume);
            Randomize(*loop.source);
            loop.source->Play();
        }
    }
    StopSeasonalAmbience(used);
}

void AmbientSoundManager::StopSeasonalAmbience(int from) {
    for (int i = from; i < Count(seasonalSources); ++i) seasonalSources[i]->source->Stop();
}

void AmbientSoundManager::OnAreaChanged(SushiAreaType newArea) {
    // While the map is open its own sound plays. `FollowMap` reads the area afresh when the map
    // closes.
    if (isMapOpen) return;
    const SushiAreaType oldArea = std::exchange(currentArea, newArea);
    // The fade-out comes first, so that if both areas are the same the fade-in replaces it and the
    // loop stays audible.
    FadeTo(areaLoopSources[oldArea], 0, areaFadeDuration);
    StartAreaLoop();
    // Only a change of permission touches the season, so a walk between two allowed areas does not
    // restart its clips.
    if (IsAllowed(oldArea) != IsAllowed(newArea)) IsAllowed(newArea) ? StartSeasonalAmbience() : StopSeasonalAmbience();
}

void AmbientSoundManager::OnSeasonChanged(Season newSeason) {
    StopSeasonalAmbience();
    currentSeason = newSeason;
    if (isMapOpen || IsAllowed(currentArea)) StartSeasonalAmbience();
}

void AmbientSoundManager::FollowPause() {
    const bool isPaused = PauseManager::IsGamePaused();
    if (std::exchange(wasPaused, isPaused) != isPaused) {
        for (const Loop& loop : allLoops) isPaused ? loop.source->Pause() : loop.source->Resume();
    }
    // The timer gathers real time only while the game is not paused. Reapplying the design volumes
    // twice a second lets a changed volume setting reach loops that are not fading.
    if (isPaused || (volumeRefreshTimer += Time::RealDelta()) < VOLUME_REFRESH_INTERVAL) return;
    volumeRefreshTimer = 0;
    for (Loop& loop : allLoops) SetDesignVolume(loop, loop.designVolume);
}

void AmbientSoundManager::FollowMap() {
    // The flag takes the new state here, and the rest runs only on the frame in which it flips.
    if (std::exchange(isMapOpen, IsCityMapOpen()) == IsCityMapOpen()) return;
    FadeTo(mapLoopSources, isMapOpen ? mapVolume : 0, mapFadeDuration);
    if (isMapOpen) {
        FadeTo(areaLoopSources[currentArea], 0, mapFadeDuration);
        return StartSeasonalAmbience();
    }
    // The player has arrived somewhere while the map still counted as open.
    currentArea = CurrentSushiArea();
    StartAreaLoop();
    // An allowed area keeps the season that began with the map.
    if (!IsAllowed(currentArea)) StopSeasonalAmbience();
}

}  // namespace game
