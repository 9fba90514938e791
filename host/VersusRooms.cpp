/*
 * Carries the game's numbered requests to the room client and turns what the client reports back
 * into replies and host messages for the game. HandleRequest is the way out and the listener
 * callbacks are the way back. Both sides note the latest status values, from which LogLastReports
 * writes one closing line for a match. Pairing has to come before a match start, because the start
 * text is built from the opponent's fields kept then.
 */
#include "host/VersusRooms.h"

#include "bridge/HostMessage.h"
#include "bridge/HostRequestId.h"
#include "engine/base/Log.h"
#include "host/HostReplies.h"

namespace {
constexpr const char* kTag = "VersusRoom";
constexpr int kLiveOpponent = 0;
}  // namespace

// The client receives this object as its listener while it is still being built. client_ is the
// last member declared, so the strings and match state that the callbacks use exist before it
// does.
VersusRooms::VersusRooms(std::vector<RelayAddress> relays, std::string ownNation, std::string ownName,
                         VersusRoomClient::Timing timing)
    : nation_(relay_protocol::IsValidNation(ownNation) ? std::move(ownNation) : "us"),
      name_(relay_protocol::ToValidName(ownName)),
      client_(std::move(relays), *this, timing) {}

std::string VersusRooms::PlayerFields(const std::string& nation, const std::string& name) {
    return (relay_protocol::IsValidNation(nation) ? nation : "us") + "|" + relay_protocol::ToValidName(name);
}

bool VersusRooms::HandleRequest(int id, int a) {
    switch (id) {
        case kRequestMultiplay:
            // A new request replaces whatever room the previous one left behind.
            if (!client_.IsIdle()) client_.Leave();
            engine::Log::debug(kTag, "matchmaking as \"%s\"", OwnFields().c_str());
            host_replies::GameReady(OwnFields());
            // The client ignores a request while it is waiting or in a room, so without the Leave
            // above a second request would have no effect. The ready reply goes out first, so the
            // game has its own fields before it can hear of an opponent.
            client_.RequestMatch(nation_, name_);
            return true;
        case kRequestMultiplayMapIndex: client_.ChooseMap(a); return true;
        case kRequestGameRemainBlock:
            // Noted here as well as in the finish case, so the closing log line shows the last
            // value the game reported by either request.
            lastSent_ = a;
            client_.SendStatus(a);
            return true;
        case kRequestGameFinish:
            lastSent_ = a;
            client_.Finish(a);
            return true;
        case kRequestGameRematch: client_.AskRematch(); return true;
        case kRequestGameStartRematch: client_.StartRematch(); return true;
        case kRequestGameExit:
            LogLastReports();
            client_.Leave();
            return true;
        // Claimed as a room request, though nothing has to be sent for it; false would tell the
        // caller that the id is not about rooms.
        case kRequestGameStandby: return true;
        default: return false;
    }
}

void VersusRooms::OnPaired(const std::string& nation, const std::string& name) {
    engine::Log::debug(kTag, "opponent found: %s (%s)", name.c_str(), nation.c_str());
    opponentFields_ = nation + "|" + name;
    host_replies::Message(HostMessage::Make(HostMessageKind::OpponentFound));
}

void VersusRooms::OnMapRequest() { host_replies::Message(HostMessage::Make(HostMessageKind::MapRequest)); }

void VersusRooms::LogLastReports() {
    // Several endings can follow one another: after OnOpponentLeft has logged the match, a later
    // exit request or the destructor finds the flag cleared and writes nothing.
    if (!matchRunning_) return;
    matchRunning_ = false;
    engine::Log::debug(kTag, "match over: last status sent %d, last heard %d", lastSent_, lastHeard_);
}

void VersusRooms::OnMatchStart(int map) {
    // A rematch starts without anyone leaving, so the previous match is logged here, before its
    // two values are reset to 0.
    LogLastReports();
    matchRunning_ = true;
    // Copied because the client may be on another relay, or on none, by the time MatchRelay() is
    // asked.
    matchRelay_ = client_.RelayInUse();
    lastSent_ = lastHeard_ = 0;
    engine::Log::debug(kTag, "match on map %d", map);
    // With own fields "us|A" and opponent fields "de|B" the text is "us|A|de|B".
    host_replies::GameStart(OwnFields() + "|" + opponentFields_, map, kLiveOpponent);
}

void VersusRooms::OnOpponentStatus(int32_t status) {
    lastHeard_ = status;
    host_replies::Message(HostMessage::MakeInt32(HostMessageKind::OpponentStatus, status));
}

void VersusRooms::OnVerdict(int ownCount, int opponentCount) {
    // The verdict does not end the match for the log: matchRunning_ stays set until a rematch, a
    // departure or a lost connection.
    engine::Log::debug(kTag, "verdict: %d blocks left here, %d there", ownCount, opponentCount);
    host_replies::Message(HostMessage::MakeVerdict(ownCount, opponentCount));
}

void VersusRooms::OnOpponentRematch() { host_replies::Message(HostMessage::Make(HostMessageKind::OpponentRematch)); }

void VersusRooms::OnOpponentLeft() {
    LogLastReports();
    engine::Log::debug(kTag, "the opponent left the room");
    host_replies::Message(HostMessage::Make(HostMessageKind::OpponentLeft));
}

// A returning opponent changes nothing for the game: the match goes on, and the relay hands
// over its latest status at once.
void VersusRooms::OnOpponentBack() { engine::Log::debug(kTag, "the opponent's connection is back"); }

void VersusRooms::OnConnectionLost() {
    LogLastReports();
    engine::Log::debug(kTag, "the connection to the room is lost");
    host_replies::Message(HostMessage::Make(HostMessageKind::ConnectionLost));
}

void VersusRooms::OnUnreachable() {
    engine::Log::debug(kTag, "no relay: the matchmaking popup will play a recorded opponent");
}
