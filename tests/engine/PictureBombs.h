#pragma once
// Pictures whose few bytes claim a huge size: a decoder that believed the header would try to
// allocate width x height x 4 bytes. Their headers are well formed (a PNG's IHDR carries its
// checksum), so only a size check refuses them.

#include <cstdint>
#include <string>
#include <vector>

namespace engine::testing {

inline uint32_t pngChunkCrc(const std::string& typeAndData) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : typeAndData) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline void appendBigEndian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(value >> shift & 0xFF);
}

inline void appendLittleEndian(std::string& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>(value >> shift & 0xFF);
}

inline void appendPngChunk(std::string& out, const std::string& type, const std::string& data) {
    appendBigEndian(out, static_cast<uint32_t>(data.size()));
    out += type + data;
    appendBigEndian(out, pngChunkCrc(type + data));
}

// An RGBA PNG whose header says width x height, followed by a scrap of image data.
inline std::vector<uint8_t> pngClaiming(uint32_t width, uint32_t height) {
    std::string bytes = "\x89PNG\r\n\x1a\n";
    std::string header;
    appendBigEndian(header, width);
    appendBigEndian(header, height);
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace
    appendPngChunk(bytes, "IHDR", header);
    appendPngChunk(bytes, "IDAT", std::string("\x78\x9c\x63\x00\x00\x00\x01\x00\x01", 9));
    appendPngChunk(bytes, "IEND", "");
    return {bytes.begin(), bytes.end()};
}

// A 38-byte lossless WebP whose header says width x height (each 1 to 16384).
inline std::vector<uint8_t> webpClaiming(uint32_t width, uint32_t height) {
    std::string bytes = "RIFF";
    appendLittleEndian(bytes, 30);
    bytes += "WEBPVP8L";
    appendLittleEndian(bytes, 18);
    bytes += '\x2f';
    appendLittleEndian(bytes, (width - 1) | (height - 1) << 14 | 1u << 28);
    bytes += std::string(13, '\0');
    return {bytes.begin(), bytes.end()};
}

}  // namespace engine::testing
