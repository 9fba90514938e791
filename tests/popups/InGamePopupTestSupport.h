#pragma once
// The popup fixture set up for the popups over the play scene: their sprite sheets, a language
// of choice, frame stepping by time, points on a popup's board, the effects heard by name and
// the visible sprites showing a frame. Every test also checks that each picture, font and
// animation the popups asked for exists in the generated assets.

#include <string>
#include <vector>

#include "PopupTestSupport.h"

namespace game_testing {

class InGamePopupTest : public PopupTestFixture {
protected:
    static constexpr int kEnglish = 1;

    void SetUp() override {
        PopupTestFixture::SetUp();
        UseLanguage(kEnglish);
    }

    void TearDown() override {
        for (const char* missing : {"unknown sprite frame", "no animation", "not found", "missing or unreadable"})
            EXPECT_FALSE(engine::Log::contains(missing)) << "an asset the popups use is missing: " << missing;
        PopupTestFixture::TearDown();
    }

    // The sheets of the result and continue popups; the pause popup's suites add the help book's.
    std::vector<const char*> Sheets() const override {
        return {"pList/flag.plist", "pList/1_main.plist", "pList/5_result.plist", "pList/7_pop.plist"};
    }

    static void UseLanguage(int index) {
        MainManager::GetInstance()->languageIndex = index;
        TextManager::GetInstance()->ReadTextData(MetaInfo::GetInstance()->languageCodes[index]);
    }

    // Opens the popup over the scene and keeps a reference, so tests can look at it after it left.
    template <typename Popup>
    engine::RefPtr<Popup> Attach(engine::RefPtr<Popup> popup) {
        Open(popup.get());
        return popup;
    }

    static void RunFor(float seconds) { RunFrames(static_cast<int>(seconds * 60.f + 0.5f)); }

    // The back key, then a frame for the popup's one-shot reaction.
    static void Back() {
        PressBackKey();
        RunFrames(1);
    }

    // A point given in the space of a board picture centred at `boardCentre`, in design space.
    static engine::Vec2 OnBoard(const std::string& boardFrame, const engine::Vec2& boardCentre, float x, float y) {
        const engine::Size size = FrameSize(boardFrame);
        return {boardCentre.x - size.width / 2.f + x, boardCentre.y - size.height / 2.f + y};
    }

    // The effects started so far, by their short names ("05"), in order.
    std::vector<std::string> EffectsHeard() const {
        const std::string folder = "/eff/";
        std::vector<std::string> names;
        for (const auto& call : AudioRecorder()->callsOf(engine::RecordingAudioBackend::CallType::PLAY)) {
            const size_t folderAt = call.path.rfind(folder);
            if (folderAt == std::string::npos) continue;
            const size_t start = folderAt + folder.size();
            names.push_back(call.path.substr(start, call.path.rfind('.') - start));
        }
        return names;
    }
    int TimesHeard(const std::string& effect) const {
        const std::vector<std::string> heard = EffectsHeard();
        return static_cast<int>(std::count(heard.begin(), heard.end(), effect));
    }
    void ForgetEffects() const { AudioRecorder()->clear(); }

    // The sprites a player can see under `root` that show the named frame.
    static std::vector<const engine::Sprite*> SpritesShowing(const engine::Node* root, const std::string& frameName) {
        std::vector<const engine::Sprite*> found;
        const engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
        CollectShowing(root, frame, found);
        return found;
    }

private:
    static void CollectShowing(const engine::Node* node, const engine::SpriteFrame* frame,
                               std::vector<const engine::Sprite*>& found) {
        if (!node->isVisible()) return;
        auto* sprite = dynamic_cast<const engine::Sprite*>(node);
        if (sprite && frame && sprite->getSpriteFrame() == frame) found.push_back(sprite);
        for (const auto& child : node->getChildren()) CollectShowing(child.get(), frame, found);
    }
};

}  // namespace game_testing
