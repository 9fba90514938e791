/*
 * Checks pictures from their encoded bytes to the drawn pixel. The first tests encode small
 * images, decode them again and compare, then feed the decoder damaged data and headers with huge
 * sizes. The TextureCacheTest cases write pictures to a temporary folder and load them through the
 * shared TextureCache, watching the log and the count of live pixel bytes. Together they pin down
 * a two-step load: the header gives a texture its size, and the pixels are decoded when getImage()
 * asks for them.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "PictureBombs.h"
#include "SpriteTestSupport.h"
#include "engine/render/ImageHeader.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/sprites/Sprite.h"

using namespace engine;
using namespace engine::testing;

namespace {

// Only the size of a bounds the loop, so b must hold at least as many values; the caller asserts
// equal sizes first.
int largestChannelDifference(const Image& a, const Image& b) {
    int largest = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) largest = std::max(largest, std::abs(a.pixels[i] - b.pixels[i]));
    return largest;
}

}  // namespace

TEST(Image, PngRoundTripIsExact) {
    // The sides differ, so a decoder that swapped width and height would be caught.
    Image original = patternImage(13, 7);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(original.encodePng(bytes));
    Image decoded;
    ASSERT_TRUE(Image::decode(bytes, decoded));
    EXPECT_EQ(decoded.width, 13);
    EXPECT_EQ(decoded.height, 7);
    EXPECT_EQ(decoded.pixels, original.pixels);
}

TEST(Image, LosslessWebpRoundTripIsExact) {
    Image original = patternImage(9, 11);
    std::vector<uint8_t> bytes;
    // Without a quality argument encodeWebp must keep each pixel exactly; the next test passes one
    // and accepts a loss.
    ASSERT_TRUE(original.encodeWebp(bytes));
    Image decoded;
    ASSERT_TRUE(Image::decode(bytes, decoded));
    EXPECT_EQ(decoded.width, 9);
    EXPECT_EQ(decoded.height, 11);
    EXPECT_EQ(decoded.pixels, original.pixels);
}

TEST(Image, LossyWebpKeepsAFlatColourClose) {
    Image original = filledImage(16, 16, Color4B(200, 60, 30, 255));
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(original.encodeWebp(bytes, 90.f));
    Image decoded;
    ASSERT_TRUE(Image::decode(bytes, decoded));
    ASSERT_EQ(decoded.pixels.size(), original.pixels.size());
    // A difference of up to 12 in a channel is accepted: a red of 200 may come back as 188 to 212.
    EXPECT_LE(largestChannelDifference(decoded, original), 12);
}

TEST(Image, BadDataIsRejectedAndLeavesTheTargetAlone) {
    Image good = patternImage(4, 4);
    std::vector<uint8_t> png, webp;
    ASSERT_TRUE(good.encodePng(png));
    ASSERT_TRUE(good.encodeWebp(webp));
    // The cases go from no data at all, through plain text, to real pictures cut short. The cut
    // ones begin with a genuine signature, so recognising the format is not enough to accept them.
    std::vector<std::vector<uint8_t>> cases = {
        {},
        {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'},
        std::vector<uint8_t>(png.begin(), png.begin() + 20),    // header only
        std::vector<uint8_t>(webp.begin(), webp.begin() + 14),  // container only
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // The 1 x 1 target is a marker: if decode() wrote the size before it failed, the width
        // would no longer be 1.
        Image target = filledImage(1, 1, Color4B::BLACK);
        EXPECT_FALSE(Image::decode(cases[i], target)) << "case " << i;
        EXPECT_EQ(target.width, 1) << "case " << i;
    }
}

TEST(Image, EmptyImageCannotBeEncoded) {
    std::vector<uint8_t> bytes;
    EXPECT_FALSE(Image().encodePng(bytes));
    EXPECT_FALSE(Image().encodeWebp(bytes));
}

class TextureCacheTest : public SpriteFixture {};

TEST_F(TextureCacheTest, LoadsOnceAndSharesTheTexture) {
    test_support::TempFolder folder;
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(patternImage(5, 3).encodeWebp(bytes));
    folder.write("pic.webp", bytes);

    RefPtr<Texture> first = TextureCache::getInstance()->getTexture(folder.file("pic.webp"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getPixelsWide(), 5);
    EXPECT_EQ(first->getPixelsHigh(), 3);
    // With the file gone, the second request can only be met from the cache, and the equal
    // pointers show that it is the same texture.
    std::filesystem::remove(folder.file("pic.webp"));
    EXPECT_EQ(TextureCache::getInstance()->getTexture(folder.file("pic.webp")).get(), first.get());
}

TEST_F(TextureCacheTest, MissingOrBadFileGivesNullAndOneLogLine) {
    test_support::TempFolder folder;
    folder.write("broken.png", std::string("not a picture"));
    for (const std::string& name : {folder.file("absent.png"), folder.file("broken.png")}) {
        // Cleared for each name, so the count of one belongs to this load alone.
        Log::clearRecent();
        EXPECT_FALSE(TextureCache::getInstance()->getTexture(name)) << name;
        EXPECT_EQ(Log::recent().size(), 1u) << name;
        EXPECT_TRUE(Log::contains(name)) << name;
    }
}

// A picture's stated size is read before decoding; beyond the limits it is refused at once,
// without the allocation the header asks for.
TEST(Image, PicturesBeyondTheSizeLimitsAreRefusedBeforeDecoding) {
    // A width of 0 marks a header from which no size may be read at all. The other rows give the
    // size that must be read and whether the limits allow it. The first row would need 16383 x
    // 16383 x 4 bytes, about 1 GB.
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        int width, height;
        bool allowed;
    } cases[] = {
        {"WebP 16383 x 16383", webpClaiming(16383, 16383), 16383, 16383, false},
        {"PNG 30000 x 30000", pngClaiming(30000, 30000), 30000, 30000, false},
        {"PNG one side too long", pngClaiming(kMaxPictureSide + 1, 1), kMaxPictureSide + 1, 1, false},
        {"PNG over the pixel budget", pngClaiming(kMaxPictureSide, kMaxPictureSide), kMaxPictureSide, kMaxPictureSide,
         false},
        {"PNG 2^31 wide", pngClaiming(0x80000000u, 1), 0, 0, false},
        {"WebP at the side limit", webpClaiming(kMaxPictureSide, 16), kMaxPictureSide, 16, true},
        {"PNG 2048 x 2048", pngClaiming(2048, 2048), 2048, 2048, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<ImageSize> stated = readImageSize(c.bytes.data(), c.bytes.size());
        // 2^31 does not fit a signed 32-bit width, so the reader must return nothing instead of a
        // negative or wrapped size.
        if (c.width == 0) {
            EXPECT_FALSE(stated);
        } else {
            ASSERT_TRUE(stated);
            EXPECT_EQ(stated->width, c.width);
            EXPECT_EQ(stated->height, c.height);
            EXPECT_EQ(isPictureSizeAllowed(*stated), c.allowed);
        }
        Image target;
        // The allowed sizes fail here as well, because their bytes hold no complete picture. What
        // sets the refused ones apart is the isPictureSizeAllowed() check above.
        EXPECT_FALSE(Image::decode(c.bytes, target)) << "none of them holds its pixels";
    }
    // A picture from the real encoder shows that the size reader does not depend on the handmade
    // headers.
    Image real = patternImage(3, 5);
    std::vector<uint8_t> png;
    ASSERT_TRUE(real.encodePng(png));
    ASSERT_TRUE(readImageSize(png.data(), png.size()));
    EXPECT_EQ(readImageSize(png.data(), png.size())->height, 5);
}

TEST_F(TextureCacheTest, APictureIsDecodedOnlyWhenItsPixelsAreFirstAskedFor) {
    test_support::TempFolder folder;
    Image original = patternImage(6, 4);
    std::vector<uint8_t> png, webp;
    ASSERT_TRUE(original.encodePng(png));
    ASSERT_TRUE(original.encodeWebp(webp));
    folder.write("pic.png", png);
    folder.write("pic.webp", webp);
    for (const std::string& name : {folder.file("pic.png"), folder.file("pic.webp")}) {
        // The count covers all live textures, so the checks below compare with this starting value
        // and not with zero.
        size_t heldBefore = Texture::getLivePixelBytes();
        RefPtr<Texture> texture = TextureCache::getInstance()->getTexture(name);
        ASSERT_TRUE(texture) << name;
        EXPECT_EQ(texture->getContentSize(), Size(6.f, 4.f)) << name;  // from the header alone
        EXPECT_FALSE(texture->hasPixels()) << name;
        EXPECT_EQ(Texture::getLivePixelBytes(), heldBefore) << name;

        EXPECT_EQ(texture->getImage().pixels, original.pixels) << name;
        // 6 x 4 pixels at 4 bytes each add 96 bytes.
        EXPECT_EQ(Texture::getLivePixelBytes(), heldBefore + 6 * 4 * 4) << name;
        // Releasing drops the pixels but not the texture, which must be able to load them again
        // from its source.
        texture->releasePixels();
        EXPECT_EQ(Texture::getLivePixelBytes(), heldBefore) << name;
        EXPECT_EQ(texture->getImage().pixels, original.pixels) << name;  // decoded again when asked again
    }
}

TEST_F(TextureCacheTest, APictureWhoseBodyCannotBeDecodedKeepsItsSizeAndDrawsNothing) {
    test_support::TempFolder folder;
    Image original = filledImage(8, 8, Color4B::WHITE);
    std::vector<uint8_t> png;
    ASSERT_TRUE(original.encodePng(png));
    // The closing IEND chunk takes 12 bytes, so cutting 20 also removes the last 8 bytes of the
    // chunk before it.
    png.resize(png.size() - 20);  // the header and a part of the pixel data
    folder.write("cut.png", png);

    RefPtr<Texture> texture = TextureCache::getInstance()->getTexture(folder.file("cut.png"));
    // Loading still succeeds because the header is whole; the damage can only show when the pixels
    // are asked for.
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->getPixelsWide(), 8);
    Log::clearRecent();
    // A failed decode must be remembered: trying again at each draw would repeat the work and the
    // log line.
    for (int draw = 0; draw < 3; ++draw) EXPECT_TRUE(texture->getImage().pixels.empty());
    EXPECT_EQ(Log::recent().size(), 1u);  // tried and logged once

    SoftwareRenderer renderer(8, 8, Size(8.f, 8.f));
    renderer.beginFrame(Color4B(0, 0, 0, 0));
    RefPtr<Sprite> sprite = Sprite::createWithTexture(texture.get());
    // With the anchor at its corner, an 8 x 8 sprite would cover the whole surface. The picture is
    // opaque white and the background transparent, so an alpha of 0 in the middle proves that
    // nothing was drawn.
    sprite->setAnchorPoint(Vec2::ZERO);
    renderTree(renderer, sprite.get());
    EXPECT_EQ(renderer.pixelAt(Vec2(4.f, 4.f))[3], 0);
}
