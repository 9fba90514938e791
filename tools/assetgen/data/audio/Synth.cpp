/*
 * Renders notes into a track held as doubles and converts it to 16-bit samples at the end. For
 * each sample of a note, Mixer::add takes the pitch from frequencyAt, the raw wave from waveSample
 * or the noise filter, and the level from envelope, then sums the product into the mix.
 * Overlapping notes simply add up, and normalised scales a copy, so the mix itself stays
 * unchanged.
 */
#include "tools/assetgen/data/audio/Synth.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "tools/assetgen/SeededRandom.h"

namespace assetgen {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 2 * kPi;
// A band-limited square is far louder than a sine of the same amplitude; this evens them out.
constexpr double kSquareLevel = 0.6;
constexpr double kEdgeFadeSeconds = 0.002;

// A linear attack multiplied by a decay that runs from the note's start and freezes when the
// release begins. With length 0.1, decay 8 and release 0.02, t = 0.11 gives e^-0.8 * 0.5, about
// 0.22.
double envelope(const Note& note, double t) {
    // Also keeps a zero release from dividing by zero below: any t past the length has already
    // returned.
    if (t < 0 || t > note.length + note.release) return 0;
    double level = note.attack > 0 ? std::min(1.0, t / note.attack) : 1.0;
    level *= std::exp(-note.decay * std::min(t, note.length));
    if (t > note.length) level *= 1.0 - (t - note.length) / note.release;
    return level;
}

double frequencyAt(const Note& note, double t) {
    if (note.endFrequency <= 0 || note.length <= 0) return note.frequency;
    const double progress = std::min(t / note.length, 1.0);
    // Equal times give equal pitch ratios: halfway from 1250 to 850 Hz is about 1031 Hz, not 1050.
    // Progress stops at 1, so the release keeps the end pitch.
    return note.frequency * std::pow(note.endFrequency / note.frequency, progress);
}

}  // namespace

Mixer::Mixer(int sampleRate, double seconds)
    : sampleRate_(sampleRate), mix_(static_cast<size_t>(std::lround(seconds * sampleRate)), 0.0) {}

// Square and triangle waves are summed from their odd partials below the Nyquist limit, so
// they stay clean at low sample rates.
double Mixer::waveSample(const Note& note, double phase, double frequency) const {
    if (note.wave == Waveform::Sine) return std::sin(phase);
    const double nyquist = sampleRate_ * 0.45;
    double value = 0;
    // The harmonics setting counts odd partials, so 5 reaches k = 9. The pitch test runs for each
    // sample, so a rising glide drops partials as they reach the limit.
    for (int k = 1; k <= 2 * note.harmonics - 1 && k * frequency < nyquist; k += 2) {
        if (note.wave == Waveform::Square) {
            value += std::sin(k * phase) / k;
        } else {
            // Triangle partials alternate in sign: plus for k = 1, minus for 3, plus for 5.
            const double sign = ((k / 2) % 2 == 0) ? 1.0 : -1.0;
            value += sign * std::sin(k * phase) / (k * k);
        }
    }
    return note.wave == Waveform::Square ? value * (4 / kPi) * kSquareLevel : value * (8 / (kPi * kPi));
}

void Mixer::add(const Note& note) {
    const size_t first = static_cast<size_t>(std::max(0.0, note.start) * sampleRate_);
    const size_t count = static_cast<size_t>((note.length + note.release) * sampleRate_) + 1;
    // Each note takes the next seed, tonal ones included, so inserting a note changes the seed of
    // the noise notes added after it.
    SeededRandom noise(noiseSeed_++);
    double phase = 0;
    double filtered = 0;
    // Whatever runs past the end of the track is dropped; the mix never grows.
    for (size_t i = 0; i < count && first + i < mix_.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate_;
        const double frequency = frequencyAt(note, t);
        double value;
        if (note.wave == Waveform::Noise) {
            // White noise through a one-pole low-pass whose corner follows the frequency.
            const double alpha = 1.0 - std::exp(-kTwoPi * frequency / sampleRate_);
            filtered += alpha * ((noise.unit() * 2.0 - 1.0) - filtered);
            value = filtered * std::sqrt((2.0 - alpha) / alpha);  // same loudness at any corner
        } else {
            value = waveSample(note, phase, frequency);
            // Phase is accumulated rather than computed from t, so a glide bends the wave without
            // jumps. Wrapping at a full turn doesn't disturb the partials, since k is a whole
            // number.
            phase = std::fmod(phase + kTwoPi * frequency / sampleRate_, kTwoPi);
        }
        mix_[first + i] += note.volume * envelope(note, t) * value;
    }
}

std::vector<int16_t> Mixer::normalised(double peak) const {
    double loudest = 0;
    for (double sample : mix_) loudest = std::max(loudest, std::abs(sample));
    // A silent mix gets gain 0 instead of a division by zero.
    const double gain = loudest > 0 ? peak * 32767.0 / loudest : 0;
    const size_t fade = static_cast<size_t>(kEdgeFadeSeconds * sampleRate_);
    std::vector<int16_t> samples(mix_.size());
    for (size_t i = 0; i < mix_.size(); ++i) {
        double edge = 1.0;
        if (i < fade) edge = static_cast<double>(i) / fade;
        if (mix_.size() - i <= fade) edge = std::min(edge, static_cast<double>(mix_.size() - 1 - i) / fade);
        samples[i] = static_cast<int16_t>(std::lround(std::clamp(mix_[i] * gain * edge, -32767.0, 32767.0)));
    }
    return samples;
}

double noteFrequency(const char* name) {
    static const int semitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G, from C
    if (!name || name[0] < 'A' || name[0] > 'G') return 0;
    int semitone = semitones[name[0] - 'A'];
    const char* rest = name + 1;
    if (*rest == '#')
        ++semitone, ++rest;
    else if (*rest == 'b')
        --semitone, ++rest;
    if (!std::isdigit(static_cast<unsigned char>(*rest))) return 0;
    const int octave = *rest - '0';
    // Semitones from A4: "C#5" gives 12 + 1 - 9 = 4, about 554.4 Hz.
    const int fromA4 = (octave - 4) * 12 + semitone - 9;
    return 440.0 * std::pow(2.0, fromA4 / 12.0);
}

}  // namespace assetgen
