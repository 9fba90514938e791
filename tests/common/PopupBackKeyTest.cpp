// The back key over every popup that answers it: the key stops at the popup (the screen below
// never hears it), the popup's answer waits for the next frame, and then it gives its answer once.

#include <gtest/gtest.h>

#include "PopupTestSupport.h"
#include "bridge/MultiMatchPopup.h"
#include "consent/GdprManager.h"
#include "consent/GdprPopup.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "menus/ExitGamePopup.h"
#include "menus/GameCenterPopup.h"
#include "menus/GameOptionPopup.h"
#include "menus/MessagePopup.h"
#include "menus/RewardPopup.h"
#include "menus/ShopPopup.h"
#include "menus/TresureBoxPopup.h"
#include "popups/ContinuePopup.h"
#include "popups/GamePausePopup.h"
#include "popups/GameResultPopup.h"
#include "popups/HelpPopup.h"
#include "promotion/CrossPopup.h"

namespace {

using Callback = std::function<void()>;

class PopupBackKeyTest : public game_testing::PopupTestFixture {
protected:
    // One list serves every row, since all the popups are built inside the same test.
    std::vector<const char*> Sheets() const override {
        return {"pList/1_main.plist", "pList/2_slide_menu.plist", "pList/4_shop.plist", "pList/5_result.plist",
                "pList/6_help.plist", "pList/7_pop.plist",        "pList/block.plist",  "pList/clipping.plist",
                "pList/flag.plist",   "pList/gdpr.plist"};
    }
};

TEST_F(PopupBackKeyTest, TheKeyStopsAtThePopupWhichAnswersOnceDuringTheNextFrame) {
    // Each row puts `a` where the back key should arrive and empty braces in the other callback
    // slots: MessagePopup takes it third with the OK button, but fourth with yes/no. An answer
    // through another slot therefore does not raise the count. RewardPopup expects 0: it must hold
    // the key back from the screen below, yet not run its callback in the frames watched.
    const struct {
        const char* name;
        // Builds the popup with `answer` as the callback the back key should reach.
        std::function<engine::RefPtr<engine::Node>(Callback answer)> create;
        int answers;  // how often `answer` runs in the second after the key
    } cases[] = {
        {"ExitGamePopup", [](Callback a) { return ExitGamePopup::CreateLayer({}, a, {}); }, 1},
        {"MessagePopup ok", [](Callback a) { return MessagePopup::CreateLayer("?", MESSAGE_BTN_OK, a, {}); }, 1},
        {"MessagePopup yes/no", [](Callback a) { return MessagePopup::CreateLayer("?", MESSAGE_BTN_YES_NO, {}, a); }, 1},
        {"RewardPopup", [](Callback a) { return RewardPopup::CreateLayer(5, a); }, 0},
        {"TresureBoxPopup", [](Callback a) { return TresureBoxPopup::CreateLayer(a); }, 1},
        {"ShopPopup", [](Callback a) { return ShopPopup::CreateLayer(false, a); }, 1},
        {"GameOptionPopup", [](Callback a) { return GameOptionPopup::CreateLayer(a); }, 1},
        {"GameCenterPopup", [](Callback a) { return GameCenterPopup::CreateLayer(a); }, 1},
        {"HelpPopup", [](Callback a) { return HelpPopup::CreateLayer(a); }, 1},
        {"GamePausePopup", [](Callback a) { return GamePausePopup::CreateLayer(false, {}, {}, a); }, 1},
        {"GameResultPopup",
         [](Callback a) { return GameResultPopup::CreateLayer(GameMode::Stage, {1, 0, 1, 3, 0, 18}, {}, {}, {}, a); },
         1},
        {"ContinuePopup", [](Callback a) { return ContinuePopup::CreateLayer(10, {}, a); }, 1},
        {"GdprPopup", [](Callback a) { return GdprPopup::CreateLayer(GDPR_BTN_OPTION, a); }, 1},
        {"MultiMatchPopup", [](Callback a) { return MultiMatchPopup::CreateLayer("", a); }, 1},
        {"CrossPopup", [](Callback a) { return CrossPopup::CreateShownLayer(a); }, 1},
    };
    Host().country = "de";
    // Dropped after the country is set, so that a manager created from here on starts with "de" in
    // place.
    GdprManager::purgeGdprManager();
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    for (const auto& c : cases) {
        // A new scene for each row, so that no popup of an earlier row is there to take the key.
        ReplaceRunningScene();
        int heardBelow = 0, answered = 0;
        auto below = engine::Node::create();
        RunningScene()->addChild(below.get(), 0);
        auto listener = engine::EventListenerKeyboard::create();
        listener->onKeyReleased = [&heardBelow](engine::KeyCode, engine::Event*) { ++heardBelow; };
        // The priority follows the node's place in the scene, under the popup opened later, so
        // this listener gets the key after the popup and only if the popup lets it pass.
        dispatcher->addEventListenerWithSceneGraphPriority(listener.get(), below.get());
        engine::RefPtr<engine::Node> popup = c.create([&answered] { ++answered; });
        ASSERT_NE(popup, nullptr) << c.name;
        Open(popup.get());
        RunFrames(30);  // whatever opens with a motion has settled

        PressBackKey();
        EXPECT_EQ(answered, 0) << c.name << ": answers during the next frame";
        // Sixty frames rather than one leave room for a wrong second answer, so a count of 1 means
        // exactly once.
        RunFrames(60);
        EXPECT_EQ(answered, c.answers) << c.name;
        EXPECT_EQ(heardBelow, 0) << c.name << ": the key went past the popup";
        // The callback holds a reference to this pass's `heardBelow`, so the listener has to go
        // before the variable does; otherwise the next row's key could write to it.
        dispatcher->removeEventListener(listener.get());
    }
}

}  // namespace
