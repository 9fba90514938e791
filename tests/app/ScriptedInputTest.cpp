/*
 * Checks how a text script of touches and keys becomes engine input. The parser cases cover
 * accepted lines, the ordering by frame and the errors that name the line; the file cases run the
 * same parsing from disk. The player cases send parsed events through the Director's dispatcher to
 * listeners attached to a running scene, and these append what they receive to one list of
 * strings. The player is called with rising frame numbers, and the list shows what has arrived
 * after each step.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/ScriptedInput.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/scene/Scene.h"

namespace tandrelle {
namespace {

using engine::KeyCode;
using engine::Vec2;
using Kind = ScriptedEvent::Kind;

TEST(ScriptedInputParser, ReadsTouchesAndKeys) {
    // Beside the events the script has a comment line, a line of blanks and a line ending in \r\n;
    // the first two give no event and the third parses like the rest.
    ScriptParseResult result = parseScriptedInput(
        "# a tap and the back key\n"
        "10 down 360 640\n"
        "  \n"
        "11 move 361.5 630.25\n"
        "12 up 362 620\r\n"
        "20 key back\n"
        "21 key 3\n"
        "22 key left\n");
    ASSERT_TRUE(result.ok()) << result.error;
    std::vector<ScriptedEvent> expected = {
        {10, Kind::TOUCH_DOWN, Vec2(360.f, 640.f), KeyCode::NONE},
        {11, Kind::TOUCH_MOVE, Vec2(361.5f, 630.25f), KeyCode::NONE},
        {12, Kind::TOUCH_UP, Vec2(362.f, 620.f), KeyCode::NONE},
        {20, Kind::KEY, Vec2(), KeyCode::BACK},
        {21, Kind::KEY, Vec2(), KeyCode::DIGIT_3},
        {22, Kind::KEY, Vec2(), KeyCode::LEFT_ARROW},
    };
    EXPECT_EQ(result.events, expected);
}

// The file mixes frames 5 and 2. Frame 2's down and move must come first, then frame 5's up and
// key in the order written; an unstable sort could swap events that share a frame.
TEST(ScriptedInputParser, OrdersByFrameKeepingTheFileOrderWithinAFrame) {
    ScriptParseResult result = parseScriptedInput("5 up 1 1\n2 down 1 1\n5 key right\n2 move 2 2\n");
    ASSERT_TRUE(result.ok());
    std::vector<Kind> kinds;
    for (const ScriptedEvent& e : result.events) kinds.push_back(e.kind);
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::TOUCH_DOWN, Kind::TOUCH_MOVE, Kind::TOUCH_UP, Kind::KEY}));
}

struct BadScript {
    const char* text;
    const char* messagePart;
};

class ScriptedInputErrors : public ::testing::TestWithParam<BadScript> {};

TEST_P(ScriptedInputErrors, NameTheLineAndTheProblem) {
    ScriptParseResult result = parseScriptedInput(GetParam().text);
    EXPECT_FALSE(result.ok());
    // One bad line discards the whole script: the second case has a good first line, yet yields no
    // events.
    EXPECT_TRUE(result.events.empty());
    EXPECT_NE(result.error.find(GetParam().messagePart), std::string::npos) << result.error;
}

INSTANTIATE_TEST_SUITE_P(Cases, ScriptedInputErrors,
                         ::testing::Values(BadScript{"down 1 2\n", "line 1: expected a frame number"},
                                           BadScript{"1 down 1 2\n-3 up 1 2\n", "line 2: expected a frame number"},
                                           BadScript{"1 tap 1 2\n", "unknown event \"tap\""},
                                           BadScript{"1 down 1\n", "\"down\" needs two coordinates"},
                                           BadScript{"1 move 1 y\n", "\"move\" needs two coordinates"},
                                           BadScript{"1 up 1 2 3\n", "unexpected text"},
                                           BadScript{"\n\n1 key escape\n", "line 3: unknown key \"escape\""},
                                           BadScript{"1 key\n", "unknown key"},
                                           BadScript{"1.5 key back\n", "expected a frame number"}));

TEST(ScriptedInputFile, AMissingFileIsAnError) {
    ScriptParseResult result = loadScriptedInput("/nonexistent/input.txt");
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find("/nonexistent/input.txt"), std::string::npos);
}

TEST(ScriptedInputFile, ReadsAFile) {
    std::filesystem::path path = std::filesystem::temp_directory_path() / "tandrelle-scripted-input-test.txt";
    // The unnamed stream closes at the end of this statement, which flushes the text before it is
    // read back.
    std::ofstream(path) << "3 down 10 20\n";
    ScriptParseResult result = loadScriptedInput(path.string());
    // Removed before the assertions, so a failing one leaves no file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(result.ok()) << result.error;
    ASSERT_EQ(result.events.size(), 1u);
    EXPECT_EQ(result.events[0].location, Vec2(10.f, 20.f));
}

// Records what a scene-graph touch listener and key listener receive.
class ScriptedInputPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::reset();
        scene_ = engine::Scene::create();
        auto touches = engine::EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [this](engine::Touch* t, engine::Event*) { return record("began", t); };
        touches->onTouchMoved = [this](engine::Touch* t, engine::Event*) { record("moved", t); };
        touches->onTouchEnded = [this](engine::Touch* t, engine::Event*) { record("ended", t); };
        auto keys = engine::EventListenerKeyboard::create();
        keys->onKeyPressed = [this](KeyCode, engine::Event*) { received_.push_back("pressed"); };
        keys->onKeyReleased = [this](KeyCode, engine::Event*) { received_.push_back("released"); };
        dispatcher()->addEventListenerWithSceneGraphPriority(touches, scene_);
        dispatcher()->addEventListenerWithSceneGraphPriority(keys, scene_);
        engine::Director::getInstance()->runWithScene(scene_);
    }
    // The listeners point to this fixture, so the Director that calls them is reset before the
    // fixture goes.
    void TearDown() override { engine::Director::reset(); }

    engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }
    // Cuts coordinates to whole numbers, which suits scripts with whole ones. The true it returns
    // is onTouchBegan's answer, claiming the touch so that its moves and end follow.
    bool record(const std::string& what, engine::Touch* touch) {
        received_.push_back(what + " " + std::to_string(int(touch->getLocation().x)) + "," +
                            std::to_string(int(touch->getLocation().y)));
        return true;
    }

    engine::RefPtr<engine::Scene> scene_;
    std::vector<std::string> received_;
};

TEST_F(ScriptedInputPlayerTest, DeliversEachEventOnceItsFrameIsReached) {
    ScriptedInputPlayer player(parseScriptedInput("0 down 100 200\n2 move 110 190\n2 up 120 180\n4 key back\n").events);
    player.deliver(0, *dispatcher());
    EXPECT_EQ(received_, (std::vector<std::string>{"began 100,200"}));
    player.deliver(1, *dispatcher());
    EXPECT_EQ(received_.size(), 1u);
    // Both events of frame 2 arrive in this one call, in script order.
    player.deliver(2, *dispatcher());
    EXPECT_EQ(received_, (std::vector<std::string>{"began 100,200", "moved 110,190", "ended 120,180"}));
    EXPECT_FALSE(player.finished());
    // A frame that was skipped still gets its events.
    player.deliver(9, *dispatcher());
    // One key line gives a press and a release within the same call.
    EXPECT_EQ(received_.back(), "released");
    EXPECT_EQ(received_[received_.size() - 2], "pressed");
    EXPECT_TRUE(player.finished());
    // Nothing is sent twice: three touch entries and two key entries remain 5.
    player.deliver(10, *dispatcher());
    EXPECT_EQ(received_.size(), 5u);
}

}  // namespace
}  // namespace tandrelle
