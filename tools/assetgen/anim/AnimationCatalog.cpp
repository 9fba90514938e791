/*
 * Builds the animation files out of parts, each a picture region or a plain rectangle with a list
 * of timed keys for position, scale, turn, opacity and tint. Small helpers make one part or one
 * animation, the functions ending in File group animations into a file, and animationFiles gives
 * each file its name. playedAnimations repeats those file and animation names, so the two lists
 * must be changed together. Within a part the key times rise, and they stay within the length
 * passed to animation().
 */
#include "tools/assetgen/anim/AnimationCatalog.h"

#include <cmath>

#include "engine/base/Geometry.h"
#include "tools/assetgen/anim/Keyframes.h"

namespace assetgen {
namespace {

using namespace anim;
using engine::AnimationDef;
using engine::AnimationPartDef;
using engine::AnimationShape;
using engine::Vec2;

constexpr float kPi = 3.14159265f;

// count sparks flying out from the centre over the duration, starting at `start`.
void addSparks(std::vector<AnimationPartDef>& parts, const std::string& prefix, int count, float distance, float start,
               float duration, uint8_t r, uint8_t g, uint8_t b, float spin = 0.f) {
    // The directions divide the full circle evenly, beginning at spin, which is in radians: 8
    // sparks lie 45 degrees apart. A spark peaks 0.05 after start and is gone at start + duration,
    // so duration must exceed 0.05 to keep the keys in order. Distance sets only the reach; the
    // scale of the spark itself is fixed.
    for (int i = 0; i < count; ++i) {
        float angle = spin + 2 * kPi * i / count;
        float dx = std::cos(angle) * distance, dy = std::sin(angle) * distance;
        parts.push_back(region(prefix + std::to_string(i), "spark",
                               {key(start).scale(0.2f).fade(0).tint(r, g, b), key(start + 0.05f).scale(1.f).fade(255).tint(r, g, b),
                                key(start + duration).at(dx, dy).scale(0.3f).turn(180).fade(0).tint(r, g, b)},
                               true));
    }
}

// One countdown digit: pops in big, settles, then flies off while the next one comes.
AnimationPartDef countdownDigit(const std::string& digit, float start) {
    // Digit "2" starts at 0.8, is fully opaque at 0.95, settles at 1.1, begins to leave at 1.45
    // and is gone at 1.6, just as "1" starts. The string supplies both the part's name and its
    // picture, here "digit_2".
    return region("digit" + digit, "digit_" + digit,
                  {key(start).scale(0.3f).fade(0), key(start + 0.15f).scale(1.2f).fade(255), key(start + 0.3f).scale(1.f),
                   key(start + 0.65f).scale(1.f).fade(255), key(start + 0.8f).scale(1.8f).fade(0)});
}

// The ring shares its digit's start time and is strongest 0.1 later. It has spread and vanished by
// start + 0.7, shortly before the digit itself is gone.
AnimationPartDef countdownRing(const std::string& digit, float start) {
    return region("ring" + digit, "ring",
                  {key(start).scale(0.6f).fade(0).tint(255, 200, 80), key(start + 0.1f).scale(0.9f).fade(220).tint(255, 200, 80),
                   key(start + 0.7f).scale(2.4f).fade(0).tint(255, 200, 80)},
                  true);
}

engine::AnimationFileDef countFile() {
    std::vector<AnimationPartDef> parts;
    const char* digits[] = {"3", "2", "1"};
    // Starts fall at 0, 0.8 and 1.6, so the last digit ends at 2.4, inside the length of 2.5. A
    // different step has to be changed in both loops, and the length with it.
    for (int i = 0; i < 3; ++i) parts.push_back(countdownRing(digits[i], i * 0.8f));
    for (int i = 0; i < 3; ++i) parts.push_back(countdownDigit(digits[i], i * 0.8f));
    return {{animation("count", 2.5f, parts)}};
}

engine::AnimationFileDef doubleSpeedFile() {
    // The band opens and closes by scaling its height alone, between 0 and 1, so it spans the full
    // 720 throughout. The text slides in from -500, drifts only from 0 to 20 while it is to be
    // read, then rushes out to 520 as the band closes at 1.2.
    std::vector<AnimationPartDef> parts = {
        shape("band", AnimationShape::RECT, 720, 130, {key(0).scale(1, 0).fade(0).tint(10, 20, 60), key(0.15f).scale(1, 1).fade(170).tint(10, 20, 60),
                                                       key(1.f).scale(1, 1).fade(170).tint(10, 20, 60), key(1.2f).scale(1, 0).fade(0).tint(10, 20, 60)}),
        region("text", "speed_text", {key(0).at(-500, 0).fade(0), key(0.25f).at(0, 0).fade(255), key(0.95f).at(20, 0).fade(255),
                                      key(1.2f).at(520, 0).fade(0)}),
    };
    for (int i = 0; i < 3; ++i) {
        // The chevrons begin at -300, -260 and -220, each 0.1 after the one before, and cover 120
        // while fading in. All of them vanish at 1.1, so the later ones have less time for the
        // remaining 480 (0.8, 0.7 and 0.6) and move faster.
        float x = -300.f + i * 40.f;
        parts.push_back(region("arrow" + std::to_string(i), "chevron",
                               {key(0.1f * i).at(x, 0).fade(0).tint(120, 220, 255), key(0.3f + 0.1f * i).at(x + 120, 0).fade(255).tint(120, 220, 255),
                                key(1.1f).at(x + 600, 0).fade(0).tint(120, 220, 255)},
                               true));
    }
    return {{animation("doublespeed", 1.2f, parts)}};
}

// A line explosion across the board: a flash bar that swells and fades, sparks along it.
AnimationDef lineBlast(const std::string& name, bool horizontal, float length, uint8_t r, uint8_t g, uint8_t b) {
    float w = horizontal ? length : 60.f, h = horizontal ? 60.f : length;
    // Only the thickness changes: the 60 wide bar grows from 0.25 to 1.5 times, that is from 15 to
    // 90. The factor along the line stays 1, so the flash covers the full length from the first
    // moment.
    float sx = horizontal ? 1.f : 0.25f, sy = horizontal ? 0.25f : 1.f;
    float ex = horizontal ? 1.f : 1.5f, ey = horizontal ? 1.5f : 1.f;
    std::vector<AnimationPartDef> parts = {
        shape("flash", AnimationShape::RECT, w, h, {key(0).scale(sx, sy).fade(255).tint(r, g, b), key(0.5f).scale(ex, ey).fade(0).tint(r, g, b)}, true),
        shape("core", AnimationShape::RECT, horizontal ? length : 16.f, horizontal ? 16.f : length,
              {key(0).fade(255), key(0.3f).scale(1.f).fade(0)}, true),
    };
    for (int i = 0; i < 6; ++i) {
        // Puts the glows at the centres of six equal sections. A length of 720 gives -300, -180,
        // -60, 60, 180 and 300; a length of 1280 spaces them about 213 apart.
        float along = (i - 2.5f) * length / 6;
        Vec2 at = horizontal ? Vec2(along, 0) : Vec2(0, along);
        parts.push_back(region("glow" + std::to_string(i), "glow",
                               {key(0).at(at.x, at.y).scale(0.5f).fade(255).tint(r, g, b), key(0.45f).at(at.x, at.y).scale(2.4f).fade(0).tint(r, g, b)}, true));
    }
    return animation(name, 0.5f, parts);
}

// scale enlarges the glow, the ring and the reach of the sparks together, while duration stretches
// all their keys. At scale 1.3 the glow grows from 0.65 to 3.9 and the sparks fly 117 out.
AnimationDef areaBlast(const std::string& name, float scale, float duration, uint8_t r, uint8_t g, uint8_t b) {
    std::vector<AnimationPartDef> parts = {
        region("glow", "glow", {key(0).scale(0.5f * scale).fade(255).tint(r, g, b), key(duration).scale(3.f * scale).fade(0).tint(r, g, b)}, true),
        region("ring", "ring", {key(0).scale(0.2f * scale).fade(255).tint(255, 240, 200), key(duration).scale(1.4f * scale).fade(0).tint(255, 240, 200)}, true),
    };
    addSparks(parts, "spark", 8, 90.f * scale, 0.f, duration, 255, 220, 120);
    return animation(name, duration, parts);
}

// The line blasts take the same lengths as laserBeam, 720 across and 1280 down, so the two effects
// cover the same span.
engine::AnimationFileDef boomFile() {
    return {{lineBlast("boom_h", true, 720, 255, 170, 60), lineBlast("boom_v", false, 1280, 255, 170, 60),
             areaBlast("boom_3x3", 1.3f, 0.5f, 255, 150, 50)}};
}

AnimationDef laserBeam(const std::string& name, bool horizontal) {
    float length = horizontal ? 720.f : 1280.f;
    // The beam is 22 thick and the core 6, both along the whole length; the flag merely swaps
    // which side is the long one.
    float w = horizontal ? length : 22.f, h = horizontal ? 22.f : length;
    float sx = horizontal ? 1.f : 0.3f, sy = horizontal ? 0.3f : 1.f;
    // The beam opens from 0.3 of its thickness to the full 22 by 0.08, then narrows again until
    // 0.4. Its core is gone at 0.3, so the coloured beam outlasts it.
    return animation(name, 0.4f,
                     {shape("beam", AnimationShape::RECT, w, h,
                            {key(0).scale(sx, sy).fade(0).tint(80, 220, 255), key(0.08f).scale(1, 1).fade(255).tint(80, 220, 255),
                             key(0.4f).scale(sx, sy).fade(0).tint(80, 220, 255)},
                            true),
                      shape("core", AnimationShape::RECT, horizontal ? length : 6.f, horizontal ? 6.f : length,
                            {key(0).fade(0), key(0.06f).fade(255), key(0.3f).fade(0)}, true)});
}

engine::AnimationFileDef laserFile() { return {{laserBeam("laser_h", true), laserBeam("laser_v", false)}}; }

// The warning around the board (720 x 810): pulsing edges and a word near the bottom line.
AnimationDef warning(const std::string& name, const std::string& text, uint8_t r, uint8_t g, uint8_t b) {
    std::vector<AnimationPartDef> parts;
    struct Edge { const char* id; float x, y, w, h; };
    // Positions are strip centres measured from the middle of the board, with y pointing up. Half
    // of 810 less half of the 16 thickness is 397, and half of 720 less 8 is 352, so the strips
    // lie just inside the border. Resizing the board or the strips means working these out again.
    const Edge edges[] = {{"top", 0, 397, 720, 16}, {"bottom", 0, -397, 720, 16}, {"left", -352, 0, 16, 810}, {"right", 352, 0, 16, 810}};
    for (const Edge& e : edges)
        parts.push_back(shape(e.id, AnimationShape::RECT, e.w, e.h,
                              {key(0).at(e.x, e.y).fade(40).tint(r, g, b), key(0.5f).at(e.x, e.y).fade(200).tint(r, g, b),
                               key(1.f).at(e.x, e.y).fade(40).tint(r, g, b)},
                              true));
    // The word swells together with the edges, peaking at 0.5. First and last keys are equal for
    // both, so the animation can repeat without a jump.
    parts.push_back(region("text", text, {key(0).at(0, -300).scale(1.f).fade(120), key(0.5f).at(0, -300).scale(1.08f).fade(230),
                                          key(1.f).at(0, -300).scale(1.f).fade(120)}));
    return animation(name, 1.f, parts);
}

// Both warnings share their shape and timing and differ in word and colour. "normal" and "multi"
// are the animation names that playedAnimations lists for this file.
engine::AnimationFileDef dangerFile() {
    return {{warning("normal", "danger_text", 255, 50, 60), warning("multi", "hurry_text", 255, 140, 40)}};
}

// A word that pops up, rises a little and fades: used for bonuses.
AnimationDef risingWord(const std::string& name, const std::string& text, float duration) {
    // The closing keys are counted back from duration: with 0.9 the word holds until 0.6 and is
    // gone at 0.9, with 1.2 it holds until 0.9. A duration of 0.6 or less would put the hold key
    // at or before the one at 0.3.
    std::vector<AnimationPartDef> parts = {
        region("glow", "glow", {key(0).scale(1.f).fade(0).tint(255, 220, 120), key(0.15f).scale(5.f, 2.f).fade(200).tint(255, 220, 120),
                                key(duration).scale(6.f, 2.4f).fade(0).tint(255, 220, 120)}, true),
        region("text", text, {key(0).scale(0.3f).fade(0), key(0.15f).scale(1.15f).fade(255), key(0.3f).scale(1.f),
                              key(duration - 0.3f).at(0, 30).fade(255), key(duration).at(0, 60).fade(0)}),
    };
    // These times do not follow duration: the sparks end at 0.7, so the animation must last at
    // least that long.
    addSparks(parts, "spark", 6, 160.f, 0.1f, 0.6f, 255, 240, 160);
    return animation(name, duration, parts);
}

engine::AnimationFileDef thunderFile() {
    // The full-screen flash flickers twice, up to 170 at 0.05, down to 30, then up to 140 at 0.22,
    // before it dies away by 0.6.
    std::vector<AnimationPartDef> parts = {
        shape("flash", AnimationShape::RECT, 720, 1280, {key(0).fade(0), key(0.05f).fade(170), key(0.15f).fade(30), key(0.22f).fade(140), key(0.6f).fade(0)}, true),
    };
    const float xs[] = {-220, 10, 230};
    for (int i = 0; i < 3; ++i) {
        // The bolts strike 0.06 apart, from left to right, so the third starts at 0.12 and is gone
        // at 0.72. Each one moves down from 260 to 160 during its life.
        float start = 0.06f * i;
        parts.push_back(region("bolt" + std::to_string(i), "bolt",
                               {key(start).at(xs[i], 260).scale(0.6f, 1.4f).fade(0), key(start + 0.05f).at(xs[i], 200).scale(1.f, 2.f).fade(255),
                                key(start + 0.25f).at(xs[i], 180).fade(255), key(start + 0.6f).at(xs[i], 160).fade(0)}));
    }
    // The glow fades out slowest, at 1.0, and so fills the animation's whole length after the
    // flash and the bolts have gone.
    parts.push_back(region("glow", "glow", {key(0).scale(2.f).fade(0).tint(255, 250, 180), key(0.1f).scale(10.f).fade(220).tint(255, 250, 180),
                                            key(1.f).scale(14.f).fade(0).tint(255, 250, 180)}, true));
    return {{animation("thunder", 1.f, parts)}};
}

// The arrow's turn falls steadily from 90 to -360, so it keeps spinning one way for 450 degrees in
// total. A key with a higher angle in between would make it swing back.
engine::AnimationFileDef undoFile() {
    return {{animation("undo", 0.8f,
                       {region("glow", "glow", {key(0).scale(1.f).fade(0).tint(190, 150, 255), key(0.2f).scale(5.f).fade(200).tint(190, 150, 255),
                                                key(0.8f).scale(7.f).fade(0).tint(190, 150, 255)}, true),
                        region("arrow", "undo", {key(0).scale(0.4f).turn(90).fade(0), key(0.25f).scale(1.1f).turn(-60).fade(255),
                                                 key(0.55f).scale(1.f).turn(-300).fade(255), key(0.8f).scale(1.3f).turn(-360).fade(0)})})}};
}

// The plus climbs 40 in all, the first 12 of them while it appears, and shrinks a little as it
// fades. The glow starts near full strength and ends at the same time, 0.6.
engine::AnimationFileDef healthFile() {
    return {{animation("health", 0.6f,
                       {region("glow", "glow", {key(0).scale(0.6f).fade(220).tint(120, 255, 140), key(0.6f).scale(1.6f).fade(0).tint(120, 255, 140)}, true),
                        region("plus", "plus", {key(0).at(0, 0).scale(0.5f).fade(0), key(0.15f).at(0, 12).scale(1.f).fade(255),
                                                key(0.6f).at(0, 40).scale(0.8f).fade(0)})})}};
}

// A warp's looping swirl around its block.
AnimationDef warpSwirl(const std::string& name, float turn, uint8_t r, uint8_t g, uint8_t b) {
    // The outer swirl turns by the given angle over the whole length, so a full 360 either way
    // brings it back to its starting look. The glow's first and last keys are equal for the same
    // reason.
    return animation(name, 1.2f,
                     {region("glow", "glow", {key(0).scale(0.9f).fade(120).tint(r, g, b), key(0.6f).scale(1.1f).fade(200).tint(r, g, b),
                                              key(1.2f).scale(0.9f).fade(120).tint(r, g, b)}, true),
                      region("swirl", "swirl", {key(0).scale(0.62f).turn(0).fade(220).tint(r, g, b), key(1.2f).scale(0.62f).turn(turn).fade(220).tint(r, g, b)}, true),
                      region("inner", "swirl", {key(0).scale(0.4f).turn(180).fade(160).tint(255, 255, 255), key(1.2f).scale(0.4f).turn(180 + turn * 1.5f).fade(160).tint(255, 255, 255)}, true)});
}

// The opposite signs make the two ends of a warp spin in opposite directions, and the tints set
// them further apart.
engine::AnimationFileDef warpFile() { return {{warpSwirl("warp_in", 360, 180, 110, 255), warpSwirl("warp_out", -360, 255, 160, 60)}}; }

// Bombs' looping hint: glows sliding out along the bomb's lines, or a pulse for the 3 x 3 bomb.
AnimationDef bombHint(const std::string& name, bool horizontal, bool vertical) {
    std::vector<AnimationPartDef> parts;
    // The bar is brightest at 0.3, when it has gone 40 percent of the way, then thins out and
    // fades until it reaches the end. With dx 40 it passes 16 at 0.3 and stops at 40.
    auto slide = [&](const std::string& id, float dx, float dy, float turn) {
        parts.push_back(region(id, "bar", {key(0).scale(0.4f, 0.8f).turn(turn).fade(0).tint(255, 190, 70),
                                           key(0.3f).at(dx * 0.4f, dy * 0.4f).scale(0.6f, 1.f).turn(turn).fade(230).tint(255, 190, 70),
                                           key(1.f).at(dx, dy).scale(0.3f, 0.6f).turn(turn).fade(0).tint(255, 190, 70)},
                            true));
    };
    if (horizontal) {
        slide("left", -40, 0, 0);
        slide("right", 40, 0, 0);
    }
    // The vertical bars use the same picture, turned by 90 degrees to lie along their path.
    if (vertical) {
        slide("up", 0, 40, 90);
        slide("down", 0, -40, 90);
    }
    // Without either direction there would be no parts at all, so this case gets a ring that grows
    // from 0.35 to 0.75 while it fades.
    if (!horizontal && !vertical)
        parts.push_back(region("pulse", "ring", {key(0).scale(0.35f).fade(220).tint(255, 170, 60), key(1.f).scale(0.75f).fade(0).tint(255, 170, 60)}, true));
    return animation(name, 1.f, parts);
}

// The flags choose the kind of hint: across, up and down, or neither for the ring pulse.
engine::AnimationFileDef boomBlockFile() {
    return {{bombHint("bombwidth_effect", true, false), bombHint("bombheight_effect", false, true), bombHint("bomb33_effect", false, false)}};
}

// A star that lands and stays: scale-in, a bounce, a ring and sparks.
AnimationDef landingStar(const std::string& name, float size) {
    // All star and ring scales are relative to a size of 112, where the star comes to rest at
    // scale 1. A size of 44 gives about 0.39, so that star starts near 1.18 and rests at 0.39.
    float s = size / 112.f;
    std::vector<AnimationPartDef> parts = {
        region("ring", "ring", {key(0.1f).scale(0.3f * s).fade(0).tint(255, 220, 90), key(0.15f).scale(0.5f * s).fade(230).tint(255, 220, 90),
                                key(0.55f).scale(1.6f * s).fade(0).tint(255, 220, 90)}, true),
        region("star", "star", {key(0).scale(3.f * s).turn(-40).fade(0), key(0.2f).scale(0.9f * s).turn(0).fade(255), key(0.32f).scale(1.15f * s),
                                key(0.45f).scale(1.f * s).fade(255)}),
    };
    // The sparks leave at 0.15, just before the star touches down at 0.2, and end at 0.6, exactly
    // the animation's length. The spin of 0.3 turns the whole burst by about 17 degrees.
    addSparks(parts, "spark", 6, 80.f * s, 0.15f, 0.45f, 255, 240, 150, 0.3f);
    return animation(name, 0.6f, parts);
}

// Both words end centred and fully opaque, so neither animation fades its result away. "clear"
// drops in oversized from y 80 and bounces between 0.95 and 1.05, with a glow that is still
// faintly visible at the end. "fail" rises into place, then shakes sideways by -10, 10 and -6 in
// steps of 0.1.
engine::AnimationFileDef resultTextFile() {
    return {{animation("clear", 1.f,
                       {region("glow", "glow", {key(0.1f).scale(2.f, 1.f).fade(0).tint(255, 220, 120), key(0.3f).scale(8.f, 2.5f).fade(200).tint(255, 220, 120),
                                                key(1.f).scale(9.f, 2.8f).fade(60).tint(255, 220, 120)}, true),
                        region("text", "clear_text", {key(0).at(0, 80).scale(2.2f).fade(0), key(0.25f).at(0, 0).scale(0.95f).fade(255),
                                                      key(0.4f).scale(1.05f), key(0.55f).scale(1.f).fade(255)})}),
             animation("fail", 1.f,
                       {region("text", "fail_text", {key(0).at(0, 30).fade(0), key(0.3f).at(0, 0).fade(255), key(0.4f).at(-10, 0),
                                                     key(0.5f).at(10, 0), key(0.6f).at(-6, 0), key(0.7f).at(0, 0).fade(255)})})}};
}

// The gift wobbles only during the first 0.4 and rests until 1.6, which leaves a pause between
// wobbles when the animation repeats. The spark waits for the wobble to end and shows from 0.4 to
// 0.9. The glow peaks halfway and returns to its first value.
engine::AnimationFileDef giftFile() {
    return {{animation("animation", 1.6f,
                       {region("glow", "glow", {key(0).scale(1.f).fade(90).tint(255, 230, 120), key(0.8f).scale(1.4f).fade(170).tint(255, 230, 120),
                                                key(1.6f).scale(1.f).fade(90).tint(255, 230, 120)}, true),
                        region("gift", "gift", {key(0).turn(0), key(0.1f).turn(-10).scale(1.08f), key(0.2f).turn(10), key(0.3f).turn(-6),
                                                key(0.4f).turn(0).scale(1.f), key(1.6f).turn(0)}),
                        region("spark", "spark", {key(0.4f).at(20, 22).scale(0).fade(0).tint(255, 240, 160), key(0.6f).at(20, 22).scale(0.8f).fade(255).tint(255, 240, 160),
                                                  key(0.9f).at(20, 22).scale(0).fade(0).tint(255, 240, 160)}, true)})}};
}

engine::AnimationFileDef rewardFile() {
    std::vector<AnimationPartDef> parts;
    const float spots[][2] = {{-170, 10}, {-40, 28}, {110, -22}, {190, 20}};
    for (int i = 0; i < 4; ++i) {
        // Each twinkle lasts 0.4 and the next starts 0.35 later, so neighbours overlap by 0.05.
        // The last one runs from 1.05 to 1.45, inside the length of 1.5.
        float start = 0.35f * i;
        parts.push_back(region("twinkle" + std::to_string(i), "spark",
                               {key(start).at(spots[i][0], spots[i][1]).scale(0).fade(0),
                                key(start + 0.2f).at(spots[i][0], spots[i][1]).scale(1.f).turn(45).fade(255),
                                key(start + 0.4f).at(spots[i][0], spots[i][1]).scale(0).turn(90).fade(0)},
                               true));
    }
    return {{animation("animation", 1.5f, parts)}};
}

// The bomb widens slightly while it flattens, then returns to its first shape. The fuse spark
// shifts by a few units around (36, 48) and swaps between two tints every 0.3, which makes it
// flicker while it turns.
engine::AnimationFileDef resultBoomFile() {
    return {{animation("result_boom", 1.2f,
                       {region("bomb", "bomb", {key(0).scale(1.f), key(0.6f).scale(1.07f, 0.96f), key(1.2f).scale(1.f)}),
                        region("fuse", "spark", {key(0).at(36, 48).scale(0.8f).turn(0).fade(255).tint(255, 220, 80),
                                                 key(0.3f).at(38, 50).scale(1.3f).turn(45).fade(200).tint(255, 160, 40),
                                                 key(0.6f).at(36, 48).scale(0.7f).turn(90).fade(255).tint(255, 220, 80),
                                                 key(0.9f).at(37, 51).scale(1.2f).turn(135).fade(200).tint(255, 160, 40),
                                                 key(1.2f).at(36, 48).scale(0.8f).turn(180).fade(255).tint(255, 220, 80)}, true)})}};
}

engine::AnimationFileDef resultBoomEffectFile() {
    // The row spans the full 720 and only its thickness changes, from 0.3 to 1.6 times 54, that is
    // from about 16 to 86.
    std::vector<AnimationPartDef> parts = {
        shape("row", AnimationShape::RECT, 720, 54, {key(0).scale(1.f, 0.3f).fade(255).tint(255, 170, 60), key(0.6f).scale(1.f, 1.6f).fade(0).tint(255, 170, 60)}, true),
    };
    for (int i = 0; i < 5; ++i) {
        // The blasts sit 140 apart, from -280 to 280, and go off from left to right 0.04 apart.
        // The last starts at 0.16 and ends at 0.58, just inside the length of 0.6, so more blasts
        // or a longer delay need a longer animation.
        float x = -280.f + i * 140.f, start = 0.04f * i;
        parts.push_back(region("blast" + std::to_string(i), "glow",
                               {key(start).at(x, 0).scale(0.5f).fade(255).tint(255, 200, 90), key(start + 0.42f).at(x, 0).scale(3.f).fade(0).tint(255, 120, 40)}, true));
    }
    return {{animation("resultboom_effect", 0.6f, parts)}};
}

// The tag bobs between 48 and 56 and ends where it began. The ring fades to nothing as it grows,
// so in a repeat it reads as a fresh pulse each time.
engine::AnimationFileDef newStageFile() {
    return {{animation("new_stage", 1.2f,
                       {region("ring", "ring", {key(0).scale(0.7f).fade(220).tint(255, 230, 110), key(1.2f).scale(1.05f).fade(0).tint(255, 230, 110)}, true),
                        region("tag", "new_tag", {key(0).at(0, 48), key(0.6f).at(0, 56), key(1.2f).at(0, 48)})})}};
}

engine::AnimationFileDef buyFile() {
    // The check settles at 0.35, holds until 0.6 and is gone at 0.8, which sets the length. The
    // ring has already vanished when the check starts to fade.
    std::vector<AnimationPartDef> parts = {
        region("ring", "ring", {key(0).scale(0.4f).fade(255).tint(140, 255, 150), key(0.6f).scale(2.2f).fade(0).tint(140, 255, 150)}, true),
        region("check", "check", {key(0).scale(0.2f).fade(0), key(0.2f).scale(1.2f).fade(255), key(0.35f).scale(1.f), key(0.6f).fade(255),
                                  key(0.8f).scale(1.1f).fade(0)}),
    };
    // Sparks run from 0.05 to 0.65, so they too are gone before the check.
    addSparks(parts, "spark", 8, 130.f, 0.05f, 0.6f, 255, 255, 180);
    return {{animation("buy", 0.8f, parts)}};
}

}  // namespace

// Every call builds all the definitions afresh and returns them by value, so callers should keep
// the result rather than ask again. Files with a single animation from a shared helper, such as
// "add" or "ingame_star", are put together right here.
std::vector<AnimationFileSpec> animationFiles() {
    return {
        {"count", countFile()},
        {"doublespeed", doubleSpeedFile()},
        {"boom", boomFile()},
        {"laser", laserFile()},
        {"danger", dangerFile()},
        {"ball_bonus", {{risingWord("ball_bonus", "bonus_text", 1.2f)}}},
        {"thunder", thunderFile()},
        {"add", {{risingWord("add", "plus_text", 0.9f)}}},
        {"undo", undoFile()},
        {"health", healthFile()},
        {"warp", warpFile()},
        {"boomblock_effect", boomBlockFile()},
        {"ingame_star", {{landingStar("ingame_star", 44.f)}}},
        {"result_star", {{landingStar("result_star", 112.f)}}},
        {"result_text", resultTextFile()},
        {"gift_icon", giftFile()},
        {"reward", rewardFile()},
        {"result_boom", resultBoomFile()},
        {"resultboom_effect", resultBoomEffectFile()},
        {"new_stage", newStageFile()},
        {"buy", buyFile()},
    };
}

// Each entry repeats a file name from animationFiles with the names of the animations in it, in
// the same order as there. Two files both call theirs "animation", so a name identifies an
// animation only together with its file.
const std::vector<PlayedAnimations>& playedAnimations() {
    static const std::vector<PlayedAnimations> played = {
        {"count", {"count"}},
        {"doublespeed", {"doublespeed"}},
        {"boom", {"boom_h", "boom_v", "boom_3x3"}},
        {"laser", {"laser_h", "laser_v"}},
        {"danger", {"normal", "multi"}},
        {"ball_bonus", {"ball_bonus"}},
        {"thunder", {"thunder"}},
        {"add", {"add"}},
        {"undo", {"undo"}},
        {"health", {"health"}},
        {"warp", {"warp_in", "warp_out"}},
        {"boomblock_effect", {"bombwidth_effect", "bombheight_effect", "bomb33_effect"}},
        {"ingame_star", {"ingame_star"}},
        {"result_star", {"result_star"}},
        {"result_text", {"clear", "fail"}},
        {"gift_icon", {"animation"}},
        {"reward", {"animation"}},
        {"result_boom", {"result_boom"}},
        {"resultboom_effect", {"resultboom_effect"}},
        {"new_stage", {"new_stage"}},
        {"buy", {"buy"}},
    };
    return played;
}

}  // namespace assetgen
