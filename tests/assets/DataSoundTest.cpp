// The sound files: every effect the game plays or preloads and both music loops exist as short,
// normalised, mono 16-bit WAVs.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>

#include "engine/audio/WavInfo.h"
#include "tests/assets/DataTestSupport.h"

namespace assetgen::testing {
namespace {

// The effects the game plays by name, the preloaded "snd" numbers and the two music tracks.
std::vector<std::string> requiredSoundPaths() {
    std::vector<std::string> paths;
    for (int n = 1; n <= 13; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "audio/wav/eff/%02d.wav", n);
        paths.push_back(name);
    }
    for (int n = 3; n <= 42; ++n) {
        if (n == 4 || n == 6 || n == 8 || n == 9 || n == 13 || n == 17 || n == 18 || n == 21 || n == 22) continue;
        char name[32];
        std::snprintf(name, sizeof name, "audio/wav/eff/snd%02d.wav", n);
        paths.push_back(name);
    }
    paths.push_back("audio/wav/bgm/snd01.wav");
    paths.push_back("audio/wav/bgm/snd02.wav");
    return paths;
}

std::vector<int16_t> samplesOf(const std::string& bytes) {
    // The generator writes the canonical 44-byte header: "data" is the last chunk before the samples.
    std::vector<int16_t> samples((bytes.size() - 44) / 2);
    std::memcpy(samples.data(), bytes.data() + 44, samples.size() * 2);
    return samples;
}

class DataSoundTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(GeneratedData::of(DataPart::Sounds).written()); }
};

TEST_F(DataSoundTest, NamesCoverEverySoundTheGameUses) {
    const std::vector<std::string>& names = soundNames();
    const std::set<std::string> written(names.begin(), names.end());
    for (const std::string& path : requiredSoundPaths()) EXPECT_TRUE(written.count(path)) << path;
    EXPECT_EQ(written.size(), names.size()) << "a name is listed twice";
}

TEST_F(DataSoundTest, EverySoundIsAPlayableWav) {
    for (const std::string& path : soundNames()) {
        const std::string bytes = GeneratedData::of(DataPart::Sounds).read(path);
        engine::WavInfo info;
        ASSERT_TRUE(engine::readWavInfo(std::vector<uint8_t>(bytes.begin(), bytes.end()), info)) << path;
        EXPECT_EQ(info.channels, 1) << path;
        EXPECT_EQ(info.bitsPerSample, 16) << path;
        EXPECT_TRUE(info.sampleRate == 22050 || info.sampleRate == 44100) << path;
        const bool music = path.find("/bgm/") != std::string::npos;
        if (music) {
            EXPECT_TRUE(info.durationSeconds() >= 5 && info.durationSeconds() <= 20) << path;
        } else {
            EXPECT_TRUE(info.durationSeconds() >= 0.03f && info.durationSeconds() <= 3.0f) << path;
        }
    }
}

// Normalised: the loudest sample sits between half and full scale, nothing clips, and the
// sound starts and ends at silence so it does not click.
TEST_F(DataSoundTest, SoundsAreNormalisedWithoutClicks) {
    for (const std::string& path : soundNames()) {
        const std::vector<int16_t> samples = samplesOf(GeneratedData::of(DataPart::Sounds).read(path));
        ASSERT_FALSE(samples.empty()) << path;
        int peak = 0;
        for (int16_t sample : samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
        EXPECT_GE(peak, 32767 / 2) << path;
        EXPECT_LT(peak, 32767) << path;
        EXPECT_LT(std::abs(samples.front()), 100) << path;
        EXPECT_LT(std::abs(samples.back()), 100) << path;
    }
}

TEST_F(DataSoundTest, AudioStaysSmall) {
    uintmax_t total = 0;
    for (const std::string& path : soundNames()) total += std::filesystem::file_size(GeneratedData::of(DataPart::Sounds).file(path));
    EXPECT_LT(total, 4u * 1024 * 1024);
}

}  // namespace
}  // namespace assetgen::testing
