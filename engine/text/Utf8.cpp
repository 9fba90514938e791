/*
 * Converts UTF-8 to code points and single code points back to UTF-8. Decoding does not stop at
 * malformed input: it puts U+FFFD in place of the bad bytes and carries on with the next byte that
 * may start a character.
 */
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Number of continuation bytes announced by a lead byte, or -1 for a byte that cannot lead.
int continuationCount(unsigned char lead) {
    if (lead < 0x80) return 0;
    // C0 and C1 could only begin overlong forms, and leads above F4 would pass U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) return 1;
    if (lead >= 0xE0 && lead <= 0xEF) return 2;
    if (lead >= 0xF0 && lead <= 0xF4) return 3;
    return -1;
}

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Overlong forms, surrogates and values past U+10FFFF are not valid code points.
bool isValid(char32_t codePoint, int continuations) {
    // Smallest value that needs each length, indexed by continuation count: E0 80 80 decodes to 0,
    // below 0x800, and is rejected.
    static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    return codePoint >= kMinimum[continuations] && codePoint <= 0x10FFFF &&
           !(codePoint >= 0xD800 && codePoint <= 0xDFFF);
}

}  // namespace

std::u32string decodeUtf8(const std::string& text) {
    std::u32string out;
    // Each code point uses up at least one byte, so the byte count is enough room.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        int continuations = continuationCount(lead);
        if (continuations < 0) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The shift leaves the lead's payload bits: 0x1F, 0x0F or 0x07 for one, two or three
        // continuations. E2 82 AC gives 2, then 0x82, then 0x20AC.
        char32_t codePoint = continuations == 0 ? lead : lead & (0x3F >> continuations);
        size_t next = i + 1;
        for (int k = 0; k < continuations; ++k, ++next) {
            if (next >= text.size() || !isContinuation(static_cast<unsigned char>(text[next]))) break;
            codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[next]) & 0x3F);
        }
        bool complete = next == i + 1 + static_cast<size_t>(continuations);
        out.push_back(complete && isValid(codePoint, continuations) ? codePoint : kReplacement);
        // After a cut-off sequence, next points at the byte that broke it, which is then read as a
        // lead: E2 41 gives U+FFFD and 'A'.
        i = next;
    }
    return out;
}

// Picks the shortest form for the value, so U+20AC becomes E2 82 AC. The value is not checked, so
// the caller must pass a valid code point.
void appendUtf8(char32_t codePoint, std::string& out) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        // Four bytes hold 21 bits, enough up to U+10FFFF: U+1F600 becomes F0 9F 98 80.
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

}  // namespace engine
