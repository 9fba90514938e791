/*
 * Turns relay messages into packet bytes and back, and checks names, nations, maps and addresses.
 * Encode writes the version, the kind and the payload for that kind; Decode checks this header,
 * lets ReadPayload fill a Message field by field and accepts it only when the payload is used up
 * exactly. Their two switches over the kind must keep the same fields in the same order, or
 * packets written by one no longer read in the other. Encode does not validate, so a bad name goes
 * out as it stands and is refused by Decode.
 */
#include "RelayProtocol.h"

#include <algorithm>

namespace relay_protocol {
namespace {

class Writer {
public:
    explicit Writer(Kind kind) : bytes_{kVersion, static_cast<uint8_t>(kind)} {}
    void Byte(uint8_t value) { bytes_.push_back(value); }
    // Writes the low `byteCount` bytes, highest first: with 4 bytes the shifts are 24, 16, 8 and
    // 0, so 10042 (0x273A) becomes 00 00 27 3A.
    void Int(uint64_t value, int byteCount) {
        for (int shift = (byteCount - 1) * 8; shift >= 0; shift -= 8) Byte(static_cast<uint8_t>(value >> shift));
    }
    void Token(const SeatToken& token) { bytes_.insert(bytes_.end(), token.begin(), token.end()); }
    // The length takes one byte, so a text may hold at most 255 bytes; the limits for names (24)
    // and addresses (40) stay below that.
    void Text(const std::string& text) {
        Byte(static_cast<uint8_t>(text.size()));
        bytes_.insert(bytes_.end(), text.begin(), text.end());
    }
    std::vector<uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<uint8_t> bytes_;
};

// Reads a payload front to back; any read past the end marks the whole packet bad.
class Reader {
public:
    Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    uint8_t Byte() { return Has(1) ? data_[at_++] : 0; }
    uint64_t Int(int byteCount) {
        uint64_t value = 0;
        for (int i = 0; i < byteCount; ++i) value = (value << 8) | Byte();
        return value;
    }
    void Bytes(uint8_t* into, size_t count) {
        if (!Has(count)) return;
        std::copy(data_ + at_, data_ + at_ + count, into);
        at_ += count;
    }
    std::string Text() {
        const size_t length = Byte();
        if (!Has(length)) return {};
        std::string text(reinterpret_cast<const char*>(data_ + at_), length);
        at_ += length;
        return text;
    }
    // Every byte read, none missing and none left over.
    bool Complete() const { return ok_ && at_ == size_; }

private:
    // `at_` does not pass `size_`, so the subtraction cannot wrap. A failure sticks: later reads
    // give 0 or an empty text, which lets ReadPayload go on without testing each field.
    bool Has(size_t count) {
        if (size_ - at_ < count) ok_ = false;
        return ok_;
    }

    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
    bool ok_ = true;
};

// Client kinds run from 1 to 9 and relay kinds from 20 to 30; a kind added at the end of either
// range must move the bound here, or Decode refuses it.
bool IsKnownKind(uint8_t kind) {
    return (kind >= static_cast<uint8_t>(Kind::Join) && kind <= static_cast<uint8_t>(Kind::Claim)) ||
           (kind >= static_cast<uint8_t>(Kind::Paired) && kind <= static_cast<uint8_t>(Kind::Assigned));
}

int32_t ReadInt32(Reader& in) { return static_cast<int32_t>(static_cast<uint32_t>(in.Int(4))); }

// Reads the payload of `message.kind`; false when a field does not hold.
bool ReadPayload(Reader& in, Message& message) {
    switch (message.kind) {
        case Kind::Join:
            message.nation = in.Text();
            message.name = in.Text();
            return IsValidNation(message.nation) && IsValidName(message.name);
        case Kind::Paired:
            in.Bytes(message.token.data(), kTokenBytes);
            message.nation = in.Text();
            message.name = in.Text();
            return IsValidNation(message.nation) && IsValidName(message.name);
        case Kind::MapChoice:
        case Kind::MatchStart:
            message.value = in.Byte();
            return IsMatchMap(message.value);
        case Kind::Status:
        case Kind::OpponentStatus:
        // True does not mean that all four bytes were there: a short payload reads as zeros, and
        // it is Complete() in Decode that refuses it.
        case Kind::Finish: message.value = ReadInt32(in); return true;
        case Kind::Verdict:
            message.value = ReadInt32(in);
            message.opponentValue = ReadInt32(in);
            return true;
        case Kind::Resume: in.Bytes(message.token.data(), kTokenBytes); return true;
        case Kind::Claim: in.Bytes(message.ticket.data(), kTokenBytes); return true;
        case Kind::Assigned:
            in.Bytes(message.ticket.data(), kTokenBytes);
            message.address = in.Text();
            return IsValidAddress(message.address);
        default: return true;
    }
}

}  // namespace

Message MakeMessage(Kind kind, int32_t value) {
    Message message;
    message.kind = kind;
    message.value = value;
    return message;
}

std::vector<uint8_t> Encode(const Message& message) {
    Writer out(message.kind);
    switch (message.kind) {
        case Kind::Join:
            out.Text(message.nation);
            out.Text(message.name);
            break;
        case Kind::Paired:
            out.Token(message.token);
            out.Text(message.nation);
            out.Text(message.name);
            break;
        case Kind::MapChoice:
        case Kind::MatchStart: out.Byte(static_cast<uint8_t>(message.value)); break;
        case Kind::Status:
        case Kind::OpponentStatus:
        case Kind::Finish: out.Int(static_cast<uint32_t>(message.value), 4); break;
        case Kind::Verdict:
            out.Int(static_cast<uint32_t>(message.value), 4);
            out.Int(static_cast<uint32_t>(message.opponentValue), 4);
            break;
        case Kind::Resume: out.Token(message.token); break;
        case Kind::Claim: out.Token(message.ticket); break;
        case Kind::Assigned:
            out.Token(message.ticket);
            out.Text(message.address);
            break;
        default: break;
    }
    return out.Take();
}

std::optional<Message> Decode(const uint8_t* data, size_t size) {
    // The size test comes first because the version and kind bytes exist only from two bytes on.
    // The longest valid packet, Assigned, has 2 + 16 + 1 + 40 = 59 bytes, within the limit of 64.
    if (size < 2 || size > kMaxPacketSize || data[0] != kVersion || !IsKnownKind(data[1])) return std::nullopt;
    Message message;
    message.kind = static_cast<Kind>(data[1]);
    Reader in(data + 2, size - 2);
    if (!ReadPayload(in, message) || !in.Complete()) return std::nullopt;
    return message;
}

bool IsValidNation(const std::string& nation) {
    return nation.size() == 2 && std::all_of(nation.begin(), nation.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

namespace {
bool IsForbiddenNameByte(char c) {
    // Where char is signed, UTF-8 bytes from 0x80 up would compare as negative and count as
    // control characters without this cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f || c == '|';
}
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

bool IsValidName(const std::string& name) {
    return !name.empty() && name.size() <= kMaxNameBytes && std::none_of(name.begin(), name.end(), IsForbiddenNameByte);
}

std::string ToValidName(const std::string& name) {
    std::string valid = name;
    std::replace_if(valid.begin(), valid.end(), IsForbiddenNameByte, '_');
    if (valid.size() > kMaxNameBytes) {
        // `valid[cut]` is the first byte cut off; while it continues a character, the cut moves
        // back to that character's start. With 23 ASCII letters and one 3-byte character, byte 24
        // is a continuation byte, so the cut goes to 23 and the whole character is left out.
        size_t cut = kMaxNameBytes;
        while (cut > 0 && IsContinuationByte(valid[cut])) --cut;
        valid.resize(cut);
    }
    return valid.empty() ? "Player" : valid;
}

bool IsMatchMap(int map) { return map >= kFirstMatchMap && map <= kLastMatchMap; }

std::optional<HostAndPort> ParseHostAndPort(const std::string& text) {
    // The last colon separates the port, so a host may hold colons itself: "::1:7000" gives "::1"
    // and 7000.
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return std::nullopt;
    const std::string port = text.substr(colon + 1);
    // Digits only, and at most five of them, keep std::stoi from throwing; up to 99999 can reach
    // the range test below.
    if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int number = std::stoi(port);
    if (number < 1 || number > 65535) return std::nullopt;
    return HostAndPort{text.substr(0, colon), static_cast<uint16_t>(number)};
}

// Tests the shape only: the text after the last colon must not be empty, but it is
// ParseHostAndPort that requires a port number.
bool IsValidAddress(const std::string& address) {
    const size_t colon = address.rfind(':');
    return address.size() >= 3 && address.size() <= kMaxAddressBytes && colon != std::string::npos && colon > 0 &&
           colon + 1 < address.size() &&
           std::all_of(address.begin(), address.end(), [](char c) { return c > 0x20 && c < 0x7f && c != '|'; });
}

}  // namespace relay_protocol
