#pragma once
// The two music loops, "snd01" and "snd02": eight bars of a simple chiptune tune over bass,
// arpeggio and drums, cut to end exactly on the bar line so they loop without a seam.

#include <string>
#include <vector>

#include "tools/assetgen/data/audio/Synth.h"

namespace assetgen {

struct MusicLoop {
    std::string name;
    std::vector<int16_t> samples;
};

constexpr int kMusicSampleRate = 22050;

std::vector<MusicLoop> renderMusicLoops();
std::vector<std::string> musicLoopNames();

}  // namespace assetgen
