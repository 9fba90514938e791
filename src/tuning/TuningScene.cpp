/*
 * Edits a working copy of the tuning values through rows of stepper buttons. Build makes one row
 * per TuningFields() entry, then the language row and the stage row, and Refresh relies on that
 * order when it fills valueLabels_ by index. A press runs the row's closure, which calls Step,
 * StepLanguage or StepStage; these change values_ or stageToPlay_, then Refresh shows the result.
 * Say writes the status line. The copy stays on this screen until Save writes it to the tuning
 * file or Play also hands it to MetaInfo and starts the stage.
 */
#include "tuning/TuningScene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/GameMode.h"
#include "core/MainManager.h"
#include "core/MetaInfo.h"
#include "core/SceneRouter.h"
#include "core/TuningFile.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

namespace {

constexpr const char* kLogTag = "TuningScene";
constexpr float kNameX = 28.f;
constexpr float kValueX = 330.f;
constexpr engine::Size kStepButtonSize{66.f, 56.f};
constexpr engine::Size kBottomButtonSize{210.f, 80.f};
// Used twice: a row is wide when its range spans more than 100 steps, and its extra buttons then
// move by 100 steps.
constexpr double kBigStepFactor = 100.;
const engine::Color4B kBackground{28, 30, 58, 255};
const engine::Color4B kPlayColour{236, 128, 40, 255};

// The screen's own words; languages without a row read English.
struct ScreenText {
    const char* key;
    const char* en;
    const char* ja;
    const char* ko;
};
const ScreenText kTexts[] = {
    {"title", "Developer tuning", "開発者チューニング", "개발자 튜닝"},
    {"default", "default", "初期値", "기본값"},
    {"language", "language", "言語", "언어"},
    {"device", "device", "端末", "기기"},
    {"stage", "stage to play", "遊ぶステージ", "플레이할 스테이지"},
    {"reset", "Defaults", "初期値へ", "기본값"},
    {"save", "Save", "保存", "저장"},
    {"play", "Play", "プレイ", "플레이"},
    {"saved", "Saved to ", "保存しました: ", "저장됨: "},
    {"not saved", "Could not save ", "保存できません: ", "저장 실패: "},
    {"refused", "Refused: ", "範囲外: ", "거부됨: "},
};

// Fields with whole steps show no decimals. Finer ones show two, so a step of 0.05 is visible but
// one below 0.01 might not be.
std::string FormatValue(const TuningField& field, double value) {
    char text[32];
    if (field.step >= 1.)
        std::snprintf(text, sizeof text, "%.0f", value);
    else
        std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// The order matters beyond this screen: a position in this list is also the value of MainManager's
// languageIndex.
const std::vector<std::string>& LanguageCodes() { return MetaInfo::GetInstance()->languageCodes; }

}  // namespace

engine::RefPtr<engine::Scene> TuningScene::createScene() {
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    scene->addChild(create().get());
    return scene;
}

engine::RefPtr<TuningScene> TuningScene::create() {
    engine::RefPtr<TuningScene> layer(new TuningScene());
    layer->Build();
    return layer;
}

// The copy starts from the tuning values MetaInfo holds, not from the defaults.
TuningScene::TuningScene() : values_(MetaInfo::Tuning()) {}

// An index outside the language list gives an empty code and so English. A key without a row in
// kTexts comes back as it is.
std::string TuningScene::Text(const char* key) const {
    const int index = MainManager::GetInstance()->languageIndex;
    const std::string code =
        index >= 0 && index < static_cast<int>(LanguageCodes().size()) ? LanguageCodes()[index] : "";
    for (const ScreenText& text : kTexts) {
        if (std::string(key) != text.key) continue;
        if (code == "ja") return text.ja;
        if (code == "ko") return text.ko;
        return text.en;
    }
    return key;
}

void TuningScene::Build() {
    const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
    addChild(engine::LayerColor::create(kBackground, screen.width, screen.height).get());
    AddLabel(Text("title"), 44.f, {screen.width / 2.f, 1210.f}, 0.5f);
    // A freshly constructed set supplies the default shown under each name, independent of the
    // values being edited.
    const TuningValues defaults;
    const std::vector<TuningField>& fields = TuningFields();
    for (size_t i = 0; i < fields.size(); ++i) {
        const TuningField& field = fields[i];
        // A range of 1 to 300 with step 1 is wide, as 299 > 100; a range of 0 to 1 with step 0.05
        // is not, as 1 < 5.
        const bool wide = field.max - field.min > kBigStepFactor * field.step;
        AddRow(static_cast<int>(i), field.key, FormatValue(field, field.get(defaults)), wide,
               [this, i](double steps) { Step(i, steps); });
    }
    const int languageRow = static_cast<int>(fields.size());
    AddRow(languageRow, Text("language"), Text("device"), false,
           [this](double steps) { StepLanguage(static_cast<int>(steps)); });
    // The "1" shown as the default matches the initial value of stageToPlay_.
    AddRow(languageRow + 1, Text("stage"), "1", true, [this](double steps) { StepStage(static_cast<int>(steps)); });
    AddButton(Text("reset"), {kResetX, kBottomButtonY}, kBottomButtonSize, [this] { ResetToDefaults(); });
    AddButton(Text("save"), {kSaveX, kBottomButtonY}, kBottomButtonSize, [this] { Save(); });
    AddButton(
        Text("play"), {kPlayX, kBottomButtonY}, kBottomButtonSize, [this] { Play(); }, kPlayColour);
    statusLabel_ = AddLabel("", 22.f, {screen.width / 2.f, 95.f}, 0.5f);
    // AddRow leaves the value labels empty, so this first call is what fills them. It needs all
    // rows in place.
    Refresh();
}

// Each call appends one entry to valueLabels_, so rows must be added in ascending order for label
// index and row number to agree. Row 3 is centred on y = 1110 - 3 * 84 = 858.
void TuningScene::AddRow(int row, const std::string& name, const std::string& defaultText, bool wide,
                         std::function<void(double)> step) {
    const float y = kFirstRowY - static_cast<float>(row) * kRowStep;
    AddLabel(name, 28.f, {kNameX, y + 12.f}, 0.f);
    AddLabel(Text("default") + " " + defaultText, 19.f, {kNameX, y - 20.f}, 0.f);
    valueLabels_.push_back(AddLabel("", 34.f, {kValueX, y}, 0.5f));
    AddButton("-", {kMinusX, y}, kStepButtonSize, [step] { step(-1.); });
    AddButton("+", {kPlusX, y}, kStepButtonSize, [step] { step(1.); });
    if (!wide) return;
    AddButton("-100", {kBigMinusX, y}, kStepButtonSize, [step] { step(-kBigStepFactor); });
    AddButton("+100", {kBigPlusX, y}, kStepButtonSize, [step] { step(kBigStepFactor); });
}

// The engine button has no caption of its own and provides the click area; the colour and the text
// are children laid over it. The height picks the font: 80 gives 34, a stepper's 56 gives 26.
void TuningScene::AddButton(const std::string& text, const engine::Vec2& centre, const engine::Size& size,
                            std::function<void()> click, const engine::Color4B& colour) {
    engine::RefPtr<engine::Button> button = engine::Button::create("");
    button->setContentSize(size);
    button->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    button->setPosition(centre);
    button->addChild(engine::LayerColor::create(colour, size.width, size.height).get());
    auto label = engine::Label::createWithSystemFont(text, "", size.height > 60.f ? 34.f : 26.f);
    label->setPosition(size.width / 2.f, size.height / 2.f);
    button->addChild(label.get());
    button->addClickEventListener([click](engine::Ref*) { click(); });
    addChild(button.get());
}

// The layer owns the label as its child, and the returned pointer is only for changing the text
// later. An anchorX of 0 starts the text at the position, 0.5 centres it there.
engine::Label* TuningScene::AddLabel(const std::string& text, float size, const engine::Vec2& position, float anchorX) {
    auto label = engine::Label::createWithSystemFont(text, "", size);
    label->setAnchorPoint({anchorX, 0.5f});
    label->setPosition(position);
    addChild(label.get());
    return label.get();
}

void TuningScene::Step(size_t index, double steps) {
    const TuningField& field = TuningFields()[index];
    // The step is tried on a second copy, so a refusal leaves values_ as it was.
    TuningValues changed = values_;
    // For a step of 0.05, a value of 0.5 and two steps down, this gives about 0.4; the rounding
    // below makes that 8 whole steps.
    const double value = field.get(values_) + steps * field.step;
    // Rounded to the step, so that repeated float steps land on the values a designer typed.
    field.set(changed, std::round(value / field.step) * field.step);
    // The whole set is checked, not just the changed field, because some rules tie several values
    // together. The first problem is the one shown.
    const std::vector<std::string> problems = TuningProblems(changed, LanguageCodes());
    if (!problems.empty()) return Say(Text("refused") + problems.front());
    values_ = changed;
    // The chosen stage must exist: with stage 40 chosen, lowering the count to 30 moves the choice
    // to 30.
    stageToPlay_ = std::min(stageToPlay_, values_.StageCount);
    Say("");
    Refresh();
}

void TuningScene::StepLanguage(int steps) {
    // The device's language first, then the game's languages in their order.
    const std::vector<std::string>& codes = LanguageCodes();
    const auto found = std::find(codes.begin(), codes.end(), values_.language);
    // Position 0 stands for the device's language, and a code missing from the list also counts as
    // 0. The game's languages follow from 1.
    const int position = found == codes.end() ? 0 : static_cast<int>(found - codes.begin()) + 1;
    const int count = static_cast<int>(codes.size()) + 1;
    // The remainder of a negative number is negative in C++, hence the added count. With three
    // languages the count is 4, and one step back from 0 gives (-1 + 4) % 4 = 3, the last
    // language.
    const int next = ((position + steps) % count + count) % count;
    values_.language = next == 0 ? "" : codes[next - 1];
    Refresh();
}

void TuningScene::StepStage(int steps) {
    const int stage = stageToPlay_ + steps;
    if (stage < 1 || stage > values_.StageCount) {
        // Unlike a refused Step, this moves to the nearest end: from stage 50 of 120, +100 lands
        // on 120 and still shows the allowed range. The clamp needs a StageCount of at least 1.
        stageToPlay_ = std::clamp(stage, 1, values_.StageCount);
        Say(Text("refused") + Text("stage") + " 1 - " + std::to_string(values_.StageCount));
    } else {
        stageToPlay_ = stage;
        Say("");
    }
    Refresh();
}

void TuningScene::ResetToDefaults() {
    // Only the copy on this screen changes; the tuning file keeps its content until Save or Play
    // writes it.
    values_ = TuningValues();
    Say("");
    Refresh();
}

bool TuningScene::Save() {
    const std::string path = TuningFilePath();
    const bool saved = WriteTuningFile(path, values_);
    Say(Text(saved ? "saved" : "not saved") + path);
    return saved;
}

// The tables are built anew with the values (no play scene is alive while this screen runs),
// the texts follow the chosen language, and the chosen stage starts.
void TuningScene::Play() {
    // The result is not needed here: the values reach the game through UseTuning, so the stage
    // starts even when the file could not be written.
    Save();
    MetaInfo::UseTuning(values_);
    MainManager* main = MainManager::GetInstance();
    const std::vector<std::string>& codes = LanguageCodes();
    const auto found = std::find(codes.begin(), codes.end(), values_.language);
    // The empty code for the device's language is not expected in the list; when no entry matches,
    // the current language index and texts stay.
    if (found != codes.end()) {
        main->languageIndex = static_cast<int>(found - codes.begin());
        main->InitTextFromFile();
    }
    engine::Log::debug(kLogTag, "playing stage %d with the tuning values", stageToPlay_);
    engine::Director::getInstance()->replaceScene(SceneRouter::CreateGameScene(GameMode::Stage, stageToPlay_, "", -1));
}

void TuningScene::Refresh() {
    const std::vector<TuningField>& fields = TuningFields();
    for (size_t i = 0; i < fields.size(); ++i)
        valueLabels_[i]->setString(FormatValue(fields[i], fields[i].get(values_)));
    // The two rows after the fields come last: with 10 fields, label 10 is the language and label
    // 11 the stage.
    valueLabels_[fields.size()]->setString(values_.language.empty() ? Text("device") : values_.language);
    valueLabels_[fields.size() + 1]->setString(std::to_string(stageToPlay_));
}

// An empty line clears the message of an earlier step or save.
void TuningScene::Say(const std::string& line) { statusLabel_->setString(line); }
