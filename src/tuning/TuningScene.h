#pragma once
// The developer tuning screen: steppers for the tuning values (each row shows its name, the
// current value and the default), the language, the stage to play, and three buttons: reset to
// the defaults, save to the data folder's tuning file, and play (saves, builds the tuning tables
// anew with the values and starts the chosen stage). A step that leaves a value's range, or
// makes the star rates fall, is refused with a line on the screen. No scene of the game opens
// it: `--start tuning`, or F10 in a window started with `--dev`.
//
// Layout (design coordinates, y up): row r (0 = StageCount, then the other values in
// TuningFields() order, then the language, then the stage to play) is centred on
// y = kFirstRowY - r * kRowStep; its "-" and "+" buttons are centred on x = kMinusX and kPlusX,
// the hundredfold steps of the wide rows on kBigMinusX and kBigPlusX. The bottom buttons are
// centred on y = kBottomButtonY at x = kResetX, kSaveX and kPlayX.

#include <functional>
#include <string>
#include <vector>

#include "core/TuningValues.h"
#include "engine/scene/Scene.h"

namespace engine {
class Label;
}

class TuningScene : public engine::Layer {
public:
    static constexpr float kFirstRowY = 1110.f;
    static constexpr float kRowStep = 84.f;
    static constexpr float kMinusX = 430.f;
    static constexpr float kPlusX = 505.f;
    static constexpr float kBigMinusX = 585.f;
    static constexpr float kBigPlusX = 660.f;
    static constexpr float kBottomButtonY = 190.f;
    static constexpr float kResetX = 130.f;
    static constexpr float kSaveX = 360.f;
    static constexpr float kPlayX = 590.f;
    static constexpr engine::Color4B kButtonColour{74, 122, 214, 255};

    static engine::RefPtr<engine::Scene> createScene();
    static engine::RefPtr<TuningScene> create();

    const TuningValues& GetValues() const { return values_; }
    int GetStageToPlay() const { return stageToPlay_; }

    // What the buttons do.
    void Step(size_t field, double steps);
    void StepLanguage(int steps);
    void StepStage(int steps);
    void ResetToDefaults();
    bool Save();
    void Play();

private:
    TuningScene();
    void Build();
    void AddRow(int row, const std::string& name, const std::string& defaultText, bool wide,
                std::function<void(double)> step);
    void AddButton(const std::string& text, const engine::Vec2& centre, const engine::Size& size,
                   std::function<void()> click, const engine::Color4B& colour = kButtonColour);
    engine::Label* AddLabel(const std::string& text, float size, const engine::Vec2& position, float anchorX);
    void Refresh();
    void Say(const std::string& line);
    std::string Text(const char* key) const;

    TuningValues values_;
    int stageToPlay_ = 1;
    std::vector<engine::Label*> valueLabels_;  // one per row
    engine::Label* statusLabel_ = nullptr;
};
