/*
 * Plays one clip through the sound components and checks which sources sound and how loudly as
 * frames pass. The expected volumes are products of a source's design volume, the master volume
 * and the effects volume, so SetVolumes comes before the step that is to pick them up.
 */
#include "common/frontend/audio/rand_audio_player.h"
#include "common/frontend/audio/sfx_helper.h"
#include "common/frontend/audio/ui_audio_manager.h"
#include "common/frontend/audio/volume_followers.h"
#include "common/persistence/preferences/save.h"
#include "engine/audio/audio_source.h"
#include "restaurant/core/pause_manager.h"
#include "restaurant/frontend/looping_sound.h"
#include "support/engine_test.h"

namespace game {
namespace {

class SoundEffectsTest : public EngineTest {
protected:
    static void SetVolumes(float master, float effects) {
        if (!Save::Instance()) Spawn<Save>();
        Save::WriteFloat(pref_keys::MASTER_VOLUME, master);
        Save::WriteFloat(pref_keys::SOUND_EFFECTS, effects);
    }

    // The tests count on its length: still playing after 1.9 seconds, over after 2.2.
    const Clip twoSeconds = Sound("common/pour_loop");
};

TEST_F(SoundEffectsTest, ThePoolTakesTurnsAtItsDesignVolumes) {
    // Asked before a player is spawned or a volume stored: the static multiplier must then be 1.
    EXPECT_EQ(SFXHelper::GetVolumeMultiplierStatic(), 1);
    SetVolumes(0.5f, 0.5f);
    auto& player = Spawn<SFXHelper>();
    player.sources = {Spawn<AudioSource>(), Spawn<AudioSource>(), Spawn<AudioSource>()};
    // One design volume for three sources: the others count as 1. With both settings at 0.5, the
    // first source plays at 0.8 * 0.25 = 0.2 and the second at 0.25.
    player.sourceDefaultVolumes = {0.8f};

    // A pass moves on by one source in all, though it calls Play three times: the empty clip and
    // the stopped one must not cost an extra turn. The fourth pass wraps round to the first
    // source.
    for (const int turn : {0, 1, 2, 0}) {
        player.Play(twoSeconds, 1);
        player.Play(nullptr);
        player.Stop();
        player.Play(twoSeconds);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(player.sources[i]->IsPlaying(), i == turn);
    }
    EXPECT_FLOAT_EQ(player.sources[0]->volume, 0.2f);
    EXPECT_FLOAT_EQ(player.sources[1]->volume, 0.25f);
}

TEST_F(SoundEffectsTest, AFadeRunsInAPauseThenStopsAndRestoresTheVolume) {
    auto& player = Spawn<SFXHelper>();
    player.sourceDefaultVolumes = {0.6f};
    const AudioSource& source = *player.sources[0];
    // With game time standing still, the fade can only advance on unscaled time.
    Time::SetScale(0);
    player.PlayStoppable(twoSeconds);
    player.StopWithFade(1);
    RunFor(0.5f);
    // Halfway, the volume is 0.6 * (1 - 0.5 * 0.5) = 0.45, where a straight line would give 0.3.
    EXPECT_NEAR(source.volume, 0.45f, 0.02f);
    RunFor(0.55f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.volume, 0.6f);

    player.PlayStoppable(twoSeconds);
    // A fade of no length stops the sound within the call, with no frame in between.
    player.StopWithFade(0);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SoundEffectsTest, AMutedSfxComesBackAtTheNormalizedSetting) {
    SetVolumes(1, 5);
    auto& source = Spawn<AudioSource>();
    source.volume = 0.8f;
    auto& sfx = Spawn<SFX>();
    sfx.sources = {source};
    sfx.disableForAutismFilter = true;
    Step();
    EXPECT_EQ(source.volume, 0);
    sfx.OnAudioSettingsChanged();
    // The effects setting of 5 counts as 0.5, so 0.8 * 1 * 0.5 = 0.4. The design volume must have
    // been remembered, as the source itself stands at 0.
    EXPECT_FLOAT_EQ(source.volume, 0.4f);
}

TEST_F(SoundEffectsTest, AnUnknownInterfaceSoundIsTheClickAndClearsItselfAway) {
    Spawn<UIAudioManager>().buttonClicked = {twoSeconds, 0.5f};
    UIAudioManager::Instance()->Play("Unheard of");
    // Held by a Ref, which turns false once the source's object is destroyed after the clip.
    const Ref<AudioSource> source = FindFirst<AudioSource>();
    RunFor(1.9f);
    EXPECT_TRUE(source->IsPlaying());
    RunFor(0.3f);
    EXPECT_FALSE(source);
}

TEST_F(SoundEffectsTest, RandomClipsKeepComing) {
    auto& source = Spawn<AudioSource>();
    auto& player = source.Object().AddComponent<RandAudioPlayer>();
    player.minTime = 3;
    player.maxTime = 4;
    player.clips = {twoSeconds};
    // The limit of 5 seconds is longer than the longest wait, 4, so a sound, a silence and another
    // sound must each turn up in time.
    for (const bool playing : {true, false, true})
        EXPECT_TRUE(RunUntil([&] { return source.IsPlaying() == playing; }, 5));
}

TEST_F(SoundEffectsTest, ALoopPausesWithTheGameAndFollowsTheSettings) {
    auto& pause = Spawn<PauseManager>();
    LoopingSound& loop = LoopingSound::AddTo(GameObject::Create("Pan"), "Loop");
    const AudioSource& source = *loop.GetComponent<AudioSource>();
    loop.Play(twoSeconds);
    RunFor(3);
    pause.PauseGame();
    SetVolumes(0.5f, 0.5f);
    Step();
    // The loop still counts as playing while its source is held by the pause, so that it can go on
    // afterwards.
    EXPECT_TRUE(loop.IsPlaying() && !source.IsPlaying());

    pause.ContinueGame();
    loop.FadeOut(1);
    RunFor(0.5f);
    EXPECT_TRUE(source.IsPlaying());
    // This fade is a straight line: half of 0.5 * 0.5 is 0.125.
    EXPECT_NEAR(source.volume, 0.125f, 0.01f);
    RunFor(0.6f);
    EXPECT_FALSE(loop.IsPlaying());
}

}  // namespace
}  // namespace game
