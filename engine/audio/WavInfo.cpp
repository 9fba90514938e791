/*
 * Walks the chunks of a WAVE file held in memory and fills a WavInfo from them. The walk starts
 * behind the 12-byte header, takes the format from "fmt " and ends at the first "data" chunk,
 * stepping over other chunks by their stated size.
 */
#include "engine/audio/WavInfo.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

uint32_t readU32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t readU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
bool tagIs(const uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

constexpr size_t kRiffHeaderSize = 12;
constexpr size_t kChunkHeaderSize = 8;
constexpr size_t kFormatChunkMinimum = 16;

bool readFormat(const uint8_t* chunk, uint32_t size, WavInfo& out) {
    if (size < kFormatChunkMinimum) return false;
    out.channels = readU16(chunk + 2);
    out.sampleRate = static_cast<int>(readU32(chunk + 4));
    out.byteRate = readU32(chunk + 8);
    out.bitsPerSample = readU16(chunk + 14);
    // A zero byte rate is refused, as the duration is the data size divided by it.
    return out.byteRate > 0;
}

}  // namespace

bool readWavInfo(const std::vector<uint8_t>& bytes, WavInfo& out) {
    out = WavInfo{};
    if (bytes.size() < kRiffHeaderSize || !tagIs(&bytes[0], "RIFF") || !tagIs(&bytes[8], "WAVE")) return false;
    bool hasFormat = false;
    size_t offset = kRiffHeaderSize;
    while (offset + kChunkHeaderSize <= bytes.size()) {
        const uint8_t* header = &bytes[offset];
        uint32_t size = readU32(header + 4);
        size_t body = offset + kChunkHeaderSize;
        // The loop condition guarantees body is at most bytes.size(), so this subtraction cannot
        // wrap.
        size_t available = bytes.size() - body;
        if (tagIs(header, "fmt ")) {
            if (size > available || !readFormat(&bytes[body], size, out)) return false;
            hasFormat = true;
        } else if (tagIs(header, "data")) {
            // A chunk that claims 1000 bytes with 600 left counts as 600.
            out.dataSize = static_cast<uint32_t>(std::min<size_t>(size, available));
            return hasFormat;
        }
        // Chunks are padded to an even size.
        offset = body + size + (size & 1u);
    }
    return false;
}

}  // namespace engine
