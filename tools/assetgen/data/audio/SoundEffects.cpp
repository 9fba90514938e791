/*
 * Builds each effect as a handful of layered notes in a Mixer sized for that effect. The recipe
 * list pairs a file name with a builder function and a peak level; rendering runs each builder and
 * scales its mix to that peak, while listing names runs none of them. Because of this final
 * scaling, the loudness given to a note matters only relative to the other notes of the same
 * effect. A mixer's length is fixed when it is created, so it has to cover the latest note's
 * start, length and tail.
 */
#include "tools/assetgen/data/audio/SoundEffects.h"

#include <cstdio>
#include <functional>

namespace assetgen {
namespace {


// The block hit plays hundreds of times a stage, the click on every button: both are kept
// quieter than the one-off effects, and the looping-style alarm sits between them.
constexpr double kQuietPeak = 0.55;
constexpr double kAlarmPeak = 0.65;
// Peaks are fractions of the 16-bit range: 0.8 scales the loudest sample to about 26214 of 32767.
constexpr double kNormalPeak = 0.8;

// A falling tone, a quieter one an octave above and a noise tick of a few milliseconds. Both tones
// glide by the same ratio (850 / 1250 = 1700 / 2500 = 0.68), so they stay an octave apart.
Mixer blockHit() {
    Mixer m(kEffectSampleRate, 0.09);
    m.add(sine(1250).lasting(0.05).glideTo(850).rise(0.001).fade(40).tail(0.03));
    m.add(sine(2500).lasting(0.03).glideTo(1700).loud(0.3).rise(0.001).fade(80).tail(0.02));
    m.add(noise(5000).lasting(0.008).loud(0.2).rise(0.0005).fade(150).tail(0.005));
    return m;
}

// Two rising notes, the second doubled an octave higher. The first one's tail runs to 0.10 s, past
// the second's start at 0.07 s, so there is no gap between them.
Mixer ballCollected() {
    Mixer m(kEffectSampleRate, 0.3);
    m.add(triangle(noteFrequency("C6")).lasting(0.06).loud(0.9).rise(0.002).fade(6).tail(0.04));
    m.add(triangle(noteFrequency("G6")).at(0.07).lasting(0.12).rise(0.002).fade(10).tail(0.08));
    m.add(sine(noteFrequency("G7")).at(0.07).lasting(0.12).loud(0.2).rise(0.002).fade(14).tail(0.08));
    return m;
}

// The noise corner sweeps from 2500 down to 180 Hz, so the burst grows duller as it dies, over a
// dropping bass tone. A loudness of 1.2 doesn't clip, since the mix is held in doubles until it is
// scaled.
Mixer bombBreak() {
    Mixer m(kEffectSampleRate, 0.6);
    m.add(noise(2500).lasting(0.4).glideTo(180).rise(0.002).fade(5).tail(0.15));
    m.add(sine(150).lasting(0.3).glideTo(42).loud(1.2).rise(0.002).fade(7).tail(0.1));
    m.add(noise(7000).lasting(0.03).loud(0.5).rise(0.0005).fade(60).tail(0.02));
    return m;
}

// Square and sine fall by the same ratio, keeping the sine an octave below for the whole sweep.
Mixer laserFired() {
    Mixer m(kEffectSampleRate, 0.32);
    m.add(square(1800).lasting(0.24).glideTo(260).loud(0.6).rise(0.002).fade(5).tail(0.05).partials(6));
    m.add(sine(900).lasting(0.24).glideTo(130).loud(0.7).rise(0.002).fade(4).tail(0.05));
    m.add(noise(6000).lasting(0.05).loud(0.2).rise(0.001).fade(40).tail(0.02));
    return m;
}

Mixer buttonClick() {
    Mixer m(kEffectSampleRate, 0.06);
    m.add(sine(1500).lasting(0.025).glideTo(1300).rise(0.001).fade(60).tail(0.02));
    m.add(sine(3000).lasting(0.015).loud(0.25).rise(0.001).fade(120).tail(0.01));
    return m;
}

// Notes start 0.14 s apart and last 0.13 s with their tails, which leaves a 0.01 s gap that
// separates the alternating pitches.
Mixer dangerWarning() {
    Mixer m(kEffectSampleRate, 0.62);
    const char* tones[] = {"A5", "E5", "A5", "E5"};
    for (int i = 0; i < 4; ++i)
        m.add(square(noteFrequency(tones[i]))
                  .at(i * 0.14)
                  .lasting(0.1)
                  .loud(0.7)
                  .rise(0.004)
                  .fade(3)
                  .tail(0.03)
                  .partials(5));
    return m;
}

// Two short cracks, 0.12 s apart, over a long noise rumble and a low tone. The rumble ends last,
// at 0.75 + 0.2 = 0.95 s of the 1 s track.
Mixer thunderStrike() {
    Mixer m(kEffectSampleRate, 1.0);
    m.add(noise(8000).lasting(0.04).loud(0.8).rise(0.0005).fade(40).tail(0.03));
    m.add(noise(7000).at(0.12).lasting(0.05).loud(0.6).rise(0.0005).fade(40).tail(0.03));
    m.add(noise(2500).lasting(0.75).glideTo(300).loud(0.9).rise(0.005).fade(3).tail(0.2));
    m.add(sine(70).at(0.02).lasting(0.7).glideTo(45).loud(0.8).rise(0.02).fade(3).tail(0.2));
    return m;
}

// Plays the notes `step` seconds apart, overlapping when the step is shorter than a note. The last
// one ends 0.22 s after its start, so the extra 0.25 s leaves room for it: five notes at 0.06 s
// give a 0.55 s track whose sound stops at 0.46 s.
Mixer arpeggio(const std::vector<const char*>& notes, double step, Waveform wave) {
    Mixer m(kEffectSampleRate, step * notes.size() + 0.25);
    for (size_t i = 0; i < notes.size(); ++i)
        m.add(tone(wave, noteFrequency(notes[i]))
                  .at(i * step)
                  .lasting(0.1)
                  .loud(0.8)
                  .rise(0.003)
                  .fade(8)
                  .tail(0.12)
                  .partials(4));
    return m;
}

Mixer extraBalls() { return arpeggio({"C5", "E5", "G5", "C6", "E6"}, 0.06, Waveform::Triangle); }

Mixer continueOffer() {
    Mixer m(kEffectSampleRate, 0.7);
    const char* chime[] = {"E5", "A5"};
    for (int i = 0; i < 2; ++i) {
        const double start = i * 0.16;
        m.add(sine(noteFrequency(chime[i])).at(start).lasting(0.3).loud(0.8).rise(0.003).fade(4).tail(0.15));
        // Doubling the frequency adds an overtone one octave up; it is quieter and fades faster
        // than the main tone.
        m.add(sine(2 * noteFrequency(chime[i])).at(start).lasting(0.2).loud(0.25).rise(0.003).fade(8).tail(0.1));
    }
    return m;
}

// Three beeps a count apart and a higher one as the countdown ends.
Mixer countdown() {
    Mixer m(kEffectSampleRate, 2.9);
    for (int i = 0; i < 3; ++i)
        m.add(
            square(noteFrequency("A5")).at(i * 0.8).lasting(0.12).loud(0.6).rise(0.003).fade(6).tail(0.05).partials(4));
    // Starts at 2.4 s, which is 3 * 0.8, so it falls on the same count as the beeps. With its tail
    // it ends at 2.85 s, just inside the track.
    m.add(square(noteFrequency("A6")).at(2.4).lasting(0.3).loud(0.6).rise(0.003).fade(4).tail(0.15).partials(3));
    return m;
}

Mixer victory() {
    Mixer m(kEffectSampleRate, 1.4);
    const char* rise[] = {"C5", "E5", "G5"};
    for (int i = 0; i < 3; ++i)
        m.add(square(noteFrequency(rise[i]))
                  .at(i * 0.12)
                  .lasting(0.1)
                  .loud(0.5)
                  .rise(0.003)
                  .fade(3)
                  .tail(0.04)
                  .partials(4));
    // The chord enters at 0.4 s, after the last run note has ended at 0.38 s. Its four notes sound
    // together, so each is quieter than a run note.
    for (const char* pitch : {"C5", "E5", "G5", "C6"})
        m.add(square(noteFrequency(pitch)).at(0.4).lasting(0.55).loud(0.35).rise(0.005).fade(2).tail(0.4).partials(4));
    return m;
}

// Three semitone steps down, 0.26 s apart, then a longer E4 on the fourth step (3 * 0.26 = 0.78 s)
// that sags another semitone. It ends at 1.48 s, so a longer tail needs a longer track.
Mixer defeat() {
    Mixer m(kEffectSampleRate, 1.5);
    const char* fall[] = {"G4", "F#4", "F4"};
    for (int i = 0; i < 3; ++i)
        m.add(triangle(noteFrequency(fall[i]))
                  .at(i * 0.26)
                  .lasting(0.2)
                  .loud(0.9)
                  .rise(0.005)
                  .fade(2)
                  .tail(0.05)
                  .partials(4));
    m.add(triangle(noteFrequency("E4"))
              .at(0.78)
              .lasting(0.45)
              .glideTo(noteFrequency("D#4"))
              .loud(0.9)
              .rise(0.005)
              .fade(1.5)
              .tail(0.25)
              .partials(4));
    return m;
}

// A rewind: a rising sweep with a soft breath of noise, closed by a blip.
Mixer undo() {
    Mixer m(kEffectSampleRate, 0.45);
    // With no fade set, the decay stays 0 and the sweep holds its level until the release, which
    // still overlaps the blip at 0.27 s.
    m.add(sine(350).lasting(0.25).glideTo(1200).loud(0.8).rise(0.01).tail(0.03));
    m.add(noise(500).lasting(0.25).glideTo(3000).loud(0.25).rise(0.02).tail(0.03));
    m.add(sine(1600).at(0.27).lasting(0.06).loud(0.7).rise(0.002).fade(20).tail(0.06));
    return m;
}

// E6 with its octave, joined 0.05 s later by B6, a fifth above, which makes it shimmer instead of
// sounding as one struck note.
Mixer starShown() {
    Mixer m(kEffectSampleRate, 0.6);
    m.add(sine(noteFrequency("E6")).lasting(0.35).loud(0.8).rise(0.002).fade(5).tail(0.15));
    m.add(sine(noteFrequency("E7")).lasting(0.2).loud(0.3).rise(0.002).fade(10).tail(0.1));
    m.add(sine(noteFrequency("B6")).at(0.05).lasting(0.3).loud(0.5).rise(0.002).fade(6).tail(0.15));
    return m;
}

// A second, softer noise burst follows 0.12 s after the first, on top of a deep falling tone.
Mixer rowsBlasted() {
    Mixer m(kEffectSampleRate, 1.1);
    m.add(noise(3000).lasting(0.7).glideTo(150).rise(0.002).fade(3).tail(0.25));
    m.add(sine(120).lasting(0.5).glideTo(35).loud(1.2).rise(0.002).fade(4).tail(0.2));
    m.add(noise(1800).at(0.12).lasting(0.4).glideTo(200).loud(0.6).rise(0.002).fade(5).tail(0.15));
    return m;
}

// The preloaded set: soft mallet notes climbing a pentatonic scale, one per number.
Mixer malletNote(int index) {
    static const char* scale[] = {"C", "D", "E", "G", "A"};
    char name[4];
    // The remainder picks the scale note and the quotient the octave, 4 to 6. Index 7 gives "E5";
    // index 15 wraps round to "C4", so pitches repeat after fifteen notes.
    std::snprintf(name, sizeof name, "%s%d", scale[index % 5], 4 + (index / 5) % 3);
    const double frequency = noteFrequency(name);
    Mixer m(kEffectSampleRate, 0.35);
    m.add(sine(frequency).lasting(0.25).rise(0.002).fade(9).tail(0.08));
    // A faint partial two octaves up that dies within a fraction of the note, giving the hard edge
    // of the strike.
    m.add(sine(4 * frequency).lasting(0.08).loud(0.25).rise(0.001).fade(40).tail(0.03));
    return m;
}

// Holds the builder rather than its result, so a list of recipes costs no synthesis until render
// is called.
struct EffectRecipe {
    std::string name;
    std::function<Mixer()> render;
    double peak;
};

// The excluded numbers get no file at all. The 31 that remain begin 3, 5, 7, 10, so a number's
// place in this list differs from the number itself.
std::vector<int> preloadedNumbers() {
    std::vector<int> numbers;
    for (int n = 3; n <= 42; ++n)
        if (n != 4 && n != 6 && n != 8 && n != 9 && n != 13 && n != 17 && n != 18 && n != 21 && n != 22)
            numbers.push_back(n);
    return numbers;
}

std::string preloadedName(int number) {
    char name[8];
    std::snprintf(name, sizeof name, "snd%02d", number);
    return name;
}

std::vector<EffectRecipe> recipes() {
    std::vector<EffectRecipe> list = {
        {"01", blockHit, kQuietPeak},       {"02", ballCollected, kNormalPeak}, {"03", bombBreak, kNormalPeak},
        {"04", laserFired, kNormalPeak},    {"05", buttonClick, kQuietPeak},    {"06", dangerWarning, kAlarmPeak},
        {"07", thunderStrike, kNormalPeak}, {"08", extraBalls, kNormalPeak},    {"09", continueOffer, kNormalPeak},
        {"10", countdown, kNormalPeak},     {"11", victory, kNormalPeak},       {"12", defeat, kNormalPeak},
        {"13", undo, kNormalPeak},
    };
    // "snd12" (a result star) and "snd14" (the continue's blast) are played as well as preloaded.
    int index = 0;
    for (int number : preloadedNumbers()) {
        // The index is captured by value, so each recipe keeps its own note after the counter
        // moves on. It advances for 12 and 14 too: replacing their sound leaves the pitches of the
        // other numbers unchanged, and 15 still gets index 7.
        std::function<Mixer()> render = [index] { return malletNote(index); };
        if (number == 12) render = starShown;
        if (number == 14) render = rowsBlasted;
        list.push_back({preloadedName(number), render, kNormalPeak});
        ++index;
    }
    return list;
}

}  // namespace

std::vector<SoundEffect> renderSoundEffects() {
    std::vector<SoundEffect> effects;
    for (const EffectRecipe& recipe : recipes())
        effects.push_back({recipe.name, recipe.render().normalised(recipe.peak)});
    return effects;
}

std::vector<std::string> soundEffectNames() {
    std::vector<std::string> names;
    for (const EffectRecipe& recipe : recipes()) names.push_back(recipe.name);
    return names;
}

}  // namespace assetgen
