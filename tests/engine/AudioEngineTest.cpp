// The audio player over the recording backend: ids, loop flags, volumes, stopping, missing
// files, and one-shot sounds ending after their WAV length of engine time.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "FileTestSupport.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/WavInfo.h"
#include "engine/director/Director.h"

namespace engine {
namespace {

using Call = RecordingAudioBackend::CallType;

// Appends the value low byte first, the order WAV files use, whatever the host's own byte order
// is: 8000 (0x1F40) becomes 40 1F 00 00.
void putU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void putU16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

// A mono 16-bit WAV of the given length, with an extra chunk before the samples as some tools write.
std::string wavFile(float seconds, int sampleRate = 8000) {
    // Whole samples are counted before the two bytes per sample are applied, so the data size
    // stays even: 0.25 s at 22050 Hz gives 5512 samples and 11024 bytes, about 0.02 ms short of
    // the time asked for.
    uint32_t dataSize = static_cast<uint32_t>(seconds * sampleRate) * 2;
    std::string body = "WAVE";
    body += "fmt ";
    putU32(body, 16);
    putU16(body, 1);
    putU16(body, 1);
    putU32(body, sampleRate);
    putU32(body, sampleRate * 2);
    putU16(body, 2);
    putU16(body, 16);
    body += "LIST";
    // The size field says 3 and leaves out the padding byte. A reader that steps by this size
    // alone lands on the padding and misses the data chunk.
    putU32(body, 3);
    body += "abc";
    body.push_back('\0');  // odd chunks are padded
    body += "data";
    putU32(body, dataSize);
    body.append(dataSize, '\0');
    std::string file = "RIFF";
    // The RIFF size counts what follows it, so the body has to be complete first: 48 bytes of
    // tags, chunk headers and small chunks plus the samples, which is 8048 for half a second at
    // 8000 Hz.
    putU32(file, static_cast<uint32_t>(body.size()));
    return file + body;
}

// Gives each test a reset engine and two real files, half a second and two seconds long. The
// folder is a member, so it is destroyed after TearDown and the files still exist while the engine
// shuts down.
class AudioEngineTest : public testing::QuietLogTest {
protected:
    void SetUp() override {
        QuietLogTest::SetUp();
        Director::reset();
        AudioEngine::reset();
        shortSound_ = dir_.write("audio/wav/eff/01.wav", wavFile(0.5f));
        longSound_ = dir_.write("audio/wav/bgm/snd01.wav", wavFile(2.f));
    }
    void TearDown() override {
        AudioEngine::reset();
        Director::reset();
        QuietLogTest::TearDown();
    }
    // Needs the engine's current backend to be the recording one, since the cast gives null for
    // another type. It is looked up on each use, so no test holds a backend across a reset.
    RecordingAudioBackend& backend() { return *dynamic_cast<RecordingAudioBackend*>(AudioEngine::getBackend()); }

    test_support::TempFolder dir_;
    std::string shortSound_;
    std::string longSound_;
};

TEST(WavInfoTest, ReadsTheLengthAndRejectsOtherFiles) {
    std::string wav = wavFile(0.25f, 22050);
    WavInfo info;
    ASSERT_TRUE(readWavInfo(std::vector<uint8_t>(wav.begin(), wav.end()), info));
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.sampleRate, 22050);
    EXPECT_EQ(info.bitsPerSample, 16);
    EXPECT_NEAR(info.durationSeconds(), 0.25f, 1e-3f);

    // The 30-byte prefix has valid tags but ends inside the format chunk: 12 bytes of file header
    // and 8 of chunk header leave 10 of its 16 bytes.
    const std::string notWav[] = {"", "RIFF", "OggS\0\0\0\0\0\0\0\0\0\0\0\0", wav.substr(0, 30)};
    for (const std::string& bytes : notWav)
        EXPECT_FALSE(readWavInfo(std::vector<uint8_t>(bytes.begin(), bytes.end()), info)) << bytes.size();
}

TEST_F(AudioEngineTest, PlayGivesDistinctIdsAndPassesLoopAndVolumeToTheBackend) {
    int first = AudioEngine::play2d(shortSound_);
    int second = AudioEngine::play2d(shortSound_, false, 0.5f);
    int music = AudioEngine::play2d(longSound_, true, 2.f);
    EXPECT_GT(first, 0);
    EXPECT_NE(first, second);
    EXPECT_NE(second, music);

    // The record type is written in full because the short alias Call names the enum of call
    // kinds. Records come in call order, so index 1 is the second play.
    std::vector<RecordingAudioBackend::Call> plays = backend().callsOf(Call::PLAY);
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[1].id, second);
    EXPECT_EQ(plays[1].path, shortSound_);
    EXPECT_FALSE(plays[1].loop);
    EXPECT_FLOAT_EQ(plays[1].volume, 0.5f);
    EXPECT_TRUE(plays[2].loop);
    EXPECT_FLOAT_EQ(plays[2].volume, 1.f);  // clamped
    EXPECT_EQ(backend().callsOf(Call::OPEN).size(), 2u);  // each file opened once

    EXPECT_TRUE(AudioEngine::isLoop(music));
    EXPECT_FALSE(AudioEngine::isLoop(first));
    EXPECT_EQ(AudioEngine::getState(first), AudioEngine::AudioState::PLAYING);
    EXPECT_NEAR(AudioEngine::getDuration(music), 2.f, 1e-3f);
}

TEST_F(AudioEngineTest, MissingFileGivesTheInvalidIdAndALogLine) {
    // The log is checked before preload runs, so the line must come from play2d. The failure ends
    // before the backend is asked to play.
    EXPECT_EQ(AudioEngine::play2d(dir_.file("audio/wav/eff/99.wav")), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_TRUE(Log::contains("sound file not found"));
    EXPECT_FALSE(AudioEngine::preload(dir_.file("audio/none.wav")));
    EXPECT_TRUE(backend().callsOf(Call::PLAY).empty());
}

TEST_F(AudioEngineTest, PreloadOpensOnceAndPlayReusesIt) {
    EXPECT_TRUE(AudioEngine::preload(shortSound_));
    EXPECT_TRUE(AudioEngine::preload(shortSound_));
    AudioEngine::play2d(shortSound_);
    EXPECT_EQ(backend().callsOf(Call::OPEN).size(), 1u);
    AudioEngine::uncacheAll();
    ASSERT_EQ(backend().callsOf(Call::CLOSE).size(), 1u);
    EXPECT_EQ(backend().callsOf(Call::STOP).size(), 1u);  // its voice went with it
}

TEST_F(AudioEngineTest, StopAndStopAllEndVoicesOnce) {
    int a = AudioEngine::play2d(shortSound_);
    int b = AudioEngine::play2d(longSound_, true);
    int c = AudioEngine::play2d(longSound_);
    // The repeated stop of the same id must not reach the backend: one STOP for a plus one each
    // for b and c from stopAll makes the three counted below.
    AudioEngine::stop(a);
    AudioEngine::stop(a);
    EXPECT_EQ(AudioEngine::getState(a), AudioEngine::AudioState::ERROR);
    AudioEngine::stopAll();
    std::vector<RecordingAudioBackend::Call> stops = backend().callsOf(Call::STOP);
    ASSERT_EQ(stops.size(), 3u);
    EXPECT_EQ(stops[0].id, a);
    EXPECT_FALSE(AudioEngine::isLoop(b));
    EXPECT_EQ(AudioEngine::getState(c), AudioEngine::AudioState::ERROR);
    // Ids never address a sound after it stopped, and 0 never does.
    AudioEngine::stop(0);
    AudioEngine::stop(AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(backend().callsOf(Call::STOP).size(), 3u);
}

TEST_F(AudioEngineTest, VolumeIsKeptPerVoiceAndClamped) {
    int id = AudioEngine::play2d(longSound_, true, 0.8f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(id), 0.8f);
    AudioEngine::setVolume(id, 0.25f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(id), 0.25f);
    AudioEngine::setVolume(id, -1.f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(id), 0.f);
    // The starting volume of 0.8 travels with the PLAY call, so just the two later changes are
    // recorded here. An unknown id reads as full volume.
    std::vector<RecordingAudioBackend::Call> volumes = backend().callsOf(Call::SET_VOLUME);
    ASSERT_EQ(volumes.size(), 2u);
    EXPECT_FLOAT_EQ(volumes[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(12345), 1.f);
}

TEST_F(AudioEngineTest, OneShotEndsAfterItsLengthWhileLoopsGoOn) {
    int effect = AudioEngine::play2d(shortSound_);
    int music = AudioEngine::play2d(shortSound_, true);
    std::vector<int> finished;
    AudioEngine::setFinishCallback(effect, [&](int id, const std::string&) { finished.push_back(id); });
    AudioEngine::update(0.4f);
    EXPECT_EQ(AudioEngine::getState(effect), AudioEngine::AudioState::PLAYING);
    AudioEngine::pause(effect);
    AudioEngine::update(1.f);  // paused time does not count
    EXPECT_EQ(AudioEngine::getState(effect), AudioEngine::AudioState::PAUSED);
    AudioEngine::resume(effect);
    // Played time is 0.4 + 0.11 = 0.51 s, just past the 0.5 s length; the paused second would have
    // ended it earlier. The looping voice of the same file has run 1.51 s and goes on.
    AudioEngine::update(0.11f);
    EXPECT_EQ(AudioEngine::getState(effect), AudioEngine::AudioState::ERROR);
    EXPECT_EQ(finished, std::vector<int>{effect});
    EXPECT_EQ(AudioEngine::getState(music), AudioEngine::AudioState::PLAYING);
    EXPECT_EQ(backend().callsOf(Call::PAUSE).size(), 1u);
    EXPECT_EQ(backend().callsOf(Call::RESUME).size(), 1u);
}

TEST_F(AudioEngineTest, TheFrameLoopEndsOneShotSounds) {
    int effect = AudioEngine::play2d(shortSound_);
    // No direct AudioEngine::update call is made, so the director's loop has to pass the time on.
    // 40 frames are about 0.67 s, more than the 0.5 s sound.
    for (int frame = 0; frame < 40; ++frame) Director::getInstance()->mainLoop(1.f / 60.f);
    EXPECT_EQ(AudioEngine::getState(effect), AudioEngine::AudioState::ERROR);
}

}  // namespace
}  // namespace engine
