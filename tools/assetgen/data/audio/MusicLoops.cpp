/*
 * Turns scores written as text into finished sample tracks. Each song's parts are split into
 * tokens, and a token's position gives its time in eighths; addPart and addDrums place the
 * resulting notes in one Mixer, which render then scales to 16-bit samples. The song table is the
 * single source for both public functions, so names and rendered loops share one order.
 */
#include "tools/assetgen/data/audio/MusicLoops.h"

#include <sstream>

namespace assetgen {
namespace {

// A part is written one eighth note per token: a note name starts a note, "." holds the one
// before, "-" is a rest. Bars are separated by "|" for the reader only.
struct Part {
    const char* score;
    Waveform wave;
    double volume;
    int harmonics;
    double decay;
};

// Parts play together, all from the start of the track. Render allots 64 eighths, so a score with
// fewer tokens ends in silence and notes beyond that are cut off by the mixer.
struct Song {
    const char* name;
    double beatsPerMinute;
    std::vector<Part> parts;
    const char* kicks;  // one character per eighth: 'k' kick, 's' snare, 'h' hat, '.' nothing
};

const std::vector<Song>& songs() {
    static const std::vector<Song> list = {
        {"snd01",
         128,
         {{"E5 . G5 . C6 . G5 . | A5 . E5 . C5 . E5 . | F5 . A5 . C6 . A5 G5 | G5 . . . D5 . - - |"
           "E5 G5 C6 . B5 . C6 . | A5 . G5 . E5 . C5 . | F5 . E5 . D5 . C5 . | D5 . . . G4 . - -",
           Waveform::Square, 0.32, 5, 1.5},
          {"C3 . C4 . C3 . C4 . | A2 . A3 . A2 . A3 . | F2 . F3 . F2 . F3 . | G2 . G3 . G2 . G3 . |"
           "C3 . C4 . C3 . C4 . | A2 . A3 . A2 . A3 . | F2 . F3 . F2 . F3 . | G2 . G3 . G2 . G3 .",
           Waveform::Triangle, 0.55, 6, 2.5},
          {"C4 E4 G4 E4 C4 E4 G4 E4 | A3 C4 E4 C4 A3 C4 E4 C4 | F3 A3 C4 A3 F3 A3 C4 A3 | G3 B3 D4 B3 G3 B3 D4 B3 |"
           "C4 E4 G4 E4 C4 E4 G4 E4 | A3 C4 E4 C4 A3 C4 E4 C4 | F3 A3 C4 A3 F3 A3 C4 A3 | G3 B3 D4 B3 G3 B3 D4 B3",
           Waveform::Square, 0.1, 3, 9}},
         "k.h.s.h.k.h.s.hh"},
        {"snd02",
         140,
         {{"A4 . C5 . E5 . A5 . | G5 . F5 . E5 . C5 . | E5 . G5 . C6 . B5 . | B5 . A5 . G5 . D5 . |"
           "A5 . . E5 A5 . C6 . | B5 . A5 . F5 . A5 . | G5 . D5 . G5 . B5 . | G#5 . . . E5 . - -",
           Waveform::Square, 0.3, 5, 1.5},
          {"A2 A2 A3 A2 A2 A2 A3 A2 | F2 F2 F3 F2 F2 F2 F3 F2 | C3 C3 C4 C3 C3 C3 C4 C3 | G2 G2 G3 G2 G2 G2 G3 G2 |"
           "A2 A2 A3 A2 A2 A2 A3 A2 | F2 F2 F3 F2 F2 F2 F3 F2 | G2 G2 G3 G2 G2 G2 G3 G2 | E2 E2 E3 E2 E2 E2 E3 E2",
           Waveform::Triangle, 0.55, 6, 5},
          {"A3 C4 E4 C4 A3 C4 E4 C4 | F3 A3 C4 A3 F3 A3 C4 A3 | C4 E4 G4 E4 C4 E4 G4 E4 | G3 B3 D4 B3 G3 B3 D4 B3 |"
           "A3 C4 E4 C4 A3 C4 E4 C4 | F3 A3 C4 A3 F3 A3 C4 A3 | G3 B3 D4 B3 G3 B3 D4 B3 | E3 G#3 B3 G#3 E3 G#3 B3 G#3",
           Waveform::Square, 0.1, 3, 9}},
         "k.hks.h.k.hks.hs"},
    };
    return list;
}

// Bar lines are dropped here so that an index in the result is a plain count of eighths.
std::vector<std::string> tokens(const char* score) {
    std::vector<std::string> list;
    std::istringstream in(score);
    std::string token;
    while (in >> token)
        if (token != "|") list.push_back(token);
    return list;
}

void addPart(Mixer& mixer, const Part& part, double eighth) {
    const std::vector<std::string> steps = tokens(part.score);
    for (size_t i = 0; i < steps.size(); ++i) {
        const double frequency = noteFrequency(steps[i].c_str());
        // Both "." and "-" yield 0 because they don't begin with a note letter, so only note names
        // get past this line. An unknown name is passed over in the same way.
        if (frequency <= 0) continue;
        // Counts the note's own eighth plus the dots after it. At 128 beats per minute, "E5 ."
        // gives held = 2, or 0.469 s: it sounds for 0.449 s and its 0.02 s tail ends just as the
        // next token begins.
        size_t held = 1;
        while (i + held < steps.size() && steps[i + held] == ".") ++held;
        mixer.add(tone(part.wave, frequency)
                      .at(i * eighth)
                      .lasting(held * eighth - 0.02)
                      .loud(part.volume)
                      .rise(0.005)
                      .fade(part.decay)
                      .tail(0.02)
                      .partials(part.harmonics));
    }
}

// The drum pattern repeats every bar.
void addDrums(Mixer& mixer, const char* pattern, double eighth, int bars) {
    // The pattern's length sets the step: however many characters it has, they are spread evenly
    // over one bar.
    const std::string steps(pattern);
    for (int bar = 0; bar < bars; ++bar)
        for (size_t i = 0; i < steps.size(); ++i) {
            // Sixteen characters give a divisor of 2, so each step lasts half an eighth. In bar 1,
            // step 4 starts at (16 + 4) / 2 = 10 eighths, the second beat of that bar.
            const double start = (bar * steps.size() + i) * eighth / (steps.size() / 8.0);
            if (steps[i] == 'k')
                mixer.add(sine(140).at(start).lasting(0.08).glideTo(45).loud(0.7).rise(0.001).fade(12).tail(0.04));
            else if (steps[i] == 's')
                mixer.add(noise(3500).at(start).lasting(0.06).loud(0.22).rise(0.001).fade(30).tail(0.04));
            else if (steps[i] == 'h')
                mixer.add(noise(9000).at(start).lasting(0.02).loud(0.1).rise(0.0005).fade(80).tail(0.01));
        }
}

MusicLoop render(const Song& song) {
    constexpr int bars = 8;
    // A beat lasts 60 / tempo seconds and an eighth is half of that: 0.234 s at 128, which makes
    // the 64 eighths exactly 15 s.
    const double eighth = 30.0 / song.beatsPerMinute;
    Mixer mixer(kMusicSampleRate, bars * 8 * eighth);
    for (const Part& part : song.parts) addPart(mixer, part, eighth);
    addDrums(mixer, song.kicks, eighth, bars);
    // The whole mix is scaled to one peak, so part volumes set only the balance between parts.
    return {song.name, mixer.normalised(0.7)};
}

}  // namespace

std::vector<MusicLoop> renderMusicLoops() {
    std::vector<MusicLoop> loops;
    for (const Song& song : songs()) loops.push_back(render(song));
    return loops;
}

// Reads the table alone, without rendering any audio.
std::vector<std::string> musicLoopNames() {
    std::vector<std::string> names;
    for (const Song& song : songs()) names.push_back(song.name);
    return names;
}

}  // namespace assetgen
