// What the result popup shows for each mode: the stage outcome with its buttons and stars, the
// hundred-balls and classic scores, the versus outcome with both players, and its sound.

#include "InGamePopupTestSupport.h"
#include "popups/GameResultPopup.h"

namespace {

// Each test opens a popup of its own and finds what it shows by walking the node tree. The result
// numbers depend on the mode: a stage takes cleared, last stage, score, stars and the reward
// points before and after, while versus starts with the outcome and the two block counts.
class ResultPopupModeTest : public game_testing::InGamePopupTest {
protected:
    // The last three arguments of CreateLayer are null in every call, so no test here covers them.
    // For versus, the names come as flag code and name of the player, then flag code and name of
    // the opponent.
    engine::RefPtr<GameResultPopup> OpenResult(GameMode mode, std::vector<int> results,
                                               std::vector<std::string> names = {}) {
        return Attach(GameResultPopup::CreateLayer(mode, std::move(results), std::move(names), nullptr, nullptr, nullptr));
    }

    // Whole strings are compared, so a search for "57" is not satisfied by a label reading "4157".
    static bool HasText(const engine::Node* root, const std::string& text) {
        const std::vector<std::string> texts = VisibleTexts(root);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // The animation name keeps other skeletons out of the count, such as the result word, which
    // plays "fail" after a lost stage.
    static int VisibleStars(const GameResultPopup* popup) {
        int shown = 0;
        for (const engine::SkeletonAnimation* star : AllOf<engine::SkeletonAnimation>(popup))
            if (star->isVisible() && star->getShownAnimationName() == "result_star") ++shown;
        return shown;
    }

    // Returns the first match in depth-first order, whether visible or not. Frame objects are
    // compared, not names, so the cache has to hand out the same object the sprite was given. An
    // unknown name yields a null frame; without the check on it, a sprite that has no frame would
    // count as a match.
    static const engine::Sprite* SpriteShowing(const engine::Node* root, const std::string& frameName) {
        const engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
        for (const engine::Sprite* sprite : AllOf<engine::Sprite>(root))
            if (frame && sprite->getSpriteFrame() == frame) return sprite;
        return nullptr;
    }
    // Two opposite corners are converted to world space, so the scale of the node and its parents
    // is included. The result is the true outline only for a node that is neither rotated nor
    // mirrored.
    static engine::Rect WorldRect(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        const engine::Vec2 low = node->convertToWorldSpace(engine::Vec2::ZERO);
        const engine::Vec2 high = node->convertToWorldSpace(engine::Vec2(size.width, size.height));
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    // Walks the tree recursively, the root first and then each child's subtree in order. The
    // dynamic_cast also accepts derived types. The pointers are not owned and hold only as long as
    // the popup's tree does.
    template <typename T>
    static std::vector<const T*> AllOf(const engine::Node* root) {
        std::vector<const T*> found;
        if (auto* node = dynamic_cast<const T*>(root)) found.push_back(node);
        for (const auto& child : root->getChildren())
            for (const T* inner : AllOf<T>(child.get())) found.push_back(inner);
        return found;
    }
};

// Next needs a cleared stage that is not the last; retry needs a failed one. With {1, 1} both are
// absent, which an "else retry" shortcut would get wrong.
TEST_F(ResultPopupModeTest, TheStageOutcomeChoosesBetweenNextAndRetry) {
    const struct {
        int cleared, last;
        bool next, retry;
        const char* background;
    } outcomes[] = {
        {1, 0, true, false, "stage_popup.webp"},
        {0, 0, false, true, "stage_popup.webp"},
        {1, 1, false, false, "stage_popup.webp"},  // the last stage has no next one
    };
    for (const auto& o : outcomes) {
        auto popup = OpenResult(GameMode::Stage, {o.cleared, o.last, 4000, o.cleared ? 3 : 0, 0, 0});
        // A failure prints the two flags side by side, so "10" means cleared and not the last
        // stage.
        EXPECT_EQ(ShowsFrame(popup.get(), "bt_next.webp"), o.next) << o.cleared << o.last;
        EXPECT_EQ(ShowsFrame(popup.get(), "bt_retry.webp"), o.retry) << o.cleared << o.last;
        EXPECT_TRUE(ShowsFrame(popup.get(), o.background));
        EXPECT_TRUE(ShowsFrame(popup.get(), "share_bt.webp"));
        EXPECT_TRUE(HasText(popup.get(), "4000"));
        popup->removeFromParent();
    }
}

// The fourth number asks for two stars, and each plays "snd12" once, so the sound count also tells
// how many times a star was animated.
TEST_F(ResultPopupModeTest, StarsAppearOneAfterAnotherAndOnlyOnce) {
    auto popup = OpenResult(GameMode::Stage, {1, 0, 7, 2, 0, 0});
    EXPECT_EQ(VisibleStars(popup.get()), 1) << "the first star comes at once";
    RunFor(0.25f);
    EXPECT_EQ(VisibleStars(popup.get()), 2);
    // Two more seconds would give an unwanted third star time to appear, and show whether a star
    // vanishes when its animation ends.
    RunFor(2.f);
    EXPECT_EQ(VisibleStars(popup.get()), 2) << "the stars stay after their animation";
    EXPECT_EQ(TimesHeard("snd12"), 2);

    popup->OnRefresh();
    RunFor(1.f);
    EXPECT_EQ(TimesHeard("snd12"), 2) << "shown stars are not animated again";
}

// The extra refresh could add a second word, and the wait could outlast the first. A count of
// exactly 1 rules out both: 2 would mean a duplicate, 0 a word that disappeared.
TEST_F(ResultPopupModeTest, TheResultWordIsAddedOnceAndStays) {
    auto popup = OpenResult(GameMode::Stage, {0, 0, 7, 0, 0, 0});
    popup->OnRefresh();
    RunFor(3.f);
    const auto animations = AllOf<engine::SkeletonAnimation>(popup.get());
    const long fails = std::count_if(animations.begin(), animations.end(), [](const engine::SkeletonAnimation* a) {
        return a->isVisible() && a->getShownAnimationName() == "fail";
    });
    EXPECT_EQ(fails, 1);
}

TEST_F(ResultPopupModeTest, HundredBallsAndClassicShowTheirScores) {
    // The stored best, 91, differs from the 57 of the classic game below, so finding "91" proves
    // that the popup reads the saved score and not only its own result numbers.
    MainManager::GetInstance()->SetScore(0, 91);
    auto hundred = OpenResult(GameMode::HundredBall, {4100, 0, 2});
    EXPECT_TRUE(ShowsFrame(hundred.get(), "100balls_popup.webp"));
    EXPECT_TRUE(HasText(hundred.get(), "4100"));
    EXPECT_TRUE(ShowsFrame(hundred.get(), "bt_retry.webp"));
    EXPECT_FALSE(ShowsFrame(hundred.get(), "bt_next.webp"));
    hundred->removeFromParent();

    auto classic = OpenResult(GameMode::Classic, {57, 0, 5});
    EXPECT_TRUE(ShowsFrame(classic.get(), "classic_popup.webp"));
    EXPECT_TRUE(HasText(classic.get(), "57"));
    EXPECT_TRUE(HasText(classic.get(), "91")) << "the best classic score";
    EXPECT_FALSE(HasText(classic.get(), "4100"));
}

// The rewarded-advertisement button lies wholly inside the board of every mode that offers it,
// in every language's picture; the board's top edge, with the counters on it, stays in place.
TEST_F(ResultPopupModeTest, TheWatchAdButtonSitsInsideTheBoard) {
    const struct {
        GameMode mode;
        std::vector<int> results;
        const char* board;
    } modes[] = {{GameMode::Stage, {1, 0, 5, 3, 0, 0}, "stage_popup.webp"},
                 {GameMode::HundredBall, {4100, 0, 2}, "100balls_popup.webp"},
                 {GameMode::Classic, {57, 0, 5}, "classic_popup.webp"}};
    // A language is an index into this list. The same index selects the language and names the
    // button picture, so a language added to the list is tested without further changes here.
    const auto& codes = MetaInfo::GetInstance()->languageCodes;
    for (int language = 0; language < static_cast<int>(codes.size()); ++language) {
        UseLanguage(language);
        for (const auto& m : modes) {
            auto popup = OpenResult(m.mode, m.results);
            const engine::Sprite* board = SpriteShowing(popup.get(), m.board);
            const engine::Sprite* button = SpriteShowing(popup.get(), "ad_reward_result_" + codes[language] + ".webp");
            // The test has to stop here when a sprite is missing, because WorldRect dereferences
            // both pointers.
            ASSERT_TRUE(board && button) << m.board << " " << codes[language];
            const engine::Rect boardRect = WorldRect(board), buttonRect = WorldRect(button);
            // Both rectangles are parallel to the axes, so the button lies inside once its lower
            // left and upper right corners do.
            EXPECT_TRUE(boardRect.containsPoint(buttonRect.origin) &&
                        boardRect.containsPoint(buttonRect.origin +
                                                engine::Vec2(buttonRect.size.width, buttonRect.size.height)))
                << m.board << " " << codes[language];
            // The top edge is 525 + 380 = 905 for all three boards. Only this edge is fixed; a
            // board may reach further down to make room for the button.
            EXPECT_FLOAT_EQ(boardRect.getMaxY(), 525.f + 760.f / 2.f) << m.board;
            popup->removeFromParent();
        }
    }
}

// The first number is 1 for a win, 0 for a loss and 2 for a draw. The player's word stays on the
// left at x 155 either way, while the box moves to the winner: x 157 for the player, 438 for the
// opponent.
TEST_F(ResultPopupModeTest, VersusShowsBothPlayersAndMarksTheWinner) {
    const struct {
        int outcome;
        float winBoxX;  // in the board's space; 0 for none
        const char* myWord;
    } outcomes[] = {{1, 157.f, "multi_win_text.webp"}, {0, 438.f, "multi_lose_text.webp"}, {2, 0.f, nullptr}};
    for (const auto& o : outcomes) {
        auto popup = OpenResult(GameMode::Multi, {o.outcome, 12, 9, 40}, {"de", "Mara", "us", "Oliver417"});
        const auto boxes = SpritesShowing(popup.get(), "multi_win_box.webp");
        ASSERT_EQ(boxes.size(), o.winBoxX > 0.f ? 1u : 0u) << o.outcome;
        if (!boxes.empty()) {
            EXPECT_FLOAT_EQ(boxes.front()->getPositionX(), o.winBoxX);
        }
        // The draw picture must show exactly when neither a win nor a loss word is expected, so a
        // null myWord stands for the draw.
        EXPECT_EQ(ShowsFrame(popup.get(), "multi_draw_text.webp"), o.myWord == nullptr);
        if (o.myWord) {
            EXPECT_FLOAT_EQ(SpritesShowing(popup.get(), o.myWord).front()->getPositionX(), 155.f);
        }
        EXPECT_TRUE(ShowsFrame(popup.get(), "de.webp"));
        EXPECT_TRUE(ShowsFrame(popup.get(), "us.webp"));
        EXPECT_TRUE(HasText(popup.get(), "Mara"));
        EXPECT_TRUE(HasText(popup.get(), "Oliver417"));
        EXPECT_TRUE(ShowsFrame(popup.get(), "bt_retry.webp"));
        EXPECT_FALSE(ShowsFrame(popup.get(), "playtime_on.webp")) << "no play-time present in versus";
        EXPECT_FALSE(ShowsFrame(popup.get(), "playtime_off.webp"));
        EXPECT_FALSE(ShowsFrame(popup.get(), "ad_reward_result_en.webp")) << "no rewarded advertisement in versus";
        EXPECT_EQ(SpritesShowing(popup.get(), "de.webp").front()->getContentSize(), engine::Size(67.f, 46.f));
        popup->removeFromParent();
    }
}

// The versus result shows both players' broken blocks and, in the player's language, how the
// match ended.
TEST_F(ResultPopupModeTest, AVersusResultShowsBothCountsAndHowTheMatchEnded) {
    const struct {
        MatchEnd end;
        const char* english;
    } ends[] = {{MatchEnd::Cleared, "A board was cleared"},
                {MatchEnd::Time, "Time is up"},
                {MatchEnd::OpponentLeft, "Your opponent left"},
                {MatchEnd::ConnectionLost, "Connection lost"}};
    for (const auto& e : ends) {
        auto popup = OpenResult(GameMode::Multi, {1, 31, 27, 40}, {"de", "Mara", "us", "Oliver417"});
        // The reason for the end is not among the result numbers; it is given separately after the
        // popup is open.
        popup->ShowMatchEnd(e.end);
        EXPECT_TRUE(HasText(popup.get(), "31"));
        EXPECT_TRUE(HasText(popup.get(), "27"));
        EXPECT_TRUE(HasText(popup.get(), e.english)) << MatchEndName(e.end);
        popup->removeFromParent();
    }
    UseLanguage(2);  // ja
    auto popup = OpenResult(GameMode::Multi, {2, 5, 5, 40}, {"jp", "Mara", "us", "Oliver417"});
    popup->ShowMatchEnd(MatchEnd::Time);
    EXPECT_TRUE(HasText(popup.get(), "タイムアップ"));
}

TEST_F(ResultPopupModeTest, ALongNameStaysOnOneLineOfItsBox) {
    auto popup = OpenResult(GameMode::Multi, {1, 12, 9, 40}, {"de", "Mara", "us", "Bartholomew999"});
    const auto labels = AllOf<engine::Label>(popup.get());
    // The label is looked up by its full text, so a name that was cut or given an ellipsis would
    // not be found.
    const auto name = std::find_if(labels.begin(), labels.end(),
                                   [](const engine::Label* l) { return l->getString() == "Bartholomew999"; });
    ASSERT_NE(name, labels.end());
    // The 14 letters and digits are fitted by a font smaller than 25, while the label keeps its
    // 120 by 28 box.
    EXPECT_LT((*name)->getSystemFontSize(), 25.f);
    EXPECT_EQ((*name)->getContentSize(), engine::Size(120.f, 28.f));
}

// A first number of 0 is a loss only in stage and versus. In classic and hundred balls that place
// holds the score, so 0 points still get the ordinary sound "11".
TEST_F(ResultPopupModeTest, ALossSoundsDifferentlyFromEveryOtherEnd) {
    const struct {
        GameMode mode;
        std::vector<int> results;
        const char* sound;
    } ends[] = {
        {GameMode::Stage, {0, 0, 3, 0, 0, 0}, "12"}, {GameMode::Multi, {0, 1, 2, 3}, "12"},
        {GameMode::Stage, {1, 0, 3, 1, 0, 0}, "11"}, {GameMode::Multi, {2, 1, 1, 3}, "11"},
        {GameMode::Classic, {0, 0, 0}, "11"},        {GameMode::HundredBall, {0, 0, 0}, "11"},
    };
    for (const auto& end : ends) {
        // The list is emptied before each popup opens, so its front is the first sound of this
        // popup and not one left from the row before.
        ForgetEffects();
        auto popup = OpenResult(end.mode, end.results, {"kr", "Minji", "jp", "Haruto"});
        ASSERT_FALSE(EffectsHeard().empty());
        EXPECT_EQ(EffectsHeard().front(), end.sound) << static_cast<int>(end.mode) << " " << end.results[0];
        popup->removeFromParent();
        RunFor(0.1f);  // past the sound manager's repeat guard
    }
}

TEST_F(ResultPopupModeTest, TooFewResultNumbersCountAsZero) {
    // {1} is read as {1, 0, 0, 0, 0, 0}: cleared, not the last stage, score 0. That is why the
    // next button and the text "0" are expected.
    auto popup = OpenResult(GameMode::Stage, {1});
    EXPECT_TRUE(engine::Log::contains("the missing ones count as 0"));
    EXPECT_TRUE(HasText(popup.get(), "0"));
    EXPECT_TRUE(ShowsFrame(popup.get(), "bt_next.webp"));
}

}  // namespace
