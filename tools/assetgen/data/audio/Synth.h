#pragma once
// A small additive synthesiser for the game's sounds: notes of sine, band-limited square and
// triangle waves or filtered noise, each with an attack, an exponential decay, a release and an
// optional pitch glide, mixed into one mono track and normalised to 16-bit samples.

#include <cstdint>
#include <vector>

namespace assetgen {

enum class Waveform { Sine, Square, Triangle, Noise };

struct Note {
    double start = 0;         // seconds into the track
    double length = 0.1;      // seconds until the release begins
    double frequency = 440;   // Hz at the start; for noise, the low-pass corner
    double endFrequency = 0;  // Hz at the end of the length (exponential glide); 0 keeps the pitch
    Waveform wave = Waveform::Sine;
    double volume = 1;
    double attack = 0.004;  // seconds to full volume
    double decay = 0;       // exponential fall per second while held; 0 holds the level
    double release = 0.02;  // seconds of fade-out after the length
    int harmonics = 12;     // upper limit of partials for square and triangle waves

    // Chainable settings, so a recipe reads as one line per note:
    // sine(880).at(0.1).lasting(0.2).fade(8) is A5 from 0.1 s for 0.2 s, dying away.
    Note at(double seconds) const { return with(&Note::start, seconds); }
    Note lasting(double seconds) const { return with(&Note::length, seconds); }
    Note glideTo(double hz) const { return with(&Note::endFrequency, hz); }
    Note loud(double level) const { return with(&Note::volume, level); }
    Note rise(double seconds) const { return with(&Note::attack, seconds); }
    Note fade(double perSecond) const { return with(&Note::decay, perSecond); }
    Note tail(double seconds) const { return with(&Note::release, seconds); }
    Note partials(int count) const {
        Note copy = *this;
        copy.harmonics = count;
        return copy;
    }

private:
    Note with(double Note::*field, double value) const {
        Note copy = *this;
        copy.*field = value;
        return copy;
    }
};

inline Note tone(Waveform wave, double frequency) {
    Note note;
    note.wave = wave;
    note.frequency = frequency;
    return note;
}
inline Note sine(double frequency) { return tone(Waveform::Sine, frequency); }
inline Note square(double frequency) { return tone(Waveform::Square, frequency); }
inline Note triangle(double frequency) { return tone(Waveform::Triangle, frequency); }
// White noise through a low-pass filter with its corner at `corner` Hz.
inline Note noise(double corner) { return tone(Waveform::Noise, corner); }

class Mixer {
public:
    Mixer(int sampleRate, double seconds);

    void add(const Note& note);
    int sampleRate() const { return sampleRate_; }

    // The mix scaled so its loudest sample reaches `peak` (0..1) of the 16-bit range; a short
    // fade at both ends keeps the sound free of clicks.
    std::vector<int16_t> normalised(double peak) const;

private:
    double waveSample(const Note& note, double phase, double frequency) const;

    int sampleRate_;
    std::vector<double> mix_;
    uint64_t noiseSeed_ = 0x4E4F495345ull;
};

// Equal-tempered frequency of a note name such as "A4", "C#5" or "Bb3"; 0 for an unknown name.
double noteFrequency(const char* name);

}  // namespace assetgen
