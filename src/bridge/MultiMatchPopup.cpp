/*
 * Shows the search for a versus opponent and starts the match. OnSetData drives it: a match text
 * without an opponent starts a timer, one with an opponent starts a short countdown to the game
 * scene. A live match arrives as a host message through OnReceiveMessage; when the timer runs out
 * first, StartRecordedMatch composes a text itself and hands it to the NetworkManager method that
 * also takes the host's match start. Cancelling, a lost room or a map that can't be played leaves
 * the host's room and closes the popup through closeCallback.
 */
#include "bridge/MultiMatchPopup.h"

#include "bridge/HostMessage.h"
#include "bridge/NetworkManager.h"
#include "common/LocalisedFrameName.h"
#include "common/MyUtil.h"
#include "common/PopupParts.h"
#include "core/GlobalTextList.h"
#include "core/MainManager.h"
#include "core/MetaInfo.h"
#include "core/SceneRouter.h"
#include "core/TextManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/sprites/ClippingNode.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"

namespace {

constexpr const char* kTag = "MultiMatchPopup";
// Match text fields, in order: own flag code, own name, opponent's flag code, opponent's name.
constexpr char kFieldSeparator = '|';

const engine::Vec2 kPanelPosition(359.f, 635.f);
// This and the positions below are in the panel's coordinates; the cancel button's negative y puts
// it below the panel's lower edge.
const engine::Vec2 kOwnNamePosition(200.f, 100.f);
const engine::Vec2 kOwnFlagPosition(65.f, 100.f);
const engine::Vec2 kOpponentNamePosition(520.f, 100.f);
const engine::Vec2 kOpponentFlagPosition(655.f, 100.f);
const engine::Vec2 kCancelPosition(336.f, -384.f);
const engine::Size kFlagSize(67.f, 46.f);
constexpr float kNameFontSize = 30.f;
constexpr int kReelZOrder = 3;
constexpr float kStencilAlphaThreshold = 0.05f;
constexpr float kReelGap = 5.f;
constexpr float kReelMoveTime = 0.2f;
constexpr float kReelPauseTime = 0.2f;
constexpr float kReelEaseRate = 1.f;

NetworkManager* Network() { return NetworkManager::GetInstance(); }

std::string Text(GlobalTextList id) { return TextManager::GetInstance()->GetText(id); }

std::string RandomFlagFrame() {
    const std::vector<std::string>& codes = MetaInfo::GetInstance()->flagCodes;
    // With no codes the upper bound below would be -1, and there would be nothing to index.
    if (codes.empty()) return "none.webp";
    return codes[engine::Random::intInRange(0, static_cast<int>(codes.size()) - 1)] + ".webp";
}

// A flag picture always shows at the flag size, whatever size its frame has.
void ShowFlagFrame(engine::Sprite* flag, const std::string& frameName) {
    flag->setSpriteFrame(frameName);
    flag->setContentSize(kFlagSize);
}

engine::RefPtr<engine::Sprite> CreateFlag(const std::string& frameName) {
    auto flag = engine::Sprite::create();
    ShowFlagFrame(flag.get(), frameName);
    return flag;
}

engine::RefPtr<engine::Label> CreateName(const std::string& placeholder) {
    auto name = engine::Label::createWithSystemFont(placeholder, "", kNameFontSize);
    name->setTextColor(popup_parts::kPanelTextColor);
    return name;
}

}  // namespace

MultiMatchPopup::MultiMatchPopup() {
    // The callback holds a bare `this`, so the registration must not outlive the popup; the
    // destructor removes it under the same key.
    Network()->PushRefreshCallback(this, [this](signed char* message) { OnReceiveMessage(message); });
}

MultiMatchPopup::~MultiMatchPopup() { Network()->PopRefreshCallback(this); }

engine::RefPtr<MultiMatchPopup> MultiMatchPopup::CreateLayer(const std::string& matchText, Callback closeCallback) {
    engine::RefPtr<MultiMatchPopup> popup(new MultiMatchPopup());
    popup->closeCallback = std::move(closeCallback);
    // The nodes must exist before the next two calls, which write to them. The map number -1 lets
    // OnSetData draw one, and the last OnRefresh is needed because OnSetData returns without
    // refreshing while there is no opponent.
    popup->OnSetNodes();
    popup->OnSetData(matchText, -1);
    popup->OnRefresh();
    return popup;
}

void MultiMatchPopup::OnSetNodes() {
    BuildRoot(popup_parts::kDimOpacity);
    auto panel = engine::Sprite::createWithSpriteFrameName(WordedFrameName("maching_popup"));
    panel->setPosition(kPanelPosition);
    rootNode->addChild(panel.get(), -1);

    BuildNames(panel.get());
    BuildFlagReel(panel.get());

    auto menu = engine::Menu::create();
    menu->setPosition(engine::Vec2::ZERO);
    panel->addChild(menu.get());
    auto cancel = popup_parts::CreateFrameButton(WordedFrameName("common_cancel_bt"), [this] { OnClick_Cancel(); });
    cancel->setPosition(kCancelPosition);
    menu->addChild(cancel.get());
    cancelButton = cancel.get();

    popup_parts::ListenForBackKey(this, [this] { OnClick_Cancel(); });
}

void MultiMatchPopup::BuildNames(engine::Node* panel) {
    // The last two parameters are references to pointers, so one lambda fills the members of
    // either side. The members own nothing: the panel keeps the nodes alive once the local
    // references are gone.
    auto addSide = [panel](const std::string& placeholder, const engine::Vec2& namePosition,
                           const engine::Vec2& flagPosition, engine::Label*& name, engine::Sprite*& flag) {
        auto label = CreateName(placeholder);
        label->setPosition(namePosition);
        panel->addChild(label.get());
        name = label.get();
        auto picture = CreateFlag("none.webp");
        picture->setPosition(flagPosition);
        panel->addChild(picture.get());
        flag = picture.get();
    };
    addSide("Name1", kOwnNamePosition, kOwnFlagPosition, ownName, ownFlag);
    addSide("Name2", kOpponentNamePosition, kOpponentFlagPosition, opponentName, opponentFlag);
}

// Two flags stacked in a window of one flag: the lower slides out, the upper takes its place,
// then both pictures move up by one and the pair snaps back.
void MultiMatchPopup::BuildFlagReel(engine::Node* panel) {
    // The stencil is itself a flag picture, so the window gets exactly a flag's size. The reel
    // lies over the opponent's flag, in the same place, and OnRefresh shows one or the other.
    auto stencil = CreateFlag("none.webp");
    auto reel = engine::ClippingNode::create(stencil.get());
    reel->setAlphaThreshold(kStencilAlphaThreshold);
    reel->setContentSize(stencil->getContentSize());
    reel->setCascadeOpacityEnabled(true);
    reel->setPosition(kOpponentFlagPosition);
    panel->addChild(reel.get(), kReelZOrder);
    flagReel = reel.get();

    auto flag = CreateFlag(RandomFlagFrame());
    auto next = CreateFlag(RandomFlagFrame());
    // A child is placed from its parent's lower left corner, so the parent's anchor point is added
    // first. With a centred anchor that is (33.5, 23) + (0, 46 + 5) = (33.5, 74), above the window
    // and hidden by it.
    next->setPosition(flag->getAnchorPointInPoints() + engine::Vec2(0.f, kFlagSize.height + kReelGap));
    flag->addChild(next.get());
    reel->addChild(flag.get());
    reelFlag = flag.get();
    reelNextFlag = next.get();

    // One turn takes 0.4 seconds, half sliding and half resting, and repeats for as long as the
    // node lives, even while the reel is hidden.
    flag->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::EaseOut::create(engine::MoveTo::create(kReelMoveTime, engine::Vec2(0.f, -kFlagSize.height)),
                                kReelEaseRate),
        engine::DelayTime::create(kReelPauseTime),
        engine::CallFunc::create([this] { RollFlagReel(); }),
    })));
}

void MultiMatchPopup::RollFlagReel() {
    // The lower picture must take over the upper one's frame before the upper gets a new random
    // flag; the other way round, the flag that has just slid in would change before the player's
    // eyes.
    reelFlag->setSpriteFrame(reelNextFlag->getSpriteFrame());
    reelFlag->setContentSize(kFlagSize);
    ShowFlagFrame(reelNextFlag, RandomFlagFrame());
    reelFlag->setPosition(engine::Vec2::ZERO);
}

void MultiMatchPopup::OnSetData(const std::string& text, int mapNumber) {
    // The first text with an opponent wins: a later one can neither swap the opponent nor restart
    // the countdown.
    if (IsMatched()) return;
    // Ends the timer of an earlier call; left running, it could still start a recorded match
    // beside the one set up below.
    stopAllActions();
    matchText = text;
    matchFields = text.empty() ? std::vector<std::string>{} : MyUtil::SplitText(text, kFieldSeparator);
    // Settled before the branches, because the timer below keeps this number for the recorded
    // match.
    if (mapNumber == -1) mapNumber = MainManager::GetInstance()->GetNormalMapRandomNum();
    const MetaInfo* meta = MetaInfo::GetInstance();

    // Asked again, now about the new text: still no opponent, so the wait begins. Its tag lets
    // OpponentFound stop it.
    if (!IsMatched()) {
        auto wait = engine::Sequence::create({
            engine::DelayTime::create(meta->matchWaitTime),
            engine::CallFunc::create([this, mapNumber] { StartRecordedMatch(mapNumber); }),
        });
        wait->setTag(kWaitActionTag);
        runAction(wait.get());
        return;
    }
    if (!SceneRouter::IsVersusMapPlayable(mapNumber)) {
        // A number from the other device that names no map would reach the set-up unguarded.
        engine::Log::debug(kTag, "match on map %d refused: the game has no such map", mapNumber);
        // As an action this runs in a later update, so CreateLayer can hand the popup to its
        // caller before it closes.
        runAction(engine::CallFunc::create([this] { LeaveRoomAndClose(Text(TEXT_NETWORK_CHECK)); }).get());
        return;
    }
    OnRefresh();
    auto start = engine::Sequence::create({
        engine::DelayTime::create(meta->matchStartDelay),
        engine::CallFunc::create([this, mapNumber, text] { StartVersusGame(mapNumber, text); }),
    });
    start->setTag(kStartActionTag);
    runAction(start.get());
}

void MultiMatchPopup::OnRefresh() {
    ShowFlagFrame(ownFlag, FieldAt(0) + ".webp");
    // With fewer than two fields the label keeps its placeholder.
    if (matchFields.size() > 1) ownName->setString(FieldAt(1));

    const bool matched = IsMatched();
    // Until there is an opponent, the reel and the cancel button show; afterwards the opponent's
    // flag and name take over.
    flagReel->setVisible(!matched);
    cancelButton->setVisible(!matched);
    opponentFlag->setVisible(matched);
    opponentName->setVisible(matched);
    if (!matched) return;
    ShowFlagFrame(opponentFlag, FieldAt(2) + ".webp");
    opponentName->setString(FieldAt(3));
}

std::string MultiMatchPopup::FieldAt(size_t index) const {
    // A short text yields empty fields instead of a read past the end: "kr|Name1" fills fields 0
    // and 1, and field 2 comes back empty.
    return index < matchFields.size() ? matchFields[index] : std::string();
}

// Leaves the host's room first, so that the host cannot still pair the player while the
// recorded match starts.
void MultiMatchPopup::StartRecordedMatch(int mapNumber) {
    Network()->SendGameExit();
    MainManager* main = MainManager::GetInstance();
    // Gives the recorded opponent the same four-field form as a live one, such as
    // "kr|Name1|de|Name2", so the code that reads it needs no special case.
    const std::string text = FieldAt(0) + kFieldSeparator + FieldAt(1) + kFieldSeparator +
                             main->GetMultiFakeNation() + kFieldSeparator + main->GetMultiFakeName();
    Network()->ReceiveStartMulti(text, mapNumber, 1);
    OnRefresh();
}

void MultiMatchPopup::StartVersusGame(int mapNumber, const std::string& text) {
    engine::RefPtr<engine::Scene> game = SceneRouter::CreateGameScene(GameMode::Multi, mapNumber, text, -1);
    // Without a scene the popup would stay with its cancel button hidden, so the player gets a
    // notice and the popup closes.
    if (!game) {
        engine::Log::debug(kTag, "the versus game on map %d could not be built", mapNumber);
        LeaveRoomAndClose(Text(TEXT_NETWORK_CHECK));
        return;
    }
    engine::Director::getInstance()->replaceScene(game.get(), SceneRouter::kSceneFadeSeconds);
}

void MultiMatchPopup::OnClick_Cancel() {
    // The button and the back key both end here; a press after closing must not send a second exit
    // or run closeCallback again.
    if (IsClosed()) return;
    Network()->SendGameExit();
    PlayClick();
    CloseWith(closeCallback);
}

void MultiMatchPopup::LeaveRoomAndClose(const std::string& toast) {
    // Several queued reactions can get here, for instance when the opponent leaves and then the
    // connection drops. The first one closes the popup, the others stop at this line.
    if (IsClosed()) return;
    // An empty text means leaving without a notice, as for ConnectionLost.
    if (!toast.empty()) Network()->SendToastMessage(toast);
    Network()->SendGameExit();
    CloseWith(closeCallback);
}

// Every reaction but the lifted time limit runs during the next frame.
void MultiMatchPopup::OnReceiveMessage(signed char* message) {
    if (!message) return;
    switch (HostMessage::KindOf(message)) {
        case HostMessageKind::OpponentFound:
            // Done at once: if it waited for the next frame, the timer could run out first and
            // start a recorded match although an opponent has been found.
            if (getActionByTag(kWaitActionTag)) stopActionByTag(kWaitActionTag);
            break;
        case HostMessageKind::MatchStart: {
            // Number and text are copied out here, because the action runs after this callback has
            // returned, when the sender's buffer may no longer exist.
            const int mapNumber = HostMessage::ReadMapNumber(message);
            const std::string text = HostMessage::ReadMatchText(message);
            runAction(engine::CallFunc::create([this, mapNumber, text] { OnSetData(text, mapNumber); }).get());
            break;
        }
        case HostMessageKind::OpponentBack:
        case HostMessageKind::OpponentLeft:
            runAction(engine::CallFunc::create([this] { LeaveRoomAndClose(Text(TEXT_VERSUS_NOTICE)); }).get());
            break;
        case HostMessageKind::ConnectionLost: runAction(engine::CallFunc::create([this] { LeaveRoomAndClose(""); }).get()); break;
        default: break;
    }
}
