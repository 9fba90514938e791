#pragma once
// Small WAV files for the sound tests and a view of what the recording audio backend heard.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudioBackend.h"

namespace game_testing {

// A silent 16-bit mono PCM file of the given length.
inline std::string MakeSilentWav(float seconds) {
    constexpr uint32_t kSampleRate = 8000;
    const uint32_t dataBytes = static_cast<uint32_t>(seconds * kSampleRate) * 2;
    std::string wav;
    auto put32 = [&wav](uint32_t v) { for (int i = 0; i < 4; ++i) wav.push_back(static_cast<char>((v >> (8 * i)) & 0xFF)); };
    auto put16 = [&wav](uint16_t v) { for (int i = 0; i < 2; ++i) wav.push_back(static_cast<char>((v >> (8 * i)) & 0xFF)); };
    wav += "RIFF";
    put32(36 + dataBytes);
    wav += "WAVEfmt ";
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(kSampleRate);
    put32(kSampleRate * 2);
    put16(2);
    put16(16);
    wav += "data";
    put32(dataBytes);
    wav.append(dataBytes, '\0');
    return wav;
}

// The paths of the backend's calls of one type, in order.
inline std::vector<std::string> PathsOf(const engine::RecordingAudioBackend& recorder,
                                        engine::RecordingAudioBackend::CallType type) {
    std::vector<std::string> paths;
    for (const auto& call : recorder.callsOf(type)) paths.push_back(call.path);
    return paths;
}

// The ids of the backend's calls of one type, in order.
inline std::vector<int> IdsOf(const engine::RecordingAudioBackend& recorder,
                              engine::RecordingAudioBackend::CallType type) {
    std::vector<int> ids;
    for (const auto& call : recorder.callsOf(type)) ids.push_back(call.id);
    return ids;
}

}  // namespace game_testing
