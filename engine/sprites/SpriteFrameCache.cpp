/*
 * Keeps sprite frames by name and remembers which sheet page added which frames. Loading a sheet
 * reads its plist, fetches the texture from the plist's folder, registers the frames that fit, and
 * goes on to the numbered follow-up pages. Removal walks the same pages through that record and
 * takes out only frames the sheet still owns. Names share one map across all sheets, so the latest
 * frame added under a name wins.
 */
#include "engine/sprites/SpriteFrameCache.h"

#include <memory>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/SingletonHolder.h"
#include "engine/files/FileUtils.h"
#include "engine/files/PlistReader.h"
#include "engine/formats/SpriteSheetFormat.h"
#include "engine/render/AssetBytes.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

constexpr const char* kTag = "SpriteFrameCache";

using Holder = SingletonHolder<SpriteFrameCache>;

std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Counted in 64 bits: a damaged sheet's offset plus size must not wrap into range.
bool fitsInTexture(const SheetFrameDef& frame, const Texture& texture) {
    return int64_t{frame.x} + frame.width <= texture.getPixelsWide() &&
           int64_t{frame.y} + frame.height <= texture.getPixelsHigh();
}

// The plist of a sheet's page: "pList/words_de.plist" -> "pList/words_de_2.plist" for page 2.
std::string pagePlistPath(const std::string& plistPath, int page) {
    const std::string_view extension = ".plist";
    const bool hasExtension = plistPath.ends_with(extension);
    const std::string stem = hasExtension ? plistPath.substr(0, plistPath.size() - extension.size()) : plistPath;
    // The page suffix goes between stem and extension; a path without the extension gets the
    // suffix alone.
    return sheetPageName(stem, page) + (hasExtension ? std::string(extension) : std::string());
}

bool readPlistFile(const std::string& path, ValueMap& out) {
    std::vector<uint8_t> bytes;
    if (!readAssetBytes(path, bytes)) return false;
    return parsePlistDictionary(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), out, path);
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    return Holder::get([] { return new SpriteFrameCache(); });
}

void SpriteFrameCache::reset() { Holder::reset(); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistPath) {
    if (isSpriteFramesWithFileLoaded(plistPath)) return true;
    bool loaded = addSheetPage(plistPath);
    // Pages are probed in order until a file is absent, so with pages 2 and 4 on disk, page 4 is
    // not reached. A page that fails to load ends the loop and makes the result false, while
    // frames from earlier pages stay registered.
    for (int page = 2; loaded; ++page) {
        const std::string pagePath = pagePlistPath(plistPath, page);
        if (!FileUtils::getInstance()->isFileExist(pagePath)) break;
        loaded = addSheetPage(pagePath);
    }
    return loaded;
}

bool SpriteFrameCache::addSheetPage(const std::string& plistPath) {
    ValueMap plist;
    SpriteSheetDef sheet;
    if (!readPlistFile(plistPath, plist) || !readSpriteSheetPlist(plist, sheet)) {
        Log::warning(kTag, "cannot read sprite sheet %s", plistPath.c_str());
        return false;
    }
    RefPtr<Texture> texture = TextureCache::getInstance()->getTexture(folderOf(plistPath) + sheet.textureFile);
    if (!texture) {
        Log::debug(kTag, "sprite sheet %s has no texture", plistPath.c_str());
        return false;
    }
    // The record is made only once plist and texture are both available, so a failed page leaves
    // none. It exists even if no frame fits, which keeps the page visible to the walk in
    // removeSpriteFramesFromFile.
    std::vector<NamedFrame>& added = loadedSheets_[plistPath];
    for (const SheetFrameDef& def : sheet.frames) {
        if (!fitsInTexture(def, *texture)) {
            Log::debug(kTag, "frame %s lies outside the texture of %s", def.name.c_str(), plistPath.c_str());
            continue;
        }
        Rect rect(float(def.x), float(def.y), float(def.width), float(def.height));
        RefPtr<SpriteFrame> frame = SpriteFrame::create(texture, rect);
        frames_[def.name] = frame;
        // The frame itself is recorded beside its name, so removal can tell it from a later frame
        // of the same name.
        added.push_back({def.name, frame});
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    // The pointer is borrowed from the map; a caller that needs the frame after its removal must
    // hold a reference of its own.
    if (it != frames_.end()) return it->second.get();
    Log::warning(kTag, "unknown sprite frame: %s", name.c_str());
    return nullptr;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plistPath) {
    removeSheetPage(plistPath);
    // This asks the record of loaded pages rather than the disk, so it works even if the files
    // have changed since loading.
    for (int page = 2; loadedSheets_.count(pagePlistPath(plistPath, page)) != 0; ++page)
        removeSheetPage(pagePlistPath(plistPath, page));
}

void SpriteFrameCache::removeSheetPage(const std::string& plistPath) {
    auto it = loadedSheets_.find(plistPath);
    if (it == loadedSheets_.end()) return;
    for (const NamedFrame& added : it->second) {
        auto current = frames_.find(added.name);
        // If sheets A and B both define "x" and B was loaded later, removing A leaves B's frame in
        // place. Removing B instead erases "x" altogether; A's earlier frame does not come back.
        if (current != frames_.end() && current->second == added.frame) frames_.erase(current);
    }
    // Erased last, because the loop above reads the list stored in this entry.
    loadedSheets_.erase(it);
}

}  // namespace engine
