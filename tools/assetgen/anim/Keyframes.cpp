/*
 * Fills in the plain animation structures from the short notation: keys go into parts, and parts
 * into an animation. Keys and parts keep the order given, as nothing here sorts or checks them.
 */
#include "tools/assetgen/anim/Keyframes.h"

namespace assetgen::anim {
namespace {

std::vector<engine::AnimationKeyframe> keyList(std::initializer_list<Key> keys) {
    std::vector<engine::AnimationKeyframe> list;
    // Copies only the AnimationKeyframe part of the Key, which loses nothing because Key adds no
    // fields.
    for (const Key& k : keys) list.push_back(k);
    return list;
}

}  // namespace

engine::AnimationPartDef region(const std::string& name, const std::string& regionName, std::initializer_list<Key> keys,
                                bool additive) {
    engine::AnimationPartDef part;
    part.name = name;
    part.region = regionName;
    part.additive = additive;
    part.keys = keyList(keys);
    return part;
}

// Sets no region, so regionNames passes the part over; region() in turn sets no shape or size.
engine::AnimationPartDef shape(const std::string& name, engine::AnimationShape kind, float width, float height,
                               std::initializer_list<Key> keys, bool additive) {
    engine::AnimationPartDef part;
    part.name = name;
    part.shape = kind;
    part.width = width;
    part.height = height;
    part.additive = additive;
    part.keys = keyList(keys);
    return part;
}

engine::AnimationDef animation(const std::string& name, float duration, std::vector<engine::AnimationPartDef> parts) {
    engine::AnimationDef def;
    def.name = name;
    def.duration = duration;
    def.parts = std::move(parts);
    return def;
}

}  // namespace assetgen::anim
