// The skeletal animation file and atlas formats, and how a part's keyframes are interpolated.

#include <gtest/gtest.h>

#include <limits>

#include "FileTestSupport.h"
#include "engine/base/Log.h"
#include "engine/formats/AnimationFormat.h"
#include "engine/skeleton/AnimationSampler.h"

namespace engine {
namespace {

using SkeletonFormatTest = testing::QuietLogTest;

// Fields not passed here keep the struct's defaults, such as scale 1, rotation 0 and red 255.
AnimationKeyframe key(float time, float x, float y, float opacity) {
    AnimationKeyframe k;
    k.time = time;
    k.x = x;
    k.y = y;
    k.opacity = opacity;
    return k;
}

AnimationFileDef sampleFile() {
    AnimationPartDef flash;
    flash.name = "flash";
    flash.region = "flash_core";
    flash.additive = true;
    // Values unlike the defaults make a field lost in writing or reading show up as a difference.
    AnimationKeyframe end = key(0.5f, 100.f, -20.f, 0.f);
    end.scaleX = 3.f;
    end.scaleY = 0.5f;
    end.rotation = 90.f;
    end.red = 255;
    end.green = 200;
    end.blue = 80;
    flash.keys = {key(0.f, 0.f, 0.f, 255.f), end};

    AnimationPartDef bar;
    bar.name = "bar";
    bar.shape = AnimationShape::ELLIPSE;
    bar.width = 720.f;
    bar.height = 20.f;
    // The only key is not at time 0, so the format must not assume that a part starts there.
    bar.keys = {key(0.25f, 0.f, 5.f, 128.f)};

    AnimationDef boom{"boom_h", 0.5f, {flash, bar}};
    // An animation without parts is valid and must survive the round trip.
    AnimationDef idle{"idle", 1.25f, {}};
    return AnimationFileDef{{boom, idle}};
}

// Writes and parses in memory, so writer and parser are checked against each other and not against
// a fixed text.
TEST_F(SkeletonFormatTest, WrittenAnimationFileParsesBackUnchanged) {
    AnimationFileDef read;
    ASSERT_TRUE(parseAnimationJson(writeAnimationJson(sampleFile()), read));
    ASSERT_EQ(read.animations.size(), 2u);
    const AnimationDef* boom = read.find("boom_h");
    ASSERT_NE(boom, nullptr);
    EXPECT_FLOAT_EQ(boom->duration, 0.5f);
    ASSERT_EQ(boom->parts.size(), 2u);

    const AnimationPartDef& flash = boom->parts[0];
    EXPECT_EQ(flash.name, "flash");
    EXPECT_EQ(flash.region, "flash_core");
    EXPECT_TRUE(flash.additive);
    ASSERT_EQ(flash.keys.size(), 2u);
    const AnimationKeyframe& end = flash.keys[1];
    EXPECT_FLOAT_EQ(end.time, 0.5f);
    EXPECT_FLOAT_EQ(end.x, 100.f);
    EXPECT_FLOAT_EQ(end.y, -20.f);
    EXPECT_FLOAT_EQ(end.scaleX, 3.f);
    EXPECT_FLOAT_EQ(end.scaleY, 0.5f);
    EXPECT_FLOAT_EQ(end.rotation, 90.f);
    EXPECT_FLOAT_EQ(end.opacity, 0.f);
    EXPECT_EQ(end.green, 200);
    EXPECT_EQ(end.blue, 80);

    const AnimationPartDef& bar = boom->parts[1];
    // The bar is drawn as a shape, and its unset region reads back as an empty name.
    EXPECT_TRUE(bar.region.empty());
    EXPECT_EQ(bar.shape, AnimationShape::ELLIPSE);
    EXPECT_FLOAT_EQ(bar.width, 720.f);
    EXPECT_FLOAT_EQ(bar.height, 20.f);
    EXPECT_FALSE(bar.additive);

    ASSERT_NE(read.find("idle"), nullptr);
    EXPECT_FLOAT_EQ(read.find("idle")->duration, 1.25f);
    EXPECT_EQ(read.find("missing"), nullptr);
}

TEST_F(SkeletonFormatTest, OmittedKeyFieldsTakeDefaultsAndKeysAreSortedByTime) {
    // The second key has no time, so it takes 0 and must sort before the key at 1, although it
    // comes later in the file.
    const char* json = R"({"animations": [{"name": "a", "duration": 1, "parts": [
        {"shape": "rect", "width": 10, "height": 10, "keys": [{"time": 1, "x": 5}, {"y": 2}]}]}]})";
    AnimationFileDef read;
    ASSERT_TRUE(parseAnimationJson(json, read));
    const std::vector<AnimationKeyframe>& keys = read.animations[0].parts[0].keys;
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_FLOAT_EQ(keys[0].time, 0.f);
    EXPECT_FLOAT_EQ(keys[0].y, 2.f);
    // Omitted fields mean full size, opaque and white, so a key needs to list only what differs
    // from that.
    EXPECT_FLOAT_EQ(keys[0].scaleX, 1.f);
    EXPECT_FLOAT_EQ(keys[0].opacity, 255.f);
    EXPECT_EQ(keys[0].red, 255);
    EXPECT_FLOAT_EQ(keys[1].x, 5.f);
}

// Numbers of any size and kind where whole channels or floats are expected (found by fuzzing).
TEST_F(SkeletonFormatTest, NumbersOutOfTheirRangeAreHeldAtItsEnds) {
    // 1e300 fits a double but not a float, and 1e20 and -3000000000 do not fit a 32-bit int.
    // Converting such values directly is undefined in C++, so they must be limited first. In
    // range, 12.7 loses its fraction and becomes 12.
    const char* json = R"({"animations": [{"name": "a", "duration": 1, "parts": [
        {"shape": "rect", "width": 10, "height": 10, "keys": [
        {"time": 0, "x": 1e300, "y": -1e300, "color": [12.7, 1e20, -3000000000]}]}]}]})";
    AnimationFileDef read;
    ASSERT_TRUE(parseAnimationJson(json, read));
    ASSERT_EQ(read.animations.size(), 1u);
    ASSERT_EQ(read.animations[0].parts.size(), 1u);
    ASSERT_EQ(read.animations[0].parts[0].keys.size(), 1u);
    const AnimationKeyframe& key = read.animations[0].parts[0].keys[0];
    EXPECT_EQ(key.x, std::numeric_limits<float>::max());
    EXPECT_EQ(key.y, -std::numeric_limits<float>::max());
    EXPECT_EQ(key.red, 12);
    EXPECT_EQ(key.green, 255);
    EXPECT_EQ(key.blue, 0);
}

TEST_F(SkeletonFormatTest, MalformedFilesAreRejectedWithALogLine) {
    // In order: empty text, an object cut short, an array at the top level, no "animations" key,
    // and "animations" holding an object instead of an array.
    const char* broken[] = {"", "{", "[1, 2]", R"({"animation": []})", R"({"animations": {"a": 1}})"};
    for (const char* json : broken) {
        Log::clearRecent();
        AnimationFileDef read;
        EXPECT_FALSE(parseAnimationJson(json, read)) << json;
        // A rejected file leaves the result empty.
        EXPECT_TRUE(read.animations.empty());
        EXPECT_FALSE(Log::recent().empty()) << json;
    }
}

TEST_F(SkeletonFormatTest, BadAnimationsAndPartsAreSkippedWithALogLine) {
    // The first animation has no name and the second a negative duration. In the third, one part
    // has no keys and one names an unknown shape. Each fault costs only its own entry, and the
    // call still succeeds.
    const char* json = R"({"animations": [
        {"duration": 1},
        {"name": "negative", "duration": -1},
        {"name": "ok", "duration": 2, "parts": [
            {"name": "no keys", "shape": "rect", "keys": []},
            {"name": "odd shape", "shape": "star", "keys": [{}]},
            {"name": "good", "shape": "rect", "keys": [{}]}]}]})";
    AnimationFileDef read;
    ASSERT_TRUE(parseAnimationJson(json, read));
    ASSERT_EQ(read.animations.size(), 1u);
    // The part "good" has one key with no fields, which is enough because each field has a
    // default.
    EXPECT_EQ(read.animations[0].name, "ok");
    ASSERT_EQ(read.animations[0].parts.size(), 1u);
    EXPECT_EQ(read.animations[0].parts[0].name, "good");
    EXPECT_TRUE(Log::contains("skipping an animation"));
    EXPECT_TRUE(Log::contains("odd shape"));
}

TEST_F(SkeletonFormatTest, AtlasRoundTripsAndSkipsBadLines) {
    AtlasDef atlas{"boom.png", 256, 128, {{"flash_core", 0, 0, 64, 64}, {"spark", 64, 8, 16, 16}}};
    AtlasDef read;
    ASSERT_TRUE(parseAtlas(writeAtlas(atlas), read));
    EXPECT_EQ(read.pageFile, "boom.png");
    EXPECT_EQ(read.pageWidth, 256);
    EXPECT_EQ(read.pageHeight, 128);
    ASSERT_EQ(read.regions.size(), 2u);
    const AtlasRegionDef* spark = read.find("spark");
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->x, 64);
    EXPECT_EQ(spark->y, 8);
    EXPECT_EQ(spark->width, 16);
    EXPECT_EQ(spark->height, 16);

    // Region a has three numbers instead of four, and b has a negative width. The comment line is
    // ignored. The result is reused from the first parse, so a single region also shows that
    // earlier regions are replaced, not added to.
    ASSERT_TRUE(parseAtlas("# comment\npage p.png 8 8\nregion a 0 0 4\nregion b 0 0 -1 4\nregion c 1 1 2 2\n", read));
    ASSERT_EQ(read.regions.size(), 1u);
    EXPECT_EQ(read.regions[0].name, "c");
    EXPECT_TRUE(Log::contains("bad atlas line"));

    // The previous parse logged its bad lines, so the log is emptied before looking for the new
    // message.
    Log::clearRecent();
    // A region line is valid by itself, but without a page line the whole atlas is refused.
    EXPECT_FALSE(parseAtlas("region a 0 0 1 1\n", read));
    EXPECT_TRUE(Log::contains("no page line"));
}

TEST(AnimationSamplerTest, InterpolatesLinearlyAndHoldsOutsideTheKeys) {
    AnimationPartDef part;
    AnimationKeyframe start = key(0.2f, 0.f, 10.f, 255.f);
    // Red runs from 0 to the default 255 of the end key, so colour is seen to interpolate as well.
    start.red = 0;
    AnimationKeyframe end = key(0.6f, 100.f, -10.f, 55.f);
    end.rotation = 180.f;
    end.scaleX = 3.f;
    part.keys = {start, end};
    struct Case {
        float time, x, y, opacity, rotation, scaleX;
        uint8_t red;
    };
    // At 0.3 s the fraction is (0.3 - 0.2) / 0.4 = 0.25, which gives x 25, y 10 - 5 = 5, opacity
    // 255 - 50 = 205, rotation 45, scale 1.5 and red 63.75.
    const Case cases[] = {
        {0.0f, 0.f, 10.f, 255.f, 0.f, 1.f, 0},        // before the first key
        {0.2f, 0.f, 10.f, 255.f, 0.f, 1.f, 0},
        {0.3f, 25.f, 5.f, 205.f, 45.f, 1.5f, 64},
        {0.4f, 50.f, 0.f, 155.f, 90.f, 2.f, 128},
        {0.6f, 100.f, -10.f, 55.f, 180.f, 3.f, 255},
        {9.0f, 100.f, -10.f, 55.f, 180.f, 3.f, 255},  // after the last key
    };
    for (const Case& c : cases) {
        AnimationKeyframe pose = samplePart(part, c.time);
        EXPECT_NEAR(pose.x, c.x, 1e-3f) << c.time;
        EXPECT_NEAR(pose.y, c.y, 1e-3f) << c.time;
        EXPECT_NEAR(pose.opacity, c.opacity, 1e-3f) << c.time;
        EXPECT_NEAR(pose.rotation, c.rotation, 1e-3f) << c.time;
        EXPECT_NEAR(pose.scaleX, c.scaleX, 1e-3f) << c.time;
        // Red is a whole number, so 63.75 may be stored as 63 or 64; a tolerance of one accepts
        // truncation and rounding.
        EXPECT_NEAR(pose.red, c.red, 1) << c.time;
    }
}

}  // namespace
}  // namespace engine
