// The skeletal animations: every file loads through the engine, has every animation the game
// plays, and every part's picture is in its atlas; one-shot effects last as long as they should.
#include <gtest/gtest.h>

#include "AssetFolder.h"
#include "common/LocalisedFrameName.h"
#include "core/MainManager.h"
#include "engine/skeleton/SkeletonData.h"
#include "tools/assetgen/FrameNames.h"
#include "tools/assetgen/anim/AnimationCatalog.h"
#include "tools/assetgen/anim/AnimationRegions.h"
#include "tools/assetgen/anim/AnimationWriter.h"

namespace {

// One region whose name counts as having words is enough; an atlas without regions shows none.
bool ShowsWords(const engine::SkeletonData& data) {
    for (const engine::AtlasRegionDef& region : data.atlas.regions)
        if (assetgen::animationRegionHasWords(region.name)) return true;
    return false;
}

TEST(AnimationAssets, EveryPlayedAnimationLoadsWithItsPictures) {
    AssetFolder folder;
    ASSERT_TRUE(assetgen::writeAnimations(folder.path()));
    // Comes before the first load, since the relative "spine/" paths are looked up in this folder.
    // It also clears the engine caches, so data loaded from an earlier folder cannot answer
    // instead.
    folder.useAsAssetFolder();
    for (const assetgen::PlayedAnimations& played : assetgen::playedAnimations()) {
        std::string base = "spine/" + played.file;
        auto data = engine::SkeletonData::load(base + ".json", base + ".atlas");
        ASSERT_TRUE(data) << base;
        EXPECT_GT(data->atlas.pageWidth, 0) << base;
        for (const std::string& name : played.names) {
            const engine::AnimationDef* animation = data->animations.find(name);
            ASSERT_NE(animation, nullptr) << base << " lacks " << name;
            EXPECT_GT(animation->duration, 0.f);
            EXPECT_FALSE(animation->parts.empty());
            for (const engine::AnimationPartDef& part : animation->parts) {
                EXPECT_FALSE(part.keys.empty()) << name << "/" << part.name;
                // The small allowance absorbs float rounding for a key placed right at the end of
                // the animation.
                for (const engine::AnimationKeyframe& key : part.keys) EXPECT_LE(key.time, animation->duration + 1e-4f);
                // A part may name no region; it then has no picture to look for.
                if (!part.region.empty()) {
                    EXPECT_NE(data->atlas.find(part.region), nullptr) << name << " shows " << part.region;
                }
            }
        }
    }
}

// The atlas the game picks in each language holds every picture the animation shows, and one
// with words ("CLEAR!", "DANGER!" ...) has its own atlas in every language but English.
TEST(AnimationAssets, EveryLanguageFindsItsAtlasOfEachAnimation) {
    AssetFolder folder;
    ASSERT_TRUE(assetgen::writeAnimations(folder.path()));
    folder.useAsAssetFolder();
    // The language lives in the shared MainManager and the loop below overwrites it, so the old
    // value is kept to be put back.
    const int savedLanguage = MainManager::GetInstance()->languageIndex;
    // A position in this list is used directly as the game's languageIndex, so both must number
    // the languages in the same order.
    const std::vector<std::string> codes = assetgen::languageCodes();
    int worded = 0;
    for (const assetgen::PlayedAnimations& played : assetgen::playedAnimations()) {
        const std::string english = "spine/" + played.file + ".atlas";
        auto englishData = engine::SkeletonData::load("spine/" + played.file + ".json", english);
        ASSERT_TRUE(englishData) << played.file;
        const bool showsWords = ShowsWords(*englishData);
        // Adds one for each animation file with words, however many languages follow.
        worded += showsWords;
        for (int index = 0; index < static_cast<int>(codes.size()); ++index) {
            MainManager::GetInstance()->languageIndex = index;
            const std::string atlas = AnimationAtlasFile(played.file);
            // Both sides are yes or no. A file with words must get another atlas in any language
            // but English; a file without words, or any file in English, must get the English one.
            EXPECT_EQ(atlas != english, showsWords && codes[index] != assetgen::kEnglishCode)
                << atlas << " " << codes[index];
            // The skeleton file is the same in every language; only the atlas beside it changes.
            auto data = engine::SkeletonData::load("spine/" + played.file + ".json", atlas);
            ASSERT_TRUE(data) << atlas;
            // Goes through the English regions, so a translated atlas may hold more pictures but
            // must not lack one.
            for (const engine::AtlasRegionDef& region : englishData->atlas.regions)
                EXPECT_NE(data->atlas.find(region.name), nullptr) << atlas << " lacks " << region.name;
        }
    }
    MainManager::GetInstance()->languageIndex = savedLanguage;
    // Guards the comparison above: if no file were found to have words, a game that picked the
    // English atlas everywhere would still pass.
    EXPECT_GE(worded, 5) << "the result words, the warnings, the bonuses and the new-stage tag";
}

TEST(AnimationAssets, EffectsLastAsLongAsTheGameExpects) {
    struct Timing {
        const char* file;
        const char* name;
        // Both bounds are allowed values: "laser_v" passes from 0.2 to 0.6.
        float low, high;
    };
    const Timing timings[] = {
        {"count", "count", 2.3f, 2.7f},
        {"boom", "boom_h", 0.4f, 0.7f},
        {"boom", "boom_3x3", 0.4f, 0.7f},
        {"laser", "laser_v", 0.2f, 0.6f},
        {"resultboom_effect", "resultboom_effect", 0.4f, 0.8f},
        {"thunder", "thunder", 0.5f, 1.5f},
        {"doublespeed", "doublespeed", 0.8f, 1.6f},
    };
    // Durations are read from the generator's own specs in memory, so this test writes no folder
    // and loads nothing through the engine.
    std::vector<assetgen::AnimationFileSpec> files = assetgen::animationFiles();
    for (const Timing& timing : timings) {
        // Looks up the file first and the animation inside it next, since one file can hold
        // several: "boom" has both "boom_h" and "boom_3x3".
        auto file =
            std::find_if(files.begin(), files.end(), [&](const auto& spec) { return spec.name == timing.file; });
        // Must stop the test here, because the end iterator cannot be dereferenced below.
        ASSERT_NE(file, files.end()) << timing.file;
        const engine::AnimationDef* animation = file->file.find(timing.name);
        ASSERT_NE(animation, nullptr) << timing.name;
        EXPECT_GE(animation->duration, timing.low) << timing.name;
        EXPECT_LE(animation->duration, timing.high) << timing.name;
    }
}

}  // namespace
