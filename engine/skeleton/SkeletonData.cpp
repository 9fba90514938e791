/*
 * Loads an animation file with its atlas into one shared, read-only object and keeps it in a
 * process-wide map. A load looks in the map first; on a miss it parses the animation file, then
 * the atlas, logs the regions the atlas lacks, and stores the result last. A failed animation file
 * therefore leaves nothing in the map, while a failed atlas still yields an object that is stored.
 */
#include "engine/skeleton/SkeletonData.h"

#include <map>
#include <set>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/SingletonResets.h"
#include "engine/render/AssetBytes.h"

namespace engine {
namespace {

constexpr const char* kTag = "SkeletonData";

std::map<std::string, std::shared_ptr<const SkeletonData>>& cache() {
    static std::map<std::string, std::shared_ptr<const SkeletonData>> data;
    return data;
}

bool readText(const std::string& path, std::string& out) {
    std::vector<uint8_t> bytes;
    if (!readAssetBytes(path, bytes)) return false;
    out.assign(bytes.begin(), bytes.end());
    return true;
}

// Keeps the trailing slash so a file name can be appended directly: "spine/x.atlas" gives
// "spine/", and a bare "x.atlas" gives an empty string.
std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

void loadAtlas(const std::string& atlasPath, SkeletonData& data) {
    std::string text;
    if (!readText(atlasPath, text)) {
        Log::warning(kTag, "atlas file not found: %s", atlasPath.c_str());
        return;
    }
    if (parseAtlas(text, data.atlas))
        data.pagePath = folderOf(atlasPath) + data.atlas.pageFile;
    else
        Log::warning(kTag, "unreadable atlas: %s", atlasPath.c_str());
}

// Parts naming a region the atlas lacks draw nothing; say so once, when the files load.
void reportMissingRegions(const std::string& jsonPath, const SkeletonData& data) {
    std::set<std::string> reported;
    for (const AnimationDef& animation : data.animations.animations) {
        for (const AnimationPartDef& part : animation.parts) {
            // The insert is tested last, so only missing names enter the set; it fails for a name
            // already there, which silences repeats.
            if (part.region.empty() || data.atlas.find(part.region) || !reported.insert(part.region).second) continue;
            Log::debug(kTag, "%s: region \"%s\" is not in the atlas", jsonPath.c_str(), part.region.c_str());
        }
    }
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::load(const std::string& jsonPath, const std::string& atlasPath) {
    // Both paths form the key, so one animation file used with two atlases is parsed and held
    // twice.
    std::string key = jsonPath + "|" + atlasPath;
    auto cached = cache().find(key);
    if (cached != cache().end()) return cached->second;

    std::string json;
    if (!readText(jsonPath, json)) {
        Log::warning(kTag, "animation file not found: %s", jsonPath.c_str());
        return nullptr;
    }
    auto data = std::make_shared<SkeletonData>();
    if (!parseAnimationJson(json, data->animations)) {
        Log::warning(kTag, "unreadable animation file: %s", jsonPath.c_str());
        return nullptr;
    }
    loadAtlas(atlasPath, *data);
    reportMissingRegions(jsonPath, *data);
    cache()[key] = data;
    singleton_resets::Register(&purgeCache, singleton_resets::Kind::Service);
    return data;
}

void SkeletonData::purgeCache() {
    singleton_resets::Forget(&purgeCache);
    // This drops only the map's references: a node that holds the data keeps it alive, and the
    // next load of the same pair parses a new copy.
    cache().clear();
}

}  // namespace engine
