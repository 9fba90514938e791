// The decoded pixel bytes the process holds in textures, as --stats reports them.

#include <gtest/gtest.h>

#include "engine/render/Texture.h"

namespace engine {
namespace {

Image blank(int width, int height) {
    Image image;
    image.width = width;
    image.height = height;
    // Widening the first factor makes the whole product size_t arithmetic.
    image.pixels.assign(static_cast<size_t>(width) * height * 4, 0);
    return image;
}

TEST(TextureAccountingTest, LiveBytesFollowTexturesAndThePeakStays) {
    // The counters belong to the whole process, so the test compares against their starting values
    // instead of zero.
    size_t bytesBefore = Texture::getLivePixelBytes();
    size_t countBefore = Texture::getLiveCount();
    RefPtr<Texture> big = Texture::create(blank(64, 32), "big");
    RefPtr<Texture> small = Texture::create(blank(4, 4), "small");
    // Four bytes a pixel: 8192 for the big texture plus 64 for the small one.
    EXPECT_EQ(Texture::getLivePixelBytes(), bytesBefore + 64 * 32 * 4 + 4 * 4 * 4);
    EXPECT_EQ(Texture::getLiveCount(), countBefore + 2);
    size_t peak = Texture::getPeakPixelBytes();
    EXPECT_GE(peak, Texture::getLivePixelBytes());

    // This drops the only reference, so the texture is destroyed and its bytes leave the live
    // count at once.
    big = nullptr;
    EXPECT_EQ(Texture::getLivePixelBytes(), bytesBefore + 4 * 4 * 4);
    EXPECT_EQ(Texture::getLiveCount(), countBefore + 1);
    EXPECT_EQ(Texture::getPeakPixelBytes(), peak);
}

}  // namespace
}  // namespace engine
