#pragma once

#include <deque>
#include <map>

#include "common/core/base/singletons.h"
#include "restaurant/areas/sushi_area_type.h"
#include "restaurant/day/seasons/season.h"

namespace game {

struct AreaLoopConfig {
    SushiAreaType area = SushiAreaType::None;
    std::vector<Clip> loopClips;
    float volume = 0.5f;
};

struct AmbientLayer {
    std::vector<Clip> clips;
    float volume = 0.3f;
};

struct SeasonAmbientConfig {
    Season season = Season::Spring;
    std::vector<AmbientLayer> layers;
};

/// The sound of the place the player is in, cross-faded on real time, with the season's on top where the outdoors can
/// be heard. Nothing calls it.
class AmbientSoundManager : public Component, public StaticInstance<AmbientSoundManager> {
public:
    std::vector<AreaLoopConfig> areaLoops;
    float areaFadeDuration = 1;  ///< Seconds of real time.
    float areaLoopVolume = 0.5f;
    std::vector<Clip> mapLoopClips;
    float mapVolume = 0.4f;
    float mapFadeDuration = 0.8f;  ///< Seconds of real time.
    std::vector<SeasonAmbientConfig> seasonConfigs;
    /// Where the season is heard, besides the map.
    std::vector<SushiAreaType> ambientAllowedAreas{SushiAreaType::Grocery, SushiAreaType::ProteinShop};
    bool randomizePitch = true;
    float minPitch = 0.95f;
    float maxPitch = 1.05f;
    bool randomizePan = true;
    float minPan = -0.3f;  ///< -1 is left, 1 is right.
    float maxPan = 0.3f;   ///< -1 is left, 1 is right.

private:
    /// A loop that has faded out plays on in silence.
    struct Loop {
        Ref<AudioSource> source;
        float designVolume = 0;  ///< Before the player's settings.
        RoutineHandle fade;
    };
    using Loops = std::vector<Loop*>;

    void OnCreate() override { static_cast<void>(ClaimInstance()); }
    void OnStart() override;
    void OnLateUpdate() override;

    Loop& CreateLoop(std::string name);
    Loops CreateLoops(const std::string& namePrefix, const std::vector<Clip>& clips);
    void Randomize(AudioSource& source) const;
    void FadeTo(const Loops& loops, float volume, float duration);
    Routine Fade(Loop* loop, float volume, float duration);
    static void SetDesignVolume(Loop& loop, float volume);

    void StartAreaLoop();
    bool IsAllowed(SushiAreaType area) const { return Contains(ambientAllowedAreas, area); }
    void StartSeasonalAmbience();
    void StopSeasonalAmbience(int from = 0);
    void OnAreaChanged(SushiAreaType newArea);
    void OnSeasonChanged(Season newSeason);
    void FollowPause();
    void FollowMap();

    std::deque<Loop> allLoops;
    std::map<SushiAreaType, Loops> areaLoopSources;
    Loops mapLoopSources;
    Loops seasonalSources;
    SushiAreaType currentArea = SushiAreaType::None;
    Season currentSeason = Season::Spring;
    bool isMapOpen = false;
    bool wasPaused = false;
    float volumeRefreshTimer = 0;
};

}  // namespace game
