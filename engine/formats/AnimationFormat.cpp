/*
 * Turns animation and atlas definitions into text and back: animations as JSON through rapidjson,
 * atlases as space-separated lines. The write functions go down from file to animation, part and
 * keyframe, passing one JSON writer along; the read functions mirror that walk, each filling one
 * level. Damage stays at the level where it is found: a bad number falls back to a default, a bad
 * part or animation is logged and dropped, and a parse returns false only when the outer structure
 * is broken. No state outlives a call.
 */
#include "engine/formats/AnimationFormat.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <sstream>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr const char* kTag = "AnimationFile";

using Writer = rapidjson::PrettyWriter<rapidjson::StringBuffer>;
using JsonValue = rapidjson::Value;

// NONE gives an empty name, which readShape refuses, so a part with neither region nor shape is
// dropped when the file is read back.
const char* shapeName(AnimationShape shape) {
    switch (shape) {
        case AnimationShape::RECT: return "rect";
        case AnimationShape::ELLIPSE: return "ellipse";
        case AnimationShape::NONE: break;
    }
    return "";
}

// The shortest text that reads back as the same float ("0.1", not "0.10000000149011612").
void writeNumber(Writer& w, const char* key, float value) {
    char text[32];
    auto end = std::to_chars(text, text + sizeof(text), value).ptr;
    w.Key(key);
    // RawValue puts the text in the output as it stands; going through Double would widen the
    // float first and print the extra digits.
    w.RawValue(text, static_cast<size_t>(end - text), rapidjson::kNumberType);
}

// Keys write every field so a file reads back exactly, whatever the defaults.
void writeKeyframe(Writer& w, const AnimationKeyframe& k) {
    w.StartObject();
    writeNumber(w, "time", k.time);
    writeNumber(w, "x", k.x);
    writeNumber(w, "y", k.y);
    writeNumber(w, "scaleX", k.scaleX);
    writeNumber(w, "scaleY", k.scaleY);
    writeNumber(w, "rotation", k.rotation);
    writeNumber(w, "opacity", k.opacity);
    w.Key("color");
    w.StartArray();
    w.Uint(k.red);
    w.Uint(k.green);
    w.Uint(k.blue);
    w.EndArray();
    w.EndObject();
}

// A region takes precedence over a shape: when one is set, shape, width and height are left out,
// in step with readPart, which looks at them only when the region is empty.
void writePart(Writer& w, const AnimationPartDef& part) {
    w.StartObject();
    w.Key("name");
    w.String(part.name.c_str());
    if (!part.region.empty()) {
        w.Key("region");
        w.String(part.region.c_str());
    } else {
        w.Key("shape");
        w.String(shapeName(part.shape));
        writeNumber(w, "width", part.width);
        writeNumber(w, "height", part.height);
    }
    if (part.additive) {
        w.Key("additive");
        w.Bool(true);
    }
    w.Key("keys");
    w.StartArray();
    for (const AnimationKeyframe& key : part.keys) writeKeyframe(w, key);
    w.EndArray();
    w.EndObject();
}

// Numbers beyond a float's range are held at its limits rather than converted out of range.
float readFloat(const JsonValue& object, const char* key, float fallback) {
    auto it = object.FindMember(key);
    if (it == object.MemberEnd() || !it->value.IsNumber()) return fallback;
    // Held as a double so that the clamp comes before the narrowing cast: 1e300 becomes about
    // 3.4e38.
    constexpr double kLimit = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(it->value.GetDouble(), -kLimit, kLimit));
}

std::string readString(const JsonValue& object, const char* key) {
    auto it = object.FindMember(key);
    return it != object.MemberEnd() && it->value.IsString() ? it->value.GetString() : std::string();
}

// Any number, whole or not, within 0 to 255.
uint8_t clampChannel(const JsonValue& value) {
    // The cast drops the fraction after clamping: 300 becomes 255, -4 becomes 0 and 127.9 becomes
    // 127. Anything but a number counts as a full 255.
    return value.IsNumber() ? static_cast<uint8_t>(std::clamp(value.GetDouble(), 0.0, 255.0)) : 255;
}

AnimationKeyframe readKeyframe(const JsonValue& object) {
    AnimationKeyframe k;
    // A negative time is moved to 0, the animation's start, before readPart sorts the keys by it.
    k.time = std::max(0.f, readFloat(object, "time", 0.f));
    k.x = readFloat(object, "x", 0.f);
    k.y = readFloat(object, "y", 0.f);
    k.scaleX = readFloat(object, "scaleX", 1.f);
    k.scaleY = readFloat(object, "scaleY", 1.f);
    k.rotation = readFloat(object, "rotation", 0.f);
    k.opacity = std::clamp(readFloat(object, "opacity", 255.f), 0.f, 255.f);
    auto color = object.FindMember("color");
    // A colour that is not a list of exactly three entries is ignored whole, which leaves the
    // white of the struct's defaults.
    if (color != object.MemberEnd() && color->value.IsArray() && color->value.Size() == 3) {
        k.red = clampChannel(color->value[0]);
        k.green = clampChannel(color->value[1]);
        k.blue = clampChannel(color->value[2]);
    }
    return k;
}

bool readShape(const std::string& name, AnimationShape& out) {
    if (name == "rect") out = AnimationShape::RECT;
    else if (name == "ellipse") out = AnimationShape::ELLIPSE;
    else return false;
    return true;
}

// False when the part is neither a picture nor a known shape, or has no keyframes.
bool readPart(const JsonValue& object, AnimationPartDef& part) {
    if (!object.IsObject()) return false;
    // Read before the checks on the other fields so that readAnimation can name the part in its
    // log line even when this returns false.
    part.name = readString(object, "name");
    part.region = readString(object, "region");
    if (part.region.empty()) {
        if (!readShape(readString(object, "shape"), part.shape)) return false;
        part.width = readFloat(object, "width", 0.f);
        part.height = readFloat(object, "height", 0.f);
    }
    auto additive = object.FindMember("additive");
    part.additive = additive != object.MemberEnd() && additive->value.IsBool() && additive->value.GetBool();
    auto keys = object.FindMember("keys");
    if (keys == object.MemberEnd() || !keys->value.IsArray() || keys->value.Empty()) return false;
    for (const JsonValue& key : keys->value.GetArray()) {
        if (key.IsObject()) part.keys.push_back(readKeyframe(key));
    }
    // Keys with equal times keep their file order: times 0.5, 0, 0.5 become 0, then the first 0.5,
    // then the second.
    std::stable_sort(part.keys.begin(), part.keys.end(), [](const auto& l, const auto& r) { return l.time < r.time; });
    // The list can still be empty here: [1, 2] passes the check above, but neither entry is an
    // object.
    return !part.keys.empty();
}

// False when the animation has no name or a negative duration; bad parts are skipped.
bool readAnimation(const JsonValue& object, AnimationDef& animation) {
    if (!object.IsObject()) return false;
    animation.name = readString(object, "name");
    // The fallback of -1 makes a missing or non-numeric duration fail the test below, while a
    // duration of 0 passes.
    animation.duration = readFloat(object, "duration", -1.f);
    if (animation.name.empty() || animation.duration < 0.f) return false;
    auto parts = object.FindMember("parts");
    if (parts == object.MemberEnd() || !parts->value.IsArray()) return true;
    for (const JsonValue& partObject : parts->value.GetArray()) {
        AnimationPartDef part;
        if (readPart(partObject, part))
            animation.parts.push_back(std::move(part));
        else
            Log::write(kTag, "skipping a bad part \"" + part.name + "\" of animation " + animation.name);
    }
    return true;
}

// Expects the tag to have been read from the stream already. The first missing or non-numeric
// field fails the whole chain: "spark 64 0 16" is refused for lack of a height. Zero sizes pass,
// and further words on the line are ignored.
bool parseRegionLine(std::istringstream& fields, AtlasRegionDef& region) {
    return static_cast<bool>(fields >> region.name >> region.x >> region.y >> region.width >> region.height) &&
           region.x >= 0 && region.y >= 0 && region.width >= 0 && region.height >= 0;
}

}  // namespace

// A linear search, so the first of several animations with one name wins. The pointer leads into
// the vector and may go stale when animations are added or removed.
const AnimationDef* AnimationFileDef::find(const std::string& name) const {
    for (const AnimationDef& animation : animations) {
        if (animation.name == name) return &animation;
    }
    return nullptr;
}

const AtlasRegionDef* AtlasDef::find(const std::string& name) const {
    for (const AtlasRegionDef& region : regions) {
        if (region.name == name) return &region;
    }
    return nullptr;
}

std::string writeAnimationJson(const AnimationFileDef& file) {
    rapidjson::StringBuffer buffer;
    Writer w(buffer);
    w.SetIndent(' ', 1);
    w.StartObject();
    w.Key("animations");
    w.StartArray();
    for (const AnimationDef& animation : file.animations) {
        w.StartObject();
        w.Key("name");
        w.String(animation.name.c_str());
        writeNumber(w, "duration", animation.duration);
        w.Key("parts");
        w.StartArray();
        for (const AnimationPartDef& part : animation.parts) writePart(w, part);
        w.EndArray();
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

bool parseAnimationJson(const std::string& json, AnimationFileDef& out) {
    // Cleared first, so a refused file leaves an empty definition and not the caller's old data.
    out = AnimationFileDef{};
    rapidjson::Document document;
    // The iterative parser does not recurse, so deeply nested input cannot exhaust the call stack.
    document.Parse<rapidjson::kParseIterativeFlag>(json.c_str(), json.size());
    if (document.HasParseError()) {
        Log::warning(kTag, "malformed animation JSON at offset %zu: %s", document.GetErrorOffset(),
                   rapidjson::GetParseError_En(document.GetParseError()));
        return false;
    }
    if (!document.IsObject()) {
        Log::write(kTag, "not an animation file: no \"animations\" list");
        return false;
    }
    auto animations = document.FindMember("animations");
    if (animations == document.MemberEnd() || !animations->value.IsArray()) {
        Log::write(kTag, "not an animation file: no \"animations\" list");
        return false;
    }
    for (const JsonValue& object : animations->value.GetArray()) {
        AnimationDef animation;
        if (readAnimation(object, animation))
            out.animations.push_back(std::move(animation));
        else
            Log::write(kTag, "skipping an animation without a name or duration");
    }
    return true;
}

std::string writeAtlas(const AtlasDef& atlas) {
    std::ostringstream out;
    out << "page " << atlas.pageFile << " " << atlas.pageWidth << " " << atlas.pageHeight << "\n";
    for (const AtlasRegionDef& r : atlas.regions)
        out << "region " << r.name << " " << r.x << " " << r.y << " " << r.width << " " << r.height << "\n";
    return out.str();
}

bool parseAtlas(const std::string& text, AtlasDef& out) {
    out = AtlasDef{};
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string tag;
        if (!(fields >> tag) || tag[0] == '#') continue;
        if (tag == "page") {
            // The sizes may be missing: "page boom.png" is accepted with 0 by 0.
            fields >> out.pageFile >> out.pageWidth >> out.pageHeight;
        } else if (tag == "region") {
            AtlasRegionDef region;
            if (parseRegionLine(fields, region))
                out.regions.push_back(region);
            else
                Log::write(kTag, "skipping a bad atlas line: " + line);
        }
    }
    // Checked after the loop because the page line may come after the regions; on failure out
    // keeps the regions read so far.
    if (out.pageFile.empty()) {
        Log::write(kTag, "not an atlas: no page line");
        return false;
    }
    return true;
}

}  // namespace engine
