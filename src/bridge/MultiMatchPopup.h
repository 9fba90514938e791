#pragma once
// The screen between asking for a versus match and playing it: the player's flag and name, flags
// rolling on the opponent's side while the host looks for one, and the opponent once the match
// text names one; the game starts 2 s later. Without an opponent after matchWaitTime the popup
// leaves the host's room and plays a recorded opponent with a made-up nation and name. Cancel
// and the back key leave the room and close the popup.
//
// Match text: "own nation|own name|opponent nation|opponent name"; fewer than four fields mean
// the popup is still waiting.

#include <functional>
#include <string>
#include <vector>

#include "common/InGamePopup.h"

namespace engine {
class ClippingNode;
class Label;
class MenuItemSprite;
class Sprite;
}  // namespace engine

class MultiMatchPopup : public InGamePopup {
public:
    // Action tags on the popup: the wait for an opponent and the delay before the game starts.
    static constexpr int kWaitActionTag = 1;
    static constexpr int kStartActionTag = 2;

    // Built and waiting (or matched, for a four-field text), not yet attached: the caller adds
    // it to the running scene. closeCallback runs when the popup closes itself.
    static engine::RefPtr<MultiMatchPopup> CreateLayer(const std::string& matchText, Callback closeCallback);
    ~MultiMatchPopup() override;

    // Takes a match text and its map number (-1: a random versus map). Once an opponent has been
    // accepted, later texts are ignored. A matched text on a map the game cannot set up is
    // refused: the room is left and the popup closes with a toast.
    void OnSetData(const std::string& text, int mapNumber);
    void OnRefresh();
    void OnClick_Cancel();
    void OnReceiveMessage(signed char* message);

    const std::vector<std::string>& GetMatchFields() const { return matchFields; }
    bool IsMatched() const { return matchFields.size() > 3; }

private:
    MultiMatchPopup();

    void OnSetNodes();
    void BuildNames(engine::Node* panel);
    void BuildFlagReel(engine::Node* panel);
    void RollFlagReel();
    // Field i of the match text; empty when the text has fewer fields.
    std::string FieldAt(size_t index) const;
    void StartRecordedMatch(int mapNumber);
    void StartVersusGame(int mapNumber, const std::string& text);
    // Leaves the host's room and closes, with a toast of the text when it is not empty.
    void LeaveRoomAndClose(const std::string& toast);

    Callback closeCallback;
    engine::ClippingNode* flagReel = nullptr;
    engine::Sprite* reelFlag = nullptr;      // the flag in view; its child is the next one
    engine::Sprite* reelNextFlag = nullptr;
    engine::Sprite* ownFlag = nullptr;
    engine::Sprite* opponentFlag = nullptr;
    engine::Label* ownName = nullptr;
    engine::Label* opponentName = nullptr;
    engine::MenuItemSprite* cancelButton = nullptr;
    std::string matchText;
    std::vector<std::string> matchFields;
};
