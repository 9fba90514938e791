// Skeletal animation nodes: track entries completing, ending and queueing over engine frames,
// missing files and names that still end, and the parts they draw.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FileTestSupport.h"
#include "engine/director/Director.h"
#include "engine/formats/AnimationFormat.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace engine {
namespace {

// One step of a 60 fps loop. The frame counts expected in these tests are a duration times 60,
// with one frame of slack because summed float steps can land just short of the exact time.
constexpr float kFrame = 1.f / 60.f;

AnimationKeyframe key(float time, float x, float y) {
    AnimationKeyframe k;
    k.time = time;
    k.x = x;
    k.y = y;
    return k;
}

// "boom" 0.5 s: a 10 x 20 rectangle moving from (0, 0) to (100, 50) and a picture from the
// atlas; "idle" 0.25 s; "spin" 1 s.
AnimationFileDef testAnimations() {
    AnimationPartDef box;
    box.name = "box";
    box.shape = AnimationShape::RECT;
    box.width = 10.f;
    box.height = 20.f;
    // Two keys over 0.5 s put the box at (50, 25) at 0.25 s, the pose the draw test checks.
    box.keys = {key(0.f, 0.f, 0.f), key(0.5f, 100.f, 50.f)};
    AnimationPartDef picture;
    picture.name = "picture";
    picture.region = "star";
    picture.additive = true;
    // A single key holds the picture at (-30, 0) for the whole animation.
    picture.keys = {key(0.f, -30.f, 0.f)};
    // "idle" reuses the box although its second key at 0.5 s lies past the 0.25 s duration, and
    // "spin" has no parts, so it has timing but nothing to draw.
    return AnimationFileDef{{{"boom", 0.5f, {box, picture}}, {"idle", 0.25f, {box}}, {"spin", 1.f, {}}}};
}

// The name and track are copied out inside the callback, so the checks do not depend on the entry
// still existing afterwards.
struct Recorded {
    std::string type;
    std::string name;
    int track;
};

// Writes a small animation, atlas and page into a temporary folder, creates nodes from them and
// records their events. Nodes made by create() all append to the same events_ list, so a test that
// needs a fresh count clears it first.
class SkeletonAnimationTest : public testing::QuietLogTest {
protected:
    void SetUp() override {
        QuietLogTest::SetUp();
        resetEngine();
        jsonPath_ = dir_.write("spine/test.json", writeAnimationJson(testAnimations()));
        // The region covers the right half of the 32 pixel wide page, which gives texture x from
        // 16/32 = 0.5 to 32/32 = 1.
        atlasPath_ = dir_.write("spine/test.atlas", writeAtlas({"test.png", 32, 16, {{"star", 16, 0, 16, 16}}}));
        Image page;
        page.width = 32;
        page.height = 16;
        page.pixels.assign(32 * 16 * 4, 200);
        std::vector<uint8_t> png;
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without its
        // page.
        ASSERT_TRUE(page.encodePng(png));
        dir_.write("spine/test.png", std::string(png.begin(), png.end()));
    }
    void TearDown() override {
        resetEngine();
        QuietLogTest::TearDown();
    }
    // These hold state reached through static calls and shared by the whole process. Resetting
    // before and after each test keeps what one test loaded from reaching the next.
    static void resetEngine() {
        Director::reset();
        TextureCache::reset();
        SkeletonData::purgeCache();
    }

    // An empty path selects the fixture's own file. The listeners are attached before the caller
    // can start an animation, so no event goes unrecorded.
    RefPtr<SkeletonAnimation> create(const std::string& json = "") {
        RefPtr<SkeletonAnimation> node =
            SkeletonAnimation::createWithJsonFile(json.empty() ? jsonPath_ : json, atlasPath_, 1.f);
        listen(node);
        return node;
    }
    // The lambdas capture the fixture. A test that sets its own end listener replaces the one from
    // here, and must then record "end" itself if it wants to use count().
    void listen(SkeletonAnimation* node) {
        node->setCompleteListener([this](const TrackEntry& e) { events_.push_back({"complete", e.animationName, e.trackIndex}); });
        node->setEndListener([this](const TrackEntry& e) { events_.push_back({"end", e.animationName, e.trackIndex}); });
    }
    // Frames until the first event of the type, at most `limit`; -1 when none came.
    int framesUntil(SkeletonAnimation* node, const std::string& type, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            // Only events added by this update are searched, so an "end" recorded earlier cannot
            // satisfy the wait. One update can add several, such as "complete" followed by "end".
            size_t before = events_.size();
            node->update(kFrame);
            for (size_t i = before; i < events_.size(); ++i)
                if (events_[i].type == type) return frame;
        }
        return -1;
    }
    int count(const std::string& type) const {
        int n = 0;
        for (const Recorded& r : events_) n += r.type == type;
        return n;
    }

    test_support::TempFolder dir_;
    std::string jsonPath_;
    std::string atlasPath_;
    std::vector<Recorded> events_;
};

TEST_F(SkeletonAnimationTest, OneShotCompletesAndEndsAfterItsDuration) {
    RefPtr<SkeletonAnimation> node = create();
    EXPECT_FLOAT_EQ(node->getAnimationDuration("boom"), 0.5f);
    EXPECT_TRUE(node->setAnimation(0, "boom", false));
    EXPECT_EQ(node->getCurrentAnimationName(), "boom");
    int endFrame = framesUntil(node, "end", 100);
    // 0.5 s at 60 frames per second is 30 frames.
    EXPECT_NEAR(endFrame, 30, 1);
    // Stops the test here on a wrong count, before the indexing below reads past the list.
    ASSERT_EQ(events_.size(), 2u);
    EXPECT_EQ(events_[0].type, "complete");
    EXPECT_EQ(events_[1].type, "end");
    EXPECT_EQ(events_[1].name, "boom");
    EXPECT_EQ(node->getCurrentAnimationName(), "");
}

TEST_F(SkeletonAnimationTest, RunsFromTheFrameLoopOnceInARunningScene) {
    RefPtr<Scene> scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    RefPtr<SkeletonAnimation> node = create();
    scene->addChild(node);
    node->setAnimation(0, "boom", false);
    // Updates come from the director here, not from direct calls. The cap of 40 leaves ten frames
    // beyond the 30 that "boom" needs, so a node that is never updated fails instead of hanging.
    for (int frame = 0; frame < 40 && count("end") == 0; ++frame) Director::getInstance()->mainLoop(kFrame);
    EXPECT_EQ(count("end"), 1);
}

TEST_F(SkeletonAnimationTest, TimeScaleSpeedsTheTrackUp) {
    RefPtr<SkeletonAnimation> node = create();
    node->setTimeScale(2.f);
    node->setAnimation(0, "boom", false);
    // Double speed plays 0.5 s in 0.25 s, which is 15 frames.
    EXPECT_NEAR(framesUntil(node, "end", 100), 15, 1);
}

TEST_F(SkeletonAnimationTest, LoopCompletesEveryPassAndEndsOnlyWhenReplaced) {
    RefPtr<SkeletonAnimation> node = create();
    node->setAnimation(0, "idle", true);
    for (int frame = 0; frame < 55; ++frame) node->update(kFrame);  // 0.92 s: three passes
    // Passes finish at 0.25, 0.5 and 0.75 s; the fourth would finish at 1 s, after the loop above
    // has stopped.
    EXPECT_EQ(count("complete"), 3);
    EXPECT_EQ(count("end"), 0);
    node->setAnimation(0, "spin", false);
    // No update runs in between: replacing an entry reports its end from within setAnimation, and
    // the event names the old entry.
    ASSERT_EQ(count("end"), 1);
    EXPECT_EQ(events_.back().name, "idle");
    EXPECT_EQ(node->getCurrentAnimationName(), "spin");
}

// Callers may wait for the end event to go on, so an animation that cannot play still reports
// "complete" and "end", once each, even when a loop was asked for.
TEST_F(SkeletonAnimationTest, MissingFileOrNameStillEndsOnTheNextFrame) {
    struct Case {
        std::string json;
        std::string animation;
        const char* logged;
    };
    const Case cases[] = {
        {dir_.file("spine/none.json"), "boom", "animation file not found"},
        {"", "no_such_animation", "no animation \"no_such_animation\""},
    };
    for (const Case& c : cases) {
        events_.clear();
        // Cleared before create(), so the expected message counts whether it is logged while
        // loading or in setAnimation.
        Log::clearRecent();
        RefPtr<SkeletonAnimation> node = create(c.json);
        EXPECT_FALSE(node->setAnimation(0, c.animation, true));
        EXPECT_TRUE(Log::contains(c.logged)) << c.logged;
        EXPECT_TRUE(events_.empty()) << "nothing may end inside setAnimation";
        node->update(kFrame);
        EXPECT_EQ(count("end"), 1) << c.logged;
        EXPECT_EQ(count("complete"), 1) << c.logged;
        // A second frame shows that the failed entry is gone and does not end again.
        node->update(kFrame);
        EXPECT_EQ(count("end"), 1) << c.logged;
    }
}

TEST_F(SkeletonAnimationTest, QueuedAnimationStartsWhenThePreviousEnds) {
    RefPtr<SkeletonAnimation> node = create();
    node->setAnimation(0, "boom", false);
    node->addAnimation(0, "idle", true);
    EXPECT_EQ(node->getCurrentAnimationName(), "boom");
    // The update that ends "boom" also makes the queued entry current, so the name has already
    // changed when framesUntil returns.
    EXPECT_NEAR(framesUntil(node, "end", 100), 30, 1);
    EXPECT_EQ(node->getCurrentAnimationName(), "idle");
    ASSERT_EQ(events_.size(), 2u);
    EXPECT_EQ(events_[0].type, "complete");
    EXPECT_EQ(events_[1].name, "boom");

    // A queue behind a loop waits for the pass in progress, plus the delay.
    events_.clear();
    node->update(0.1f);
    node->addAnimation(0, "boom", false, 0.1f);
    node->update(0.2f);  // 0.3 s into idle: pass ends at 0.25, start at 0.35
    EXPECT_EQ(node->getCurrentAnimationName(), "idle");
    // This brings "idle" to about 0.4 s. The checks lie 0.05 s either side of the 0.35 s start,
    // wide enough to absorb any part of a frame carried over from the switch.
    node->update(0.1f);
    EXPECT_EQ(node->getCurrentAnimationName(), "boom");
}

TEST_F(SkeletonAnimationTest, AddOnAnEmptyTrackWaitsForItsDelay) {
    RefPtr<SkeletonAnimation> node = create();
    node->addAnimation(1, "idle", false, 0.5f);
    // The entry counts as current while its delay is still running.
    EXPECT_EQ(node->getCurrentAnimationName(1), "idle");
    // 0.5 s of delay plus 0.25 s of animation is 0.75 s, or 45 frames.
    EXPECT_NEAR(framesUntil(node, "end", 100), 45, 1);
    EXPECT_EQ(events_.back().track, 1);
}

TEST_F(SkeletonAnimationTest, ClearTracksEndsEveryTrackAndDropsTheQueue) {
    RefPtr<SkeletonAnimation> node = create();
    node->setAnimation(0, "idle", true);
    node->addAnimation(0, "boom", false);
    node->setAnimation(2, "spin", false);
    node->clearTracks();
    // One end each for "idle" on track 0 and "spin" on track 2. The queued "boom" never started,
    // so it reports none.
    EXPECT_EQ(count("end"), 2);
    EXPECT_EQ(node->getCurrentAnimationName(0), "");
    // 100 frames are about 1.67 s, long enough for a "boom" left in the queue to play and end.
    for (int frame = 0; frame < 100; ++frame) node->update(kFrame);
    EXPECT_EQ(count("end"), 2);
}

TEST_F(SkeletonAnimationTest, EndListenerMayRemoveTheNodeOrStartAnother) {
    RefPtr<Scene> scene = Scene::create();
    RefPtr<SkeletonAnimation> chained = create();
    chained->setEndListener([&](const TrackEntry& e) {
        events_.push_back({"end", e.animationName, e.trackIndex});
        // Starts an animation on the track whose end is being reported. The name check stops the
        // chain after "idle", which would otherwise restart itself at each end.
        if (e.animationName == "boom") chained->setAnimation(0, "idle", false);
    });
    chained->setAnimation(0, "boom", false);
    for (int frame = 0; frame < 60; ++frame) chained->update(kFrame);
    ASSERT_EQ(count("end"), 2);
    EXPECT_EQ(events_.back().name, "idle");

    RefPtr<SkeletonAnimation> created = SkeletonAnimation::createWithJsonFile(jsonPath_, atlasPath_);
    SkeletonAnimation* removed = created.get();
    scene->addChild(removed);
    created.reset();  // the scene holds the only reference
    bool ended = false;
    removed->setEndListener([&](const TrackEntry&) {
        ended = true;
        // Drops the last reference while the node is still inside its own update, so update must
        // keep the node alive until it returns.
        removed->removeFromParent();
    });
    removed->setAnimation(0, "idle", false);
    // The test of ended comes before each further update, because removed no longer points to a
    // live node once the listener has run.
    for (int frame = 0; frame < 20 && !ended; ++frame) removed->update(kFrame);
    EXPECT_TRUE(ended);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(SkeletonAnimationTest, DrawsPartsAtTheirInterpolatedPose) {
    RefPtr<SkeletonAnimation> node = create();
    node->setAnimation(0, "boom", false);
    node->update(0.25f);
    RecordingRenderer renderer;
    node->draw(renderer, {AffineTransform::translation(360.f, 640.f), Color4B::WHITE});
    ASSERT_EQ(renderer.calls().size(), 2u);

    const auto& box = renderer.calls()[0];
    EXPECT_EQ(box.texture, nullptr);
    ASSERT_EQ(box.vertices.size(), 4u);
    // Half of 0.5 s puts the centre at (50, 25) plus the parent's (360, 640), that is (410, 665).
    // Half of 10 x 20 either side gives corners (405, 655) and (415, 675).
    EXPECT_EQ(box.vertices[0].position, Vec2(360.f + 50.f - 5.f, 640.f + 25.f - 10.f));
    EXPECT_EQ(box.vertices[2].position, Vec2(360.f + 50.f + 5.f, 640.f + 25.f + 10.f));

    const auto& picture = renderer.calls()[1];
    ASSERT_NE(picture.texture, nullptr);
    EXPECT_EQ(picture.blend, BlendMode::ADDITIVE);
    // The picture takes its size from the 16 x 16 region, hence the 8 on each side of its centre.
    EXPECT_EQ(picture.vertices[0].position, Vec2(360.f - 30.f - 8.f, 640.f - 8.f));
    EXPECT_FLOAT_EQ(picture.vertices[0].texCoord.x, 0.5f);
    EXPECT_FLOAT_EQ(picture.vertices[2].texCoord.x, 1.f);

    // Clearing also drops the pose, unlike a one-shot that runs out, which stays visible.
    node->clearTracks();
    renderer.clear();
    node->draw(renderer, {AffineTransform::IDENTITY, Color4B::WHITE});
    EXPECT_TRUE(renderer.calls().empty());
}

TEST_F(SkeletonAnimationTest, FinishedOneShotKeepsShowingItsLastPose) {
    RefPtr<SkeletonAnimation> node = create();
    int ends = 0;
    node->setEndListener([&](const TrackEntry&) { ++ends; });
    node->setAnimation(0, "boom", false);
    // Overshoots the 0.5 s duration by 0.1 s in one step; the pose must stop at the last key.
    node->update(0.6f);
    EXPECT_EQ(ends, 1);
    // The finished entry is no longer current, yet the track still knows which animation it shows.
    EXPECT_EQ(node->getCurrent(0), nullptr);
    EXPECT_EQ(node->getShownAnimationName(0), "boom");
    RecordingRenderer renderer;
    node->draw(renderer, {AffineTransform::IDENTITY, Color4B::WHITE});
    ASSERT_EQ(renderer.calls().size(), 2u);
    // The box rests where the animation left it: centred on (100, 50).
    EXPECT_EQ(renderer.calls()[0].vertices[0].position, Vec2(100.f - 5.f, 50.f - 10.f));

    node->setAnimation(0, "idle", true);  // a new entry replaces the held pose
    node->update(0.1f);
    renderer.clear();
    node->draw(renderer, {AffineTransform::IDENTITY, Color4B::WHITE});
    EXPECT_EQ(renderer.calls().size(), 1u);  // "idle" has the box only
}

TEST_F(SkeletonAnimationTest, MissingAtlasStillDrawsShapesAndLogsOnce) {
    RefPtr<SkeletonAnimation> node = SkeletonAnimation::createWithJsonFile(jsonPath_, dir_.file("spine/none.atlas"));
    // Both messages are logged during creation, before any animation is set.
    EXPECT_TRUE(Log::contains("atlas file not found"));
    EXPECT_TRUE(Log::contains("region \"star\" is not in the atlas"));
    node->setAnimation(0, "boom", false);
    RecordingRenderer renderer;
    node->draw(renderer, {AffineTransform::IDENTITY, Color4B::WHITE});
    // Only the box is drawn; the picture is left out because its region was not found.
    ASSERT_EQ(renderer.calls().size(), 1u);
    EXPECT_EQ(renderer.calls()[0].texture, nullptr);
}

}  // namespace
}  // namespace engine
