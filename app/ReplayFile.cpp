/*
 * Saves a recorded run as JSON and reads it back. writeReplay puts out the record's members, with
 * data file contents passed through toBase64; parseReplay checks the format number, then the
 * types, then the ranges, and decodes the data files last. Problems are reported as text, with an
 * empty string meaning success. currentBuildId stands apart from both and hashes the running
 * executable.
 */
#include "app/ReplayFile.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>

#include "engine/base/Fingerprint.h"

namespace tandrelle {
namespace {

constexpr const char kBase64Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Data files may hold any bytes; JSON strings hold text, so they travel as base64.
std::string toBase64(const std::string& bytes) {
    std::string text;
    // Every started group of 3 bytes takes 4 characters, so 4 bytes need (4 + 2) / 3 * 4 = 8.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t count = std::min<size_t>(3, bytes.size() - i);
        uint32_t chunk = 0;
        for (size_t k = 0; k < 3; ++k) chunk = chunk << 8 | (k < count ? static_cast<uint8_t>(bytes[i + k]) : 0);
        // A group of n bytes fills n + 1 digits and pads the rest. The single byte "M" (0x4D)
        // makes the chunk 0x4D0000, whose first two 6-bit parts are 19 and 16, giving "TQ==".
        for (size_t k = 0; k < 4; ++k) text += k <= count ? kBase64Digits[(chunk >> (18 - 6 * k)) & 63] : '=';
    }
    return text;
}

// Strict decoder: a length that is no multiple of 4, a foreign character or misplaced padding
// makes it return false, and `bytes` may then hold part of the output. Empty text decodes to empty
// contents.
bool fromBase64(const std::string& text, std::string& bytes) {
    if (text.size() % 4 != 0) return false;
    std::array<int, 256> values;
    values.fill(-1);
    for (int i = 0; i < 64; ++i) values[static_cast<uint8_t>(kBase64Digits[i])] = i;
    bytes.clear();
    for (size_t i = 0; i < text.size(); i += 4) {
        uint32_t chunk = 0;
        int padding = 0;
        for (size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            // Padding counts only in the last two places of the final group. Its shift keeps the
            // chunk at 24 bits, so the byte positions below stay the same.
            if (c == '=' && i + 4 == text.size() && k >= 2) {
                ++padding;
                chunk <<= 6;
                continue;
            }
            // A digit after padding is refused, as in "TQ=A", and so is "=" anywhere else, because
            // its table entry is -1.
            if (padding > 0 || values[static_cast<uint8_t>(c)] < 0) return false;
            chunk = chunk << 6 | values[static_cast<uint8_t>(c)];
        }
        // The first byte is always there and each padding sign drops one of the other two: "TQ=="
        // gives only 0x4D.
        bytes += static_cast<char>(chunk >> 16);
        if (padding < 2) bytes += static_cast<char>(chunk >> 8 & 0xFF);
        if (padding < 1) bytes += static_cast<char>(chunk & 0xFF);
    }
    return true;
}

using Writer = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

void writeText(Writer& writer, const char* key, const std::string& value) {
    writer.Key(key);
    // The explicit length keeps zero bytes inside the value, which a plain C string would end at.
    writer.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
}

// Gives null for a missing key, which indexing the object directly would not allow. The pointer
// refers into the document and lasts only as long as it does.
const rapidjson::Value* member(const rapidjson::Value& object, const char* key) {
    auto found = object.FindMember(key);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

bool readText(const rapidjson::Value& object, const char* key, std::string& out) {
    const rapidjson::Value* value = member(object, key);
    if (!value || !value->IsString()) return false;
    out.assign(value->GetString(), value->GetStringLength());
    return true;
}

// Returns the first problem found, or an empty string. On a problem `files` may be partly filled;
// parseReplay then drops the whole record.
std::string readDataFiles(const rapidjson::Value& object, std::map<std::string, std::string>& files) {
    const rapidjson::Value* value = member(object, "dataFiles");
    if (!value || !value->IsObject()) return "no \"dataFiles\" object";
    for (const auto& file : value->GetObject()) {
        const std::string name(file.name.GetString(), file.name.GetStringLength());
        // Names stay inside the data folder the replay plays in.
        if (name.empty() || name[0] == '/' || name.find("..") != std::string::npos)
            return "a data file name leaves the data folder: \"" + name + "\"";
        if (!file.value.IsString() || !fromBase64(file.value.GetString(), files[name]))
            return "the data file \"" + name + "\" is damaged";
        // The limit applies to the decoded size, not to the longer base64 text.
        if (files[name].size() > ReplayRecord::kLargestDataFile)
            return "the data file \"" + name + "\" is larger than a recording keeps";
    }
    return "";
}

}  // namespace

std::string currentBuildId() {
    // On Linux this path leads to the executable of the calling process, wherever it was started
    // from.
    std::ifstream exe("/proc/self/exe", std::ios::binary);
    if (!exe) return "unknown";
    engine::Fingerprint fingerprint;
    std::array<char, 1 << 16> buffer;
    // The last read usually comes up short and fails, yet its bytes must be hashed too, hence the
    // gcount test. A 100000-byte file is added as 65536 and then 34464 bytes, and the next read
    // yields none.
    while (exe.read(buffer.data(), buffer.size()) || exe.gcount() > 0)
        fingerprint.add(buffer.data(), static_cast<size_t>(exe.gcount()));
    // Sixteen hex digits, zero-padded, and the terminator.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(fingerprint.value()));
    return text;
}

std::string writeReplay(const ReplayRecord& record) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.StartObject();
    writer.Key("format");
    writer.Int(ReplayRecord::kFormat);
    writeText(writer, "build", record.build);
    writer.Key("seed");
    writer.Uint(record.seed);
    writeText(writer, "language", record.language);
    writeText(writer, "start", record.start);
    writer.Key("autoplayStrong");
    writer.Bool(record.autoplayStrong);
    writer.Key("clockStart");
    writer.Int64(record.clockStart);
    writer.Key("dataFiles");
    writer.StartObject();
    // The map is sorted by name, so equal records produce the same text.
    for (const auto& [name, contents] : record.dataFiles) writeText(writer, name.c_str(), toBase64(contents));
    writer.EndObject();
    writeText(writer, "input", record.input);
    writer.Key("frames");
    writer.Uint(record.frames);
    writeText(writer, "finalState", record.finalState);
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

// Every failure returns an empty record with its message, so a caller never sees half-read values.
ReplayParseResult parseReplay(const std::string& text) {
    ReplayParseResult result;
    rapidjson::Document document;
    // Iterative parsing keeps deeply nested input from using up the call stack.
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (document.HasParseError() || !document.IsObject()) return {{}, "not a replay file (damaged JSON)"};
    const rapidjson::Value* format = member(document, "format");
    if (!format || !format->IsInt()) return {{}, "not a replay file (no format number)"};
    // Checked before the other members, since another format may lay them out differently.
    if (format->GetInt() != ReplayRecord::kFormat)
        return {{}, "replay format " + std::to_string(format->GetInt()) + " is not this build's format " +
                        std::to_string(ReplayRecord::kFormat)};
    ReplayRecord& r = result.record;
    const rapidjson::Value* seed = member(document, "seed");
    const rapidjson::Value* clock = member(document, "clockStart");
    const rapidjson::Value* frames = member(document, "frames");
    const rapidjson::Value* strong = member(document, "autoplayStrong");
    // Types are tested before the getters below, which require a matching type. A frame count of 0
    // is refused here as well.
    if (!readText(document, "build", r.build) || !readText(document, "language", r.language) ||
        !readText(document, "start", r.start) || !readText(document, "input", r.input) ||
        !readText(document, "finalState", r.finalState) || !seed || !seed->IsUint() || !clock ||
        !clock->IsInt64() || !frames || !frames->IsUint() || frames->GetUint() == 0 || !strong || !strong->IsBool())
        return {{}, "the replay file is damaged (a member is missing or of the wrong type)"};
    // The limit itself is accepted: 5184000 frames pass and 5184001 do not.
    if (frames->GetUint() > ReplayRecord::kMostFrames)
        return {{}, "the replay claims " + std::to_string(frames->GetUint()) + " frames, more than a day of play"};
    if (clock->GetInt64() < 0 || clock->GetInt64() > ReplayRecord::kLatestClockStart)
        return {{}, "the replay's clock start is outside 1970 to 9999"};
    r.seed = seed->GetUint();
    r.clockStart = clock->GetInt64();
    r.frames = frames->GetUint();
    r.autoplayStrong = strong->GetBool();
    if (std::string problem = readDataFiles(document, r.dataFiles); !problem.empty()) return {{}, problem};
    return result;
}

}  // namespace tandrelle
