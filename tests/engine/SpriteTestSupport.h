/*
 * The same reset runs before and after each test, so neither earlier tests nor later ones see this
 * test's singletons. A derived fixture that overrides SetUp must call the base version before it
 * fills a cache. Pictures are plain RGBA bytes, four per pixel, and the pattern starts as a filled
 * image whose channels are then overwritten.
 */
#pragma once
// Shared set-up for the sprite, image and render tests: a clean engine and caches per test, and
// small pictures made in memory.

#include <gtest/gtest.h>


#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "tests/support/TempFolder.h"

namespace engine::testing {

class SpriteFixture : public ::testing::Test {
protected:
    void SetUp() override { resetAll(); }
    void TearDown() override { resetAll(); }

private:
    static void resetAll() {
        Director::reset();
        FileUtils::reset();
        SpriteFrameCache::reset();
        TextureCache::reset();
        Log::setEcho(false);
        // Cleared last, so lines logged during the resets are not counted by a test.
        Log::clearRecent();
    }
};

inline Image filledImage(int width, int height, Color4B color) {
    Image image;
    image.width = width;
    image.height = height;
    for (int i = 0; i < width * height; ++i)
        image.pixels.insert(image.pixels.end(), {color.r, color.g, color.b, color.a});
    return image;
}

// Each pixel different, so sampling mistakes show.
inline Image patternImage(int width, int height) {
    Image image = filledImage(width, height, Color4B::WHITE);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = image.pixel(x, y);
            // Ramps from 0 at the left edge to 255 at the right; max keeps a picture one pixel
            // wide from dividing by zero.
            p[0] = static_cast<uint8_t>(x * 255 / std::max(width - 1, 1));
            p[1] = static_cast<uint8_t>(y * 255 / std::max(height - 1, 1));
            p[2] = static_cast<uint8_t>((x * 7 + y * 13) & 0xff);
            // Alpha stays within 128 to 255, so no pixel is fully transparent.
            p[3] = static_cast<uint8_t>(128 + (x + y) % 128);
        }
    return image;
}

}  // namespace engine::testing
