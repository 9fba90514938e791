/*
 * Builds a complete WAV file in memory: a 44-byte header followed by the samples. Numbers are
 * split into bytes by shifting, so the output is little-endian whatever the byte order of the
 * machine running it.
 */
#include "tools/assetgen/data/audio/WavFile.h"

namespace assetgen {
namespace {

// The tag must have at least four characters; exactly four are copied, without a terminator.
void append(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

void appendLittleEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<uint8_t> encodeWav(const std::vector<int16_t>& samples, int sampleRate) {
    constexpr int channels = 1;
    constexpr int bitsPerSample = 16;
    constexpr int blockAlign = channels * bitsPerSample / 8;
    const uint32_t dataSize = static_cast<uint32_t>(samples.size() * blockAlign);

    std::vector<uint8_t> out;
    out.reserve(44 + dataSize);
    append(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36 header bytes plus the data.
    appendLittleEndian(out, 36 + dataSize, 4);
    append(out, "WAVE");
    append(out, "fmt ");
    appendLittleEndian(out, 16, 4);  // size of the format chunk
    appendLittleEndian(out, 1, 2);   // PCM
    appendLittleEndian(out, channels, 2);
    appendLittleEndian(out, static_cast<uint32_t>(sampleRate), 4);
    appendLittleEndian(out, static_cast<uint32_t>(sampleRate * blockAlign), 4);
    appendLittleEndian(out, blockAlign, 2);
    appendLittleEndian(out, bitsPerSample, 2);
    append(out, "data");
    appendLittleEndian(out, dataSize, 4);
    // The cast keeps the two's complement bits, so -2 is stored as FE FF.
    for (int16_t sample : samples) appendLittleEndian(out, static_cast<uint16_t>(sample), 2);
    return out;
}

}  // namespace assetgen
