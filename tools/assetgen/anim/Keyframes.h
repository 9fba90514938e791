/*
 * A key starts from its time, and chained calls then change only the values they name, leaving the
 * others at the defaults of AnimationKeyframe. The finished keys are listed in a part, and the
 * parts in an animation.
 */
#pragma once
// Shorthand for writing keyframed animations: key(0.2).at(0, 40).scale(1.2).fade(0), and parts
// that show an atlas region or a solid shape.

#include <initializer_list>
#include <string>

#include "engine/formats/AnimationFormat.h"

namespace assetgen::anim {

// Must stay without fields of its own, because keys are stored as plain AnimationKeyframe values.
struct Key : engine::AnimationKeyframe {
    explicit Key(float t) { time = t; }
    // Returns the same key, as the other setters do, so calls can be chained; a later call for the
    // same value wins.
    Key& at(float px, float py) { x = px; y = py; return *this; }
    Key& scale(float s) { scaleX = scaleY = s; return *this; }
    // Sets the axes apart: scale(2, 1) doubles only the width, while scale(2) doubles both.
    Key& scale(float sx, float sy) { scaleX = sx; scaleY = sy; return *this; }
    Key& turn(float degrees) { rotation = degrees; return *this; }
    Key& fade(float alpha) { opacity = alpha; return *this; }
    Key& tint(uint8_t r, uint8_t g, uint8_t b) { red = r; green = g; blue = b; return *this; }
};
inline Key key(float t) { return Key(t); }

engine::AnimationPartDef region(const std::string& name, const std::string& regionName, std::initializer_list<Key> keys,
                                bool additive = false);
engine::AnimationPartDef shape(const std::string& name, engine::AnimationShape kind, float width, float height,
                               std::initializer_list<Key> keys, bool additive = false);
engine::AnimationDef animation(const std::string& name, float duration, std::vector<engine::AnimationPartDef> parts);

}  // namespace assetgen::anim
