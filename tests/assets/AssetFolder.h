#pragma once
// A temporary folder the asset tests generate into and load back from through the engine; the
// engine caches that may point into it are cleared before it is used and when it goes.

#include "engine/files/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/text/BitmapFont.h"
#include "tests/support/TempFolder.h"

class AssetFolder : public test_support::TempFolder {
public:
    AssetFolder() : TempFolder("asset-tests") {}
    ~AssetFolder() { resetEngineCaches(); }
    AssetFolder(const AssetFolder&) = delete;
    AssetFolder& operator=(const AssetFolder&) = delete;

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
};
