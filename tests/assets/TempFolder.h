#pragma once
// A fresh folder under the system's temporary directory, removed with everything in it when the
// object goes away; engine caches that may point into it are cleared too.

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/files/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/text/BitmapFont.h"

class TempFolder {
public:
    TempFolder() {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("asset_tests_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        resetEngineCaches();
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string path() const { return path_.string(); }
    std::string file(const std::string& relative) const { return (path_ / relative).string(); }

    // Makes the engine find assets in this folder.
    void useAsAssetFolder() const {
        resetEngineCaches();
        engine::FileUtils::getInstance()->setSearchPaths({path()});
    }

    static void resetEngineCaches() {
        engine::SpriteFrameCache::reset();
        engine::TextureCache::reset();
        engine::SkeletonData::purgeCache();
        engine::BitmapFont::purgeCache();
        engine::FileUtils::reset();
    }

private:
    std::filesystem::path path_;
};
