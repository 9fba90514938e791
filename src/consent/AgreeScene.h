#pragma once
// The Korean terms agreement: two scrollable panels of legal text (the terms of use and the
// handling of user information) from "res/agree/agree_k.xml", each with a check box. Once both
// boxes are ticked at the same moment the agreement is recorded and the game moves on to the
// consent screen or the intro. The back key leaves the game.

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Value.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Scene.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

class AgreeScene : public engine::Layer {
public:
    static constexpr const char* kTextFile = "res/agree/agree_k.xml";
    static constexpr int kTermsParagraphs = 38;
    static constexpr int kUserInfoParagraphs = 15;
    static constexpr float kPanelWidth = 700.f;  // 10 inside the window on each side
    static constexpr float kTextWidth = 660.f;   // the scrolled text, 20 inside the panel's frame
    static constexpr float kTextFontSize = 20.f;
    static constexpr uint8_t kPressedOpacity = 100;
    // Ids of the touch objects; 1 means nothing is selected.
    static constexpr int kNothingSelected = 1;
    static constexpr int kTermsBoxId = 2;
    static constexpr int kUserInfoBoxId = 3;

    static engine::RefPtr<engine::Scene> createScene();
    static engine::RefPtr<AgreeScene> create();

    // Acts on a tapped object: a check box id toggles its box, then checkAgree.
    void callback_btn(int id);
    // Dims or restores a selected touch object and its children.
    void setTouchObjectOpacity(engine::Node* node, uint8_t opacity);
    // Records the agreement and moves on once both boxes are ticked.
    void checkAgree();

    void onEnter() override;
    void onExit() override;

    bool GetAgreeTerms() const { return agreeTerms; }
    bool GetAgreeUserInfo() const { return agreeUserInfo; }
    engine::Sprite* GetCheckBox(int id) const;
    engine::Sprite* GetCheckMark(int id) const;
    engine::EventListenerTouchOneByOne* GetTouchListener() const { return touchListener_.get(); }

private:
    AgreeScene();
    ~AgreeScene() override = default;

    struct Panel {
        engine::Sprite* checkBox = nullptr;
        engine::Sprite* checkMark = nullptr;
    };

    void Build();
    void AddBackground();
    Panel AddPanel(const char* keyFormat, int paragraphs, float centreY);
    engine::RefPtr<engine::Node> CreateTextScroll(const char* keyFormat, int paragraphs);
    std::string Paragraph(const char* keyFormat, int n) const;

    bool OnTouchBegan(engine::Touch* touch);
    void OnTouchMoved(engine::Touch* touch);
    void OnTouchEnded(engine::Touch* touch);
    void OnKeyReleased(engine::KeyCode key);
    bool IsInside(engine::Node* node, engine::Touch* touch) const;

    engine::ValueMap textDictionary;
    engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener_;
    engine::RefPtr<engine::EventListenerKeyboard> keyListener_;
    bool agreeTerms = false;
    bool agreeUserInfo = false;
    Panel termsPanel_;
    Panel userInfoPanel_;
    // The two check boxes with their ids, in the order they are tried.
    std::vector<std::pair<engine::Node*, int>> touchObjects;
    engine::Node* selectedObject = nullptr;
    int selectedId = kNothingSelected;
    bool leaving_ = false;
};
