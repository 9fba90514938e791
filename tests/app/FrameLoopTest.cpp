// The executable's frames run headless, in process: scripted input reaching the demo button,
// screenshots after given frames, the end request, the real-time beat, and the state dump.

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <rapidjson/document.h>

#include "DemoScene.h"
#include "app/FrameLoop.h"
#include "app/StateDump.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/Image.h"

namespace tandrelle {
namespace {

// Gives each test a newly made demo scene running in a reset Director, and a folder of its own for
// the files it writes.
class FrameLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEcho(false);
        // The Director is shared by the whole process, so whatever an earlier test left must go
        // before the new scene is started.
        engine::Director::reset();
        // Process id and test name together keep test programs running side by side out of each
        // other's files.
        folder_ =
            std::filesystem::temp_directory_path() / ("tandrelle-frame-loop-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
        engine::Director::getInstance()->runWithScene(DemoScene::createScene());
    }
    void TearDown() override {
        engine::Director::reset();
        std::filesystem::remove_all(folder_);
    }

    std::string file(const std::string& name) const { return (folder_ / name).string(); }
    static std::vector<ScriptedEvent> script(const char* text) { return parseScriptedInput(text).events; }
    // Goes through the JSON text and back, so the tests see what a reader of the dump would see.
    static rapidjson::Document dumpOf(unsigned framesRun) {
        rapidjson::Document json;
        json.Parse(collectState(engine::Director::getInstance()->getRunningScene(), framesRun).toJson().c_str());
        return json;
    }

    std::filesystem::path folder_;
};

TEST_F(FrameLoopTest, AScriptedTapPressesTheDemoButton) {
    AppOptions options;
    options.frames = 30;
    // The button is 360 x 112 around (360, 260).
    FrameLoop loop(options, script("5 down 360 260\n6 move 365 262\n8 up 365 262\n"
                                   "20 down 100 1200\n21 up 100 1200\n"));
    // The button spans x 180 to 540 and y 204 to 316. The first tap goes down and up inside it,
    // with a small move between; the second, at (100, 1200), lies outside.
    runHeadless(loop);
    EXPECT_EQ(loop.getFramesRun(), 30u);
    rapidjson::Document dump = dumpOf(loop.getFramesRun());
    EXPECT_STREQ(dump["scene"].GetString(), "DemoScene");
    EXPECT_EQ(dump["frame"].GetInt(), 30);
    // One press, not two: the tap outside must not count.
    EXPECT_EQ(dump["buttonPresses"].GetInt(), 1);
}

TEST_F(FrameLoopTest, RealtimeKeepsHeadlessFramesOnTheSixtyASecondBeat) {
    AppOptions options;
    // 13 frames have 12 gaps between them, and 12 x 1000 / 60 gives the 200 ms expected below.
    options.frames = 13;
    options.realtime = true;
    FrameLoop loop(options, {});
    EXPECT_TRUE(loop.keepsRealTime());
    const auto start = std::chrono::steady_clock::now();
    runHeadless(loop);
    // A lower bound only: a busy machine may run them slower, never faster.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(12 * 1000 / 60));
    // Without the option, headless frames are not held to the clock.
    EXPECT_FALSE(FrameLoop(AppOptions{}, {}).keepsRealTime());
}

TEST_F(FrameLoopTest, TheBackKeyEndsTheRun) {
    AppOptions options;
    // Only an upper limit, so that a key that failed to end the run would still let the test
    // finish.
    options.frames = 500;
    FrameLoop loop(options, script("12 key back\n"));
    runHeadless(loop);
    // The key is scripted for 12 and the count stops at 13, far short of 500.
    EXPECT_EQ(loop.getFramesRun(), 13u);
    EXPECT_STREQ(dumpOf(loop.getFramesRun())["lastKey"].GetString(), "back");
}

TEST_F(FrameLoopTest, ScreenshotsAreFullSizePngsTakenAfterTheirFrame) {
    AppOptions options;
    options.frames = 10;
    // With 10 frames to run, 3 is reached and 20 is not.
    options.screenshotsAt = {{3, file("early.png")}, {20, file("never.png")}};
    // SetUp does not make the "shots" folder, so saving the picture has to create it.
    options.screenshot = file("shots/last.png");
    FrameLoop loop(options, {});
    runHeadless(loop);
    // One missed screenshot makes finish() report failure, yet the other two must still have been
    // written.
    EXPECT_FALSE(loop.finish()) << "the screenshot after frame 20 was never reached";
    for (const char* name : {"early.png", "shots/last.png"}) {
        std::ifstream in(file(name), std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        engine::Image image;
        // Decoding shows that the file is a whole picture; the size is the full design size, even
        // without a window.
        ASSERT_TRUE(engine::Image::decode(bytes, image)) << name;
        EXPECT_EQ(image.width, 720);
        EXPECT_EQ(image.height, 1280);
    }
    EXPECT_FALSE(std::filesystem::exists(file("never.png")));
}

TEST_F(FrameLoopTest, TheStateDumpIsWrittenAsJson) {
    StateDump dump = collectState(engine::Director::getInstance()->getRunningScene(), 7);
    // Quotes and line breaks must be escaped in JSON, so this value would break a dump that wrote
    // its strings raw.
    dump.set("note", std::string("quote \" and newline \n"));
    ASSERT_TRUE(dump.writeTo(file("state.json")));
    std::ifstream in(file("state.json"));
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    rapidjson::Document json;
    // The parser's verdict comes first, because the lookups below need a valid document; on
    // failure the raw text is printed.
    ASSERT_FALSE(json.Parse(text.c_str()).HasParseError()) << text;
    EXPECT_STREQ(json["scene"].GetString(), "DemoScene");
    EXPECT_EQ(json["frame"].GetInt(), 7);
    EXPECT_STREQ(json["note"].GetString(), "quote \" and newline \n");
    // Looking members up by name says nothing about their order, so the positions in the raw text
    // are compared.
    EXPECT_LT(text.find("\"scene\""), text.find("\"frame\"")) << "members keep their order";
}

// Uses no fixture, as it needs neither a Director nor a folder. Without a scene the member is
// still there, but null, so a reader can look it up in every dump.
TEST(StateDumpWithoutScene, NamesNoScene) {
    rapidjson::Document json;
    json.Parse(collectState(nullptr, 0).toJson().c_str());
    EXPECT_TRUE(json["scene"].IsNull());
    EXPECT_EQ(json["frame"].GetInt(), 0);
}

}  // namespace
}  // namespace tandrelle
