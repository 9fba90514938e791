// The sound manager: file paths and preloading, the repeat guard of effects (with the click
// exempt), the music and effect switches, the advertisement silence, music tracks and fades and
// looping effects, all observed through the audio player's recording backend.

#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "GameTestFixture.h"
#include "audio/AudioManager.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"

namespace {

using game_testing::IdsOf;
using game_testing::PathsOf;
using Call = engine::RecordingAudioBackend::CallType;

// Drives the sound manager through its public calls and checks what reached the recording backend,
// so the tests judge the opens, plays and stops that were made rather than real sound. SetUp
// writes silent files at the paths the manager itself builds, then runs a scene, because the
// effect guard and the music fades advance with the director's main loop. Run moves that clock by
// a chosen number of seconds, which makes the timing repeatable. The recorder accumulates calls,
// so a test clears it when only the later ones should count.
class AudioManagerTest : public game_testing::GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        // Effects 01, 02 and 05 are the only ones given a file here; another name, such as 99
        // below, stands for a missing file.
        for (const char* effect : {"01", "02", "05"}) WriteAsset(audio()->EffectPath(effect), game_testing::MakeSilentWav(1.f));
        for (const char* track : {"snd01", "snd02"}) WriteAsset(audio()->MusicPath(track), game_testing::MakeSilentWav(2.f));
        scene_ = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene_);
    }

    static AudioManager* audio() { return AudioManager::GetInstance(); }
    engine::RecordingAudioBackend& recorder() const { return *AudioRecorder(); }
    static void Run(float seconds) { engine::Director::getInstance()->mainLoop(seconds); }

    engine::RefPtr<engine::Scene> scene_;
};

TEST_F(AudioManagerTest, PathsUseTheFormatAsFolderAndExtension) {
    EXPECT_EQ(audio()->EffectPath("05"), "audio/wav/eff/05.wav");
    EXPECT_EQ(audio()->MusicPath("snd01"), "audio/wav/bgm/snd01.wav");
}

// The order counts as well as the set: both tracks come first, then the effects in rising number.
// The numbering has gaps, so 11 listed effects plus the 20 from 23 to 42 make 31, and 33 files
// with the tracks.
TEST_F(AudioManagerTest, PreloadWarmsBothTracksAndThe31NumberedEffects) {
    std::vector<std::string> expected = {"audio/wav/bgm/snd01.wav", "audio/wav/bgm/snd02.wav"};
    for (int n : {3, 5, 7, 10, 11, 12, 14, 15, 16, 19, 20})
        expected.push_back("audio/wav/eff/snd" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".wav");
    for (int n = 23; n <= 42; ++n) expected.push_back("audio/wav/eff/snd" + std::to_string(n) + ".wav");
    // Starts at 2 because SetUp has already written the two tracks at the front of the list.
    for (size_t i = 2; i < expected.size(); ++i) WriteAsset(expected[i], game_testing::MakeSilentWav(0.1f));
    ASSERT_EQ(expected.size(), 33u);

    audio()->OnCacheDataLoad();

    // Preloading may only open files; a play call here would mean the warm-up could be heard.
    EXPECT_EQ(PathsOf(recorder(), Call::OPEN), expected);
    EXPECT_TRUE(recorder().callsOf(Call::PLAY).empty());
}

// Requests for 01 come at 0, 0.02, 0.04 and 0.06 s, and only the first and last sound. The
// refusals must not restart the guard: if they did, the request at 0.06 s would be just 0.02 s
// after the last one and would be refused too.
TEST_F(AudioManagerTest, AnEffectAskedForAgainWithinTheGuardIsHeldBack) {
    const int first = audio()->playEffect("01");
    EXPECT_GT(first, 0);
    Run(0.02f);
    EXPECT_EQ(audio()->playEffect("01"), -1);
    EXPECT_GT(audio()->playEffect("02"), 0) << "the guard is per effect";
    Run(0.02f);
    EXPECT_EQ(audio()->playEffect("01"), -1);
    Run(0.02f);  // 0.06 s since the first start
    EXPECT_GT(audio()->playEffect("01"), first);
    EXPECT_EQ(PathsOf(recorder(), Call::PLAY),
              (std::vector<std::string>{"audio/wav/eff/01.wav", "audio/wav/eff/02.wav", "audio/wav/eff/01.wav"}));
}

TEST_F(AudioManagerTest, TheClickSoundsOnEveryPress) {
    const int first = audio()->playEffect("05");
    Run(0.02f);
    const int second = audio()->playEffect("05");
    // No time passes between the second and third press, the tightest case for a guard, and each
    // press still gets a new, higher id.
    const int third = audio()->playEffect("05");
    EXPECT_GT(first, 0);
    EXPECT_GT(second, first);
    EXPECT_GT(third, second);
    EXPECT_FALSE(audio()->IsEffectHeldBack("05"));
}

TEST_F(AudioManagerTest, TheGuardRunsOnSceneTimeAndFollowsTheTimeScale) {
    engine::Director::getInstance()->getScheduler()->setTimeScale(3.f);
    audio()->playEffect("01");
    // At normal speed 0.02 s is still inside the guard, as the test of repeated effects shows; at
    // three times the speed the same frame carries the clock past it.
    Run(0.02f);  // 0.06 s of scene time
    EXPECT_GT(audio()->playEffect("01"), 0);
}

TEST_F(AudioManagerTest, AGuardDroppedWithItsSceneSilencesTheEffectUntilCleared) {
    audio()->playEffect("01");
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    // A whole second is far beyond the guard, so the refusal that follows is not a matter of
    // waiting: once its scene is replaced, nothing lifts the guard except clearEffectDelay.
    Run(1.f);
    EXPECT_EQ(audio()->playEffect("01"), -1);
    audio()->clearEffectDelay();
    EXPECT_GT(audio()->playEffect("01"), 0);
}

TEST_F(AudioManagerTest, SwitchedOffEffectsOrAdvertisementSilencePlayNothingAndSetNoGuard) {
    struct Case {
        const char* name;
        void (*silence)(AudioManager*);
    } cases[] = {
        {"effects off", [](AudioManager* a) { a->SetEff(false); }},
        {"advertisement", [](AudioManager* a) { a->SetSoundFullAds(false); }},
    };
    for (const Case& c : cases) {
        // A new manager for each case keeps the switch set by the previous one from carrying over.
        // The recorder is cleared after the reset, so calls made by the reset itself are not
        // counted.
        AudioManager::ResetInstance();
        recorder().clear();
        c.silence(audio());
        EXPECT_EQ(audio()->playEffect("01"), -1) << c.name;
        // The click is exempt from the repeat guard but not from the switches.
        EXPECT_EQ(audio()->playEffect("05"), -1) << c.name;
        EXPECT_FALSE(audio()->IsEffectHeldBack("01")) << c.name;
        EXPECT_TRUE(recorder().callsOf(Call::PLAY).empty()) << c.name;
    }
}

TEST_F(AudioManagerTest, AMissingEffectFilePlaysNothing) {
    EXPECT_EQ(audio()->playEffect("99"), -1);
    EXPECT_TRUE(recorder().callsOf(Call::PLAY).empty());
}

TEST_F(AudioManagerTest, ATrackLoopsAndAskingForItAgainChangesNothing) {
    // Passing false for looping makes no difference, as the recorded play shows.
    audio()->playBackgroundMusic("snd01", false);
    audio()->playBackgroundMusic("snd01");
    const auto plays = recorder().callsOf(Call::PLAY);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].path, "audio/wav/bgm/snd01.wav");
    EXPECT_TRUE(plays[0].loop) << "tracks always loop";
    EXPECT_FLOAT_EQ(plays[0].volume, 1.f);

    const int firstId = audio()->GetMusicId();
    audio()->playBackgroundMusic("snd02");
    // Without a fade the old track is stopped at once, and exactly once.
    EXPECT_EQ(IdsOf(recorder(), Call::STOP), std::vector<int>{firstId});
    EXPECT_EQ(PathsOf(recorder(), Call::PLAY).back(), "audio/wav/bgm/snd02.wav");
}

TEST_F(AudioManagerTest, TheMusicSwitchStopsAndRestartsTheTrackAtTheStoredVolume) {
    audio()->playBackgroundMusic("snd01");
    audio()->setBgmVolume(0.5f);
    // Taken while the first run plays, because after the restart the manager reports the id of the
    // new one.
    const int firstId = audio()->GetMusicId();
    recorder().clear();

    audio()->SetBgm(false);
    // Each switch is set twice to show that only a change acts: one stop and one play are expected
    // in all.
    audio()->SetBgm(false);
    EXPECT_EQ(IdsOf(recorder(), Call::STOP), std::vector<int>{firstId});

    audio()->SetBgm(true);
    audio()->SetBgm(true);
    const auto plays = recorder().callsOf(Call::PLAY);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].path, "audio/wav/bgm/snd01.wav");
    EXPECT_TRUE(plays[0].loop);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.5f);
    EXPECT_EQ(audio()->GetMusicId(), plays[0].id);
}

// A stop ends the sound but does not forget the track, so switching the music off and on brings
// back even a track that was stopped before.
TEST_F(AudioManagerTest, StoppingTheTrackKeepsItsNameForTheSwitches) {
    audio()->playBackgroundMusic("snd01");
    audio()->stopBackgroundMusic();
    EXPECT_EQ(audio()->GetMusicName(), "snd01");
    audio()->SetBgm(false);
    recorder().clear();
    audio()->SetBgm(true);
    EXPECT_EQ(PathsOf(recorder(), Call::PLAY), std::vector<std::string>{"audio/wav/bgm/snd01.wav"});
}

// The request is kept while the switch is off and carried out when it goes on, so the caller need
// not ask again.
TEST_F(AudioManagerTest, WithMusicOffATrackIsOnlyRemembered) {
    audio()->SetBgm(false);
    audio()->playBackgroundMusic("snd02");
    EXPECT_TRUE(recorder().callsOf(Call::PLAY).empty());
    audio()->SetBgm(true);
    EXPECT_EQ(PathsOf(recorder(), Call::PLAY), std::vector<std::string>{"audio/wav/bgm/snd02.wav"});
}

TEST_F(AudioManagerTest, WithoutATrackTheMusicSwitchPlaysNothing) {
    audio()->SetBgm(false);
    audio()->SetBgm(true);
    EXPECT_TRUE(recorder().callsOf(Call::PLAY).empty());
}

TEST_F(AudioManagerTest, AdvertisementSilenceStopsEverySoundAndGivesBackOnlyTheMusic) {
    audio()->playBackgroundMusic("snd01");
    const int musicId = audio()->GetMusicId();
    const int effectId = audio()->playEffect("02");
    recorder().clear();

    audio()->SetSoundFullAds(false);
    std::vector<int> stopped = IdsOf(recorder(), Call::STOP);
    // The order of the stops is left open, so they are sorted; the expected list is already
    // ascending because the music started first and ids grow.
    std::sort(stopped.begin(), stopped.end());
    EXPECT_EQ(stopped, (std::vector<int>{musicId, effectId}));

    recorder().clear();
    audio()->SetSoundFullAds(true);
    // The repeated call must not start the track a second time. The effect that was cut off does
    // not return either, since the music is the only play recorded.
    audio()->SetSoundFullAds(true);
    EXPECT_EQ(PathsOf(recorder(), Call::PLAY), std::vector<std::string>{"audio/wav/bgm/snd01.wav"});

    AudioManager::ResetInstance();
    audio()->SetBgm(false);
    audio()->SetSoundFullAds(false);
    recorder().clear();
    audio()->SetSoundFullAds(true);
    EXPECT_TRUE(recorder().callsOf(Call::PLAY).empty()) << "the music switch is off";
}

TEST_F(AudioManagerTest, ASwitchOfTrackWithAFadeLowersTheVolumeInThirtiethsThenStartsAtFullVolume) {
    audio()->playBackgroundMusic("snd01");
    const int oldId = audio()->GetMusicId();
    audio()->playBackgroundMusic("snd02", true, 0.1f, scene_);  // three steps of 1/30 s

    Run(1.f / 30.f);
    EXPECT_NEAR(engine::AudioEngine::getVolume(oldId), 2.f / 3.f, 1e-4);
    Run(1.f / 30.f);
    EXPECT_NEAR(engine::AudioEngine::getVolume(oldId), 1.f / 3.f, 1e-4);
    // The new track waits for the fade to finish: after two of the three steps the only play is
    // still the old track's.
    EXPECT_EQ(recorder().callsOf(Call::PLAY).size(), 1u);
    Run(1.f / 30.f);

    const auto plays = recorder().callsOf(Call::PLAY);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[1].path, "audio/wav/bgm/snd02.wav");
    EXPECT_FLOAT_EQ(plays[1].volume, 1.f);
    EXPECT_EQ(IdsOf(recorder(), Call::STOP), std::vector<int>{oldId});

    // The switches restart the new track at full volume, not at the faded one.
    audio()->SetBgm(false);
    audio()->SetBgm(true);
    EXPECT_FLOAT_EQ(recorder().callsOf(Call::PLAY).back().volume, 1.f);
}

// The fade of 0.1 s takes three steps of 1/30 s, so no stop is recorded after two of them and the
// third brings it. The name outlasts a faded stop just as it does an immediate one.
TEST_F(AudioManagerTest, AFadedStopEndsTheTrackAfterTheSteps) {
    audio()->playBackgroundMusic("snd01");
    const int id = audio()->GetMusicId();
    audio()->stopBackgroundMusic(0.1f, scene_);
    Run(2.f / 30.f);
    EXPECT_TRUE(recorder().callsOf(Call::STOP).empty());
    Run(1.f / 30.f);
    EXPECT_EQ(IdsOf(recorder(), Call::STOP), std::vector<int>{id});
    EXPECT_EQ(audio()->GetMusicName(), "snd01");
}

TEST_F(AudioManagerTest, LoopingEffectsAreStoppedOneByOneOrAllAtOnce) {
    // An id of -1 means every looping effect, and with none playing it does nothing.
    audio()->stopLoopEffect(-1);
    EXPECT_TRUE(recorder().callsOf(Call::STOP).empty()) << "nothing to stop";

    const int first = audio()->playEffect("01", true);
    const int second = audio()->playEffect("02", true);
    EXPECT_TRUE(recorder().callsOf(Call::PLAY)[0].loop);

    audio()->stopLoopEffect(first);
    EXPECT_EQ(IdsOf(recorder(), Call::STOP), std::vector<int>{first});
    audio()->stopLoopEffect(-1);
    // The recorder was not cleared in between, so this list holds both stops. The first effect
    // appears once, which shows that stopping all skips a loop already ended by its id.
    EXPECT_EQ(IdsOf(recorder(), Call::STOP), (std::vector<int>{first, second}));
    recorder().clear();
    audio()->stopLoopEffect(-1);
    EXPECT_TRUE(recorder().callsOf(Call::STOP).empty());
}

}  // namespace
