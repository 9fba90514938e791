/*
 * Converts a sprite sheet description to property list text and back from an already parsed
 * dictionary. Both directions use a "frames" dictionary keyed by frame name and a "metadata"
 * dictionary with the texture file and its size. A fault in the sheet itself fails the whole read,
 * while a frame with a bad rectangle is only left out.
 */
#include "engine/formats/SpriteSheetFormat.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/files/PlistWriter.h"

namespace engine {
namespace {

constexpr const char* kTag = "SpriteSheet";

// Reads one integer field of a frame dictionary; false when absent.
bool readField(const ValueMap& frame, const char* key, int& out) {
    auto it = frame.find(key);
    if (it == frame.end() || it->second.isNull()) return false;
    out = it->second.asInt();
    return true;
}

bool readFrame(const std::string& name, const Value& value, SheetFrameDef& out) {
    const ValueMap& fields = value.asValueMap();
    out.name = name;
    bool complete = readField(fields, "x", out.x) && readField(fields, "y", out.y) &&
                    readField(fields, "width", out.width) && readField(fields, "height", out.height);
    // A zero width or height passes, a negative number does not: x = -1 drops the frame.
    return complete && out.x >= 0 && out.y >= 0 && out.width >= 0 && out.height >= 0;
}

}  // namespace

std::string writeSpriteSheetPlist(const SpriteSheetDef& sheet) {
    ValueMap frames;
    // Frames are keyed by name, so of two with the same name the later one is kept.
    for (const SheetFrameDef& frame : sheet.frames)
        frames[frame.name] = ValueMap{{"x", frame.x}, {"y", frame.y}, {"width", frame.width}, {"height", frame.height}};
    // A 256 by 128 texture gives "{256,128}", the form the sscanf in readSpriteSheetPlist expects.
    std::string size = "{" + std::to_string(sheet.textureWidth) + "," + std::to_string(sheet.textureHeight) + "}";
    ValueMap metadata{{"textureFileName", sheet.textureFile}, {"size", size}};
    return writePlist(ValueMap{{"frames", std::move(frames)}, {"metadata", std::move(metadata)}});
}

bool readSpriteSheetPlist(const ValueMap& plist, SpriteSheetDef& out) {
    auto framesIt = plist.find("frames");
    auto metadataIt = plist.find("metadata");
    // The type checks come before asValueMap is called on either entry. A failure here leaves
    // `out` as the caller passed it.
    if (framesIt == plist.end() || framesIt->second.getType() != Value::Type::MAP || metadataIt == plist.end() ||
        metadataIt->second.getType() != Value::Type::MAP) {
        Log::write(kTag, "not a sprite sheet: \"frames\" or \"metadata\" dictionary missing");
        return false;
    }
    const ValueMap& metadata = metadataIt->second.asValueMap();
    auto textureIt = metadata.find("textureFileName");
    // Frames are appended further down, so without this reset those of an earlier read would
    // remain. Failing after this point leaves `out` cleared.
    out = SpriteSheetDef{};
    if (textureIt == metadata.end() || textureIt->second.asString().empty()) {
        Log::write(kTag, "not a sprite sheet: no textureFileName");
        return false;
    }
    out.textureFile = textureIt->second.asString();
    auto sizeIt = metadata.find("size");
    // The size is optional: when it is absent or does not match the pattern, the width and height
    // keep their initial values.
    if (sizeIt != metadata.end())
        std::sscanf(sizeIt->second.asString().c_str(), "{%d,%d}", &out.textureWidth, &out.textureHeight);

    for (const auto& [name, value] : framesIt->second.asValueMap()) {
        SheetFrameDef frame;
        if (readFrame(name, value, frame))
            out.frames.push_back(frame);
        else
            Log::write(kTag, "skipping frame with a bad rectangle: " + name);
    }
    // The plist dictionary has no order; sorting keeps the result deterministic.
    std::sort(out.frames.begin(), out.frames.end(), [](const auto& l, const auto& r) { return l.name < r.name; });
    // Skipped frames do not fail the read, so the result can be true with no frames at all.
    return true;
}

// The first page keeps the bare name: for "ui", pages 0 and 1 give "ui" and page 2 gives "ui_2".
std::string sheetPageName(const std::string& sheetName, int page) {
    return page <= 1 ? sheetName : sheetName + "_" + std::to_string(page);
}

}  // namespace engine
