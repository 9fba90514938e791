#pragma once
// The game's sound effects: the ones it plays by name and the ones it preloads.

#include <string>
#include <vector>

#include "tools/assetgen/data/audio/Synth.h"

namespace assetgen {

struct SoundEffect {
    std::string name;  // file name without folder and extension: "05" is the button click
    std::vector<int16_t> samples;
};

constexpr int kEffectSampleRate = 22050;

// Every effect, in a fixed order: "01" to "13", then "snd03" to "snd42" as preloaded.
std::vector<SoundEffect> renderSoundEffects();

// The names renderSoundEffects uses, in the same order.
std::vector<std::string> soundEffectNames();

}  // namespace assetgen
