#pragma once
// Our skeletal animation files, shared by the engine's SkeletonAnimation and the asset generator.
//
// An animation file "spine/x.json" holds named animations. Each animation has a duration in
// seconds and a list of parts drawn in list order (later parts on top). A part is either a
// picture (a region of the companion atlas) or a solid shape, animated by keyframes:
//
//   { "animations": [
//       { "name": "boom_h", "duration": 0.6,
//         "parts": [
//           { "name": "flash", "region": "flash_core", "additive": true,
//             "keys": [ { "time": 0,   "x": 0, "y": 0, "scaleX": 0.2, "scaleY": 0.2, "opacity": 255 },
//                       { "time": 0.6, "scaleX": 3, "scaleY": 1, "rotation": 90, "opacity": 0,
//                         "color": [255, 200, 80] } ] },
//           { "name": "bar", "shape": "rect", "width": 720, "height": 20, "keys": [ ... ] } ] } ] }
//
// Part fields: "region" (atlas region name) or "shape" ("rect" or "ellipse", of "width" x
// "height" design units); "additive" blending (default false). Keyframe fields, each optional
// with the default shown: "time" 0 (seconds from the animation's start), "x" 0 and "y" 0 (design
// units from the node's origin, y up), "scaleX" 1, "scaleY" 1, "rotation" 0 (degrees,
// clockwise), "opacity" 255 (0..255), "color" [255, 255, 255] (tint of the picture, or the
// shape's fill). Between keyframes every value is interpolated linearly; before the first and
// after the last key a part holds that key's values. A part is centred on its position.
//
// The atlas "spine/x.atlas" is a small text file: one page line naming the picture (relative to
// the atlas's folder) with its pixel size, then one line per region, rectangle in page pixels
// from the page's top-left. Region names contain no spaces; lines starting with '#' are comments.
//
//   page boom.png 256 128
//   region flash_core 0 0 64 64
//   region spark 64 0 16 16

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct AnimationKeyframe {
    float time = 0.f;
    float x = 0.f;
    float y = 0.f;
    float scaleX = 1.f;
    float scaleY = 1.f;
    float rotation = 0.f;
    float opacity = 255.f;
    uint8_t red = 255, green = 255, blue = 255;
};

enum class AnimationShape { NONE, RECT, ELLIPSE };

struct AnimationPartDef {
    std::string name;
    std::string region;                         // atlas region, empty for a shape
    AnimationShape shape = AnimationShape::NONE;  // used when region is empty
    float width = 0.f;                          // shape size in design units
    float height = 0.f;
    bool additive = false;
    std::vector<AnimationKeyframe> keys;        // sorted by time
};

struct AnimationDef {
    std::string name;
    float duration = 0.f;
    std::vector<AnimationPartDef> parts;
};

struct AnimationFileDef {
    std::vector<AnimationDef> animations;

    // The animation of that name, or null.
    const AnimationDef* find(const std::string& name) const;
};

struct AtlasRegionDef {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct AtlasDef {
    std::string pageFile;
    int pageWidth = 0;
    int pageHeight = 0;
    std::vector<AtlasRegionDef> regions;

    // The region of that name, or null.
    const AtlasRegionDef* find(const std::string& name) const;
};

std::string writeAnimationJson(const AnimationFileDef& file);
// False (with a log line naming the fault) on malformed JSON or a file without an "animations"
// list; animations or parts with bad fields are skipped with a log line. Keys are sorted by time.
bool parseAnimationJson(const std::string& json, AnimationFileDef& out);

std::string writeAtlas(const AtlasDef& atlas);
// False (with a log line) when the page line is missing; bad region lines are skipped with a log line.
bool parseAtlas(const std::string& text, AtlasDef& out);

}  // namespace engine
