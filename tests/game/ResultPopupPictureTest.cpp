// The result popup drawn with the generated assets, one picture per kind of result.

#include "InGamePopupTestSupport.h"
#include "popups/GameResultPopup.h"

namespace {

class ResultPopupPictureTest : public game_testing::InGamePopupTest {};

TEST_F(ResultPopupPictureTest, Stage) {
    Attach(GameResultPopup::CreateLayer(GameMode::Stage, {1, 0, 12, 2, 40, 65}, {}, nullptr, nullptr, nullptr));
    RunFor(3.f);
    SavePng(Render(), "result_stage_clear.png");
}

TEST_F(ResultPopupPictureTest, StageFail) {
    Attach(GameResultPopup::CreateLayer(GameMode::Stage, {0, 0, 12, 0, 40, 40}, {}, nullptr, nullptr, nullptr));
    RunFor(3.f);
    SavePng(Render(), "result_stage_fail.png");
}

TEST_F(ResultPopupPictureTest, Hundred) {
    Attach(GameResultPopup::CreateLayer(GameMode::HundredBall, {4100, 10, 12}, {}, nullptr, nullptr, nullptr));
    RunFor(3.f);
    SavePng(Render(), "result_hundred.png");
}

TEST_F(ResultPopupPictureTest, Classic) {
    MainManager::GetInstance()->SetScore(0, 57);
    Attach(GameResultPopup::CreateLayer(GameMode::Classic, {57, 30, 35}, {}, nullptr, nullptr, nullptr));
    RunFor(3.f);
    SavePng(Render(), "result_classic.png");
}

TEST_F(ResultPopupPictureTest, Versus) {
    Attach(GameResultPopup::CreateLayer(GameMode::Multi, {1, 40, 31, 60}, {"kr", "Minji", "us", "Oliver417"}, nullptr,
                                        nullptr, nullptr));
    RunFor(3.f);
    SavePng(Render(), "result_versus_win.png");
}

}  // namespace
