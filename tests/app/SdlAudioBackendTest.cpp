// The SDL2_mixer output, on SDL's "dummy" audio driver: real mixing without a sound card.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/backend/sdl/SdlAudioBackend.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// A short mono 16-bit WAV tone.
std::vector<uint8_t> toneWav(float seconds = 0.2f) {
    const int rate = 22050;
    const int samples = static_cast<int>(rate * seconds);
    std::vector<uint8_t> wav;
    // Writes the low byte first, the order WAV files use, whatever the machine's own order.
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) wav.push_back(uint8_t(v >> (8 * i)));
    };
    auto put16 = [&](uint16_t v) {
        wav.push_back(uint8_t(v));
        wav.push_back(uint8_t(v >> 8));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) wav.push_back(uint8_t(t[i]));
    };
    tag("RIFF");
    // 36 is the header after this field: 4 bytes of WAVE, 24 of the fmt chunk and 8 of the data
    // chunk's head. At 0.2 s there are 4410 samples, so 36 + 8820 = 8856.
    put32(36 + samples * 2);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(rate);
    // Bytes per second: one channel of two bytes a sample.
    put32(rate * 2);
    put16(2);
    put16(16);
    tag("data");
    put32(samples * 2);
    // 8000 stays well inside the 16-bit range; going through int16_t keeps the bits of negative
    // samples.
    for (int i = 0; i < samples; ++i) put16(uint16_t(int16_t(8000 * std::sin(i * 0.1))));
    return wav;
}

class SdlAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(false);
        // SDL reads this when audio is opened, so it must be set before a test creates the
        // backend.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        // Destroyed here, so the backend is gone before the driver choice is withdrawn.
        backend_.reset();
        unsetenv("SDL_AUDIODRIVER");
    }

    std::unique_ptr<SdlAudioBackend> backend_;
};

TEST_F(SdlAudioBackendTest, PlaysSeveralEffectsAtOnceAndLoopsMusic) {
    backend_ = SdlAudioBackend::create(false);
    ASSERT_TRUE(backend_->hasDevice());
    ASSERT_TRUE(backend_->open("effect.wav", toneWav()));
    ASSERT_TRUE(backend_->open("music.wav", toneWav(1.f)));
    EXPECT_TRUE(backend_->play(1, "music.wav", true, 0.5f));
    // More voices than the mixer starts with: it makes room.
    for (int id = 2; id < 40; ++id) EXPECT_TRUE(backend_->play(id, "effect.wav", false, 1.f)) << id;
    // The calls from here to close have no result that is checked; the test needs them to run
    // through without a crash.
    backend_->pause(1);
    backend_->resume(1);
    backend_->setVolume(1, 2.f);
    backend_->stop(5);
    backend_->stop(5);              // already stopped
    backend_->stop(999);            // never existed
    backend_->close("effect.wav");  // its voices may still sound: they are halted first
    EXPECT_FALSE(backend_->play(50, "effect.wav", false, 1.f)) << "closed files do not play";
}

TEST_F(SdlAudioBackendTest, RefusesDataThatIsNoSound) {
    backend_ = SdlAudioBackend::create(false);
    ASSERT_TRUE(backend_->hasDevice());
    EXPECT_FALSE(backend_->open("broken.wav", std::vector<uint8_t>{'n', 'o', 'p', 'e'}));
    // A refused file is not kept, so playing it fails just like a name that was never opened.
    EXPECT_FALSE(backend_->play(1, "broken.wav", false, 1.f));
    EXPECT_FALSE(backend_->play(2, "never-opened.wav", false, 1.f));
}

// Without a device the muted backend still tracks open files: playing succeeds after open and
// fails again after close.
TEST_F(SdlAudioBackendTest, MutedAcceptsEverythingSilently) {
    backend_ = SdlAudioBackend::create(true);
    EXPECT_FALSE(backend_->hasDevice());
    EXPECT_TRUE(backend_->open("effect.wav", toneWav()));
    EXPECT_TRUE(backend_->play(1, "effect.wav", true, 1.f));
    backend_->pause(1);
    backend_->stop(1);
    backend_->close("effect.wav");
    EXPECT_FALSE(backend_->play(2, "effect.wav", false, 1.f));
}

}  // namespace
}  // namespace engine
