// The Korean terms agreement: its two text panels, the check boxes (ticking, unticking, both at
// the same moment, a drag that leaves a box), where the agreement leads, and the back key.

#include <gtest/gtest.h>

#include <cmath>

#include "ConsentTestSupport.h"
#include "consent/AgreeScene.h"
#include "consent/GdprScene.h"
#include "core/IntroScene.h"
#include "engine/events/TouchInjector.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"

namespace {

using engine::Vec2;

// The check boxes sit 50 below the bottom edge of their 500-high panels (centred 370 above and
// below the middle).
constexpr Vec2 kTermsBox(360.f, 640.f + 370.f - 250.f - 50.f);
// This gives y = 70, with the lower panel's centre taken at 370; the terms box above comes to y =
// 710.
constexpr Vec2 kUserInfoBox(360.f, 370.f - 250.f - 50.f);
// Only 20 below the terms box but 320 to its left, so a drag to here leaves the box sideways.
constexpr Vec2 kBesideTheBoxes(40.f, 690.f);

class AgreeSceneTest : public game_testing::ConsentTestFixture {
protected:
    void SetUp() override {
        ConsentTestFixture::SetUp();
        Main()->languageIndex = 0;
    }

    static MainManager* Main() { return MainManager::GetInstance(); }

    // The frame lies between asking for the scene and looking it up, so the pointer comes from the
    // scene that is then running. It is null if that is not an AgreeScene, and the scene owns it.
    AgreeScene* ShowTerms() {
        engine::Director::getInstance()->replaceScene(AgreeScene::createScene());
        RunFrames(1);
        return Running<AgreeScene>();
    }

    // Looks only at the first child of the running scene and gives null for no scene, no children
    // or another type, so it serves both to fetch a layer and to ask which screen is showing.
    template <typename T>
    static T* Running() {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        return scene && !scene->getChildren().empty() ? dynamic_cast<T*>(scene->getChildren().front().get())
                                                      : nullptr;
    }

    // Reads the recorded agreement, which is separate from the state of the boxes on the screen
    // that GetAgreeTerms reports.
    static bool Agreed() { return MainManager::GetInstance()->GetAgree_kr(); }

    // The labels of the panel whose scroll view is the `index`-th one of the scene.
    static std::vector<engine::Label*> PanelLabels(AgreeScene* terms, size_t index) {
        std::vector<engine::ScrollView*> views;
        for (const auto& panel : terms->getChildren())
            for (const auto& child : panel->getChildren())
                if (auto* view = dynamic_cast<engine::ScrollView*>(child.get())) views.push_back(view);
        std::vector<engine::Label*> labels;
        // An empty list makes the caller's size check fail instead of reading past the end.
        if (index >= views.size()) return labels;
        for (const auto& child : views[index]->getContainer()->getChildren().front()->getChildren())
            labels.push_back(dynamic_cast<engine::Label*>(child.get()));
        return labels;
    }
};

TEST_F(AgreeSceneTest, ThePanelsHoldEveryParagraphWrappedWithTheFirstOnTop) {
    AgreeScene* terms = ShowTerms();
    ASSERT_NE(terms, nullptr);
    const struct {
        size_t panel;
        size_t paragraphs;
        const char* firstKey;
    } cases[] = {{0, 38, "agree_content_0"}, {1, 15, "user_content_0"}};
    const engine::ValueMap texts = engine::FileUtils::getInstance()->getValueMapFromFile(AgreeScene::kTextFile);
    for (const auto& c : cases) {
        std::vector<engine::Label*> labels = PanelLabels(terms, c.panel);
        ASSERT_EQ(labels.size(), c.paragraphs);
        EXPECT_EQ(labels.back()->getString(), texts.at(c.firstKey).asString()) << "placed last, so on top";
        // The labels run from the bottom up: each starts at the height where the one before it
        // ends, without gap or overlap, so in the first panel paragraph 0 is the last of the 38.
        for (size_t i = 1; i < labels.size(); ++i)
            EXPECT_FLOAT_EQ(labels[i]->getPositionY(),
                            labels[i - 1]->getPositionY() + labels[i - 1]->getContentSize().height);
        for (engine::Label* label : labels) EXPECT_LE(label->getContentSize().width, AgreeScene::kTextWidth);
    }
    Screenshot("agree_terms.png");
}

// The panels sit inside the window with their frames whole, and each text view is a whole
// number of lines tall, so no line is cut through when the screen opens.
TEST_F(AgreeSceneTest, ThePanelsFitTheWindowAndOpenOnWholeLines) {
    AgreeScene* terms = ShowTerms();
    ASSERT_NE(terms, nullptr);
    // Measured from a label in the text's own font size, so the check follows a change of
    // kTextFontSize.
    const float lineHeight =
        engine::Label::createWithSystemFont("Ag", "", AgreeScene::kTextFontSize)->getContentSize().height;
    int panels = 0;
    for (engine::Node* child : terms->getChildren()) {
        auto* panel = dynamic_cast<engine::Scale9Sprite*>(child);
        if (!panel) continue;
        ++panels;
        const engine::Rect box = panel->getBoundingBox();
        EXPECT_GE(box.getMinX(), 0.f);
        EXPECT_LE(box.getMaxX(), 720.f);
        EXPECT_GE(box.getMinY(), 0.f);
        EXPECT_LT(box.getMaxY(), 1280.f) << "the first panel starts below the top";
        for (engine::Node* inner : panel->getChildren()) {
            auto* scroll = dynamic_cast<engine::ScrollView*>(inner);
            if (!scroll) continue;
            const float lines = scroll->getViewSize().height / lineHeight;
            // A view of 10.5 lines would be off by 0.5 and fail; the tolerance only allows for
            // float rounding.
            EXPECT_NEAR(lines, std::round(lines), 1e-3f) << "a whole number of lines";
            EXPECT_GE(scroll->getPositionX(), 10.f);
            // The position is relative to the panel, so the right edge is compared with the
            // panel's width and not with its place in the window.
            EXPECT_LE(scroll->getPositionX() + scroll->getViewSize().width, box.size.width - 10.f);
        }
    }
    // Other children are skipped above, so without this count the test would pass with no panel
    // checked at all.
    EXPECT_EQ(panels, 2);
}

TEST_F(AgreeSceneTest, TickingUntickingAndTickingAgainLeavesTheBoxTicked) {
    AgreeScene* terms = ShowTerms();
    for (bool expected : {true, false, true}) {
        Tap(kTermsBox);
        EXPECT_EQ(terms->GetAgreeTerms(), expected);
        EXPECT_EQ(terms->GetCheckMark(AgreeScene::kTermsBoxId)->isVisible(), expected);
    }
    EXPECT_FALSE(terms->GetAgreeUserInfo());
    EXPECT_FALSE(Agreed());
}

TEST_F(AgreeSceneTest, OnlyBothMarksAtTheSameMomentRecordTheAgreement) {
    AgreeScene* terms = ShowTerms();
    Tap(kTermsBox);
    Tap(kTermsBox);
    // The terms box was ticked and unticked just before, so both boxes have been ticked at some
    // time but not together.
    Tap(kUserInfoBox);
    EXPECT_FALSE(Agreed()) << "the first mark was gone when the second came";
    Tap(kTermsBox);
    EXPECT_TRUE(Agreed());
    EXPECT_NE(ReadData("hardwareInfo.json").find("\"agree_kr\":true"), std::string::npos);
    EXPECT_TRUE(terms->GetCheckMark(AgreeScene::kTermsBoxId)->isVisible());
    EXPECT_TRUE(terms->GetCheckMark(AgreeScene::kUserInfoBoxId)->isVisible());
}

TEST_F(AgreeSceneTest, ADragFromABoxToOutsideChangesNothingAndRestoresFullOpacity) {
    AgreeScene* terms = ShowTerms();
    engine::Sprite* box = terms->GetCheckBox(AgreeScene::kTermsBoxId);
    engine::TouchInjector finger;
    finger.press(kTermsBox);
    EXPECT_EQ(box->getOpacity(), AgreeScene::kPressedOpacity);
    finger.moveTo(kBesideTheBoxes);
    EXPECT_EQ(box->getOpacity(), 255);
    finger.moveTo(kTermsBox);
    EXPECT_EQ(box->getOpacity(), AgreeScene::kPressedOpacity);
    for (const auto& child : box->getChildren()) EXPECT_EQ(child->getOpacity(), AgreeScene::kPressedOpacity);
    // The finger came back in and now leaves again, so the release happens outside and must not
    // tick the box, although the press began on it.
    finger.moveTo(kBesideTheBoxes);
    finger.release(kBesideTheBoxes);
    RunFrames(1);
    EXPECT_EQ(box->getOpacity(), 255);
    for (const auto& child : box->getChildren()) EXPECT_EQ(child->getOpacity(), 255);
    EXPECT_FALSE(terms->GetAgreeTerms());
    EXPECT_FALSE(terms->GetCheckMark(AgreeScene::kTermsBoxId)->isVisible());
}

TEST_F(AgreeSceneTest, TheAgreementLeadsToTheConsentScreenWhenConsentIsAskedElseToTheIntro) {
    const struct {
        const char* country;
        bool consentScreen;
    } cases[] = {{"de", true}, {"us", false}};
    for (const auto& c : cases) {
        StartConsent(c.country)->checkGdprOn();
        // Each row needs a fresh screen with unticked boxes, because a tap on a ticked box would
        // untick it.
        ShowTerms();
        Tap(kTermsBox);
        Tap(kUserInfoBox);
        RunFrames(12);  // a 0.2 s fade
        // Both screens are checked, so a row also fails when neither of them is showing.
        EXPECT_EQ(Running<GdprScene>() != nullptr, c.consentScreen) << c.country;
        EXPECT_EQ(Running<IntroScene>() != nullptr, !c.consentScreen) << c.country;
    }
}

TEST_F(AgreeSceneTest, TheBackKeyEndsTheGameOnlyWhileTheScreenTakesTouches) {
    AgreeScene* terms = ShowTerms();
    // With the listener off, the key must do nothing. The same key ends the game once the listener
    // is on again, which shows that the listener's state made the difference.
    terms->GetTouchListener()->setEnabled(false);
    PressBackKey();
    RunFrames(1);
    EXPECT_FALSE(Ended());
    terms->GetTouchListener()->setEnabled(true);
    PressBackKey();
    EXPECT_TRUE(Ended());
    EXPECT_FALSE(Agreed());
}

}  // namespace
