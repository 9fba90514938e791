#pragma once
// Host messages: byte buffers whose first byte names their kind. The kinds, their lengths, what
// they mean and who reacts are one table, kHostMessageKinds; helpers read and build the messages.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class HostMessageKind : char {
    OpponentFound = 'a',
    MapRequest = 'b',
    MatchStart = 'c',
    OpponentStatus = 'e',
    OpponentRematch = 'i',
    OpponentBack = 'j',
    Invite = 'n',
    SignInChanged = 'p',
    RecordReloaded = 'r',
    SaveRequest = 's',
    ConnectionLost = 't',
    OpponentLeft = 'u',
    Verdict = 'v',
    RubyGrant = 'w',
    RewardAdLoaded = 'x',
    RewardAdWatched = 'y',
};

struct HostMessageKindFacts {
    HostMessageKind kind;
    size_t minimumLength;  // the fewest bytes a message of the kind must hold to be read safely
    const char* meaning;
    const char* reactors;  // who reacts, the bridge's NetworkManager first
};

inline constexpr HostMessageKindFacts kHostMessageKinds[] = {
    {HostMessageKind::OpponentFound, 1, "an opponent was found", "MultiMatchPopup (stops its waiting time)"},
    {HostMessageKind::MapRequest, 1, "this side picks the map", "NetworkManager (sends the map)"},
    {HostMessageKind::MatchStart, 3, "byte 1: map number (low 8 bits); bytes 2 on: match text ending with a zero",
     "MultiMatchPopup (starts the match), GameScene (a rematch)"},
    {HostMessageKind::OpponentStatus, 5, "bytes 1-4: signed 32-bit opponent status, big-endian", "GameScene"},
    {HostMessageKind::OpponentRematch, 1, "the opponent asks for a rematch", "NetworkManager"},
    {HostMessageKind::OpponentBack, 1, "the opponent's lost connection came back (the desktop host sends none)",
     "NetworkManager, GameScene, MultiMatchPopup, GameResultPopup (the versus notice)"},
    {HostMessageKind::Invite, 1, "an invitation to a match", "NetworkManager"},
    {HostMessageKind::SignInChanged, 2, "byte 1: 0 signed out, otherwise signed in", "NetworkManager, GameCenterPopup"},
    {HostMessageKind::RecordReloaded, 1, "the player's record was restored from the cloud",
     "NetworkManager (reads it), MainScene"},
    {HostMessageKind::SaveRequest, 1, "save the record to the cloud", "NetworkManager"},
    {HostMessageKind::ConnectionLost, 1, "this side's connection to the room is lost",
     "NetworkManager, GameScene (versus: lost; else it pauses), MultiMatchPopup"},
    {HostMessageKind::OpponentLeft, 1, "the opponent left the room",
     "NetworkManager, GameScene (won), MultiMatchPopup, GameResultPopup"},
    {HostMessageKind::Verdict, 9,
     "the relay's verdict of a live match: bytes 1-4 the own final block count, bytes 5-8 the opponent's, "
     "both signed 32-bit big-endian",
     "GameScene (ends the match on these counts)"},
    {HostMessageKind::RubyGrant, 5, "bytes 1-4: signed 32-bit ruby amount, big-endian",
     "NetworkManager (grants), MainScene (shows)"},
    {HostMessageKind::RewardAdLoaded, 1, "a rewarded advertisement is ready",
     "NetworkManager, MainScene (lights its advertisement button again)"},
    {HostMessageKind::RewardAdWatched, 1, "the rewarded advertisement was watched",
     "NetworkManager, MainScene, GameResultPopup"},
};

namespace HostMessage {

// The fewest bytes a message of this kind byte must hold to be read safely (1 for a kind the
// table does not know).
size_t MinimumLength(char kind);

// The kind of a message (any byte; the switches over it ignore kinds they do not know).
inline HostMessageKind KindOf(const signed char* message) { return static_cast<HostMessageKind>(message[0]); }

// Bytes 1-4 as a two's-complement big-endian integer (byte 1 carries the sign).
int32_t ReadInt32(const signed char* message);

// Bytes 5-8 of a 'v' message, read as ReadInt32 reads bytes 1-4.
int32_t ReadSecondInt32(const signed char* message);

// The map number of a 'c' message: byte 1 as an unsigned octet (0 to 255).
int ReadMapNumber(const signed char* message);
// The match text of a 'c' message (from byte 2 up to the zero byte).
std::string ReadMatchText(const signed char* message);

// A message of one kind byte followed by a zero byte, so that readers of byte 1 stay inside. The
// byte form also builds kinds no table row knows (tests and fuzzing send those).
std::vector<signed char> Make(HostMessageKind kind);
std::vector<signed char> Make(char kind);
// A 'c' message: 'c', the low 8 bits of the map number, the text and a zero byte.
std::vector<signed char> MakeMatchStart(int mapNumber, const std::string& matchText);
// A 'p' message.
std::vector<signed char> MakeSignIn(bool signedIn);
// A 'w' or 'e' message: the kind and the value as 4 bytes, big-endian.
std::vector<signed char> MakeInt32(HostMessageKind kind, int32_t value);
std::vector<signed char> MakeInt32(char kind, int32_t value);
// A 'v' message.
std::vector<signed char> MakeVerdict(int32_t ownCount, int32_t opponentCount);

}  // namespace HostMessage
