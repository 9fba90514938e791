// The pictures of the promotion: downloads written to the cache folder, and the readiness check
// that loads every picture once, deletes a cached file that does not load (so the next
// configuration fetches it again) and marks the games installed on this device.

#include <fstream>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/FileWriterThread.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "promotion/MoreManager.h"
#include "promotion/PictureCache.h"
#include "promotion/PictureCacheUpkeep.h"

namespace {

constexpr const char* kTag = "MoreManager";

// Writes the body, byte for byte, to the cached file of the request's URL when the cache takes
// it. On failure (logged) nothing is written and the readiness check fails on that picture.
std::string StorePicture(const engine::HttpResponse& response) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = picture_cache::PathFor(response.url);
    if (files->createDirectory(picture_cache::Folder()) && picture_cache::MayStore(response.body, path))
        files->writeDataToFile(response.body, path);
    return path;
}

// Loads the file afresh (a cached texture may belong to an older download of it).
bool PictureLoads(const std::string& path) {
    engine::TextureCache::getInstance()->removeTexture(path);
    return engine::Sprite::create(path)->getTexture() != nullptr;
}

void DeleteCachedPicture(const std::string& path) {
    engine::Log::debug(kTag, "picture does not load, deleted: %s", path.c_str());
    engine::TextureCache::getInstance()->removeTexture(path);
    if (picture_cache::IsCachedPath(path)) engine::FileUtils::getInstance()->removeFile(path);
}

}  // namespace

void MoreManager::OnEtcPicture(const engine::HttpResponse& response) {
    const std::string path = StorePicture(response);
    for (_etcInfo& picture : etcInfos) {
        if (picture.location != response.url) continue;
        picture.state = 1;
        picture.location = path;
        ++etcCount;
    }
    if (AllPicturesCounted()) package_install_check();
}

void MoreManager::OnIconPicture(const engine::HttpResponse& response) {
    const std::string path = StorePicture(response);
    for (_IconInfo& icon : icons) {
        if (icon.image != response.url) continue;
        icon.state = 1;
        icon.image = path;
        ++iconCount;
    }
    if (AllPicturesCounted()) package_install_check();
}

bool MoreManager::AllPicturesCounted() const {
    return etcCount == MORE_ETC_COUNT && iconCount == static_cast<int>(icons.size()) && iconCount >= kMoreIconCount;
}

void MoreManager::package_install_check() {
    if (!AllPicturesCounted()) return;
    if (!CheckEtcPicturesLoad()) return;
    if (CheckIconPicturesLoad() != static_cast<int>(icons.size())) return;
    for (const std::string& package : installedPackages)
        for (_IconInfo& icon : icons)
            if (iequals(icon.package, package)) icon.state = 1;
    ready = true;
    engine::Log::debug(kTag, "ready: %zu games", icons.size());
}

bool MoreManager::CheckEtcPicturesLoad() {
    for (_etcInfo& picture : etcInfos) {
        if (picture.location.empty()) return false;
        if (!PictureLoads(picture.location)) {
            DeleteCachedPicture(picture.location);
            picture = {};
            return false;
        }
    }
    return true;
}

int MoreManager::CheckIconPicturesLoad() {
    int onDisk = 0;
    for (_IconInfo& icon : icons) {
        if (icon.state == 1) ++onDisk;
        icon.state = 0;
        if (icon.image.empty()) return onDisk;
        if (!PictureLoads(icon.image)) {
            DeleteCachedPicture(icon.image);
            icon.image.clear();
            return onDisk;
        }
    }
    return onDisk;
}

bool MoreManager::is_exist_file(const std::string& path) {
    engine::FileWriterThread::waitFor(path);
    return std::ifstream(path, std::ios::binary).good();
}
