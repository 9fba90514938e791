#pragma once
// UTF-8 to code points for text layout, and back.

#include <string>

namespace engine {

// Decodes UTF-8; each malformed or truncated sequence becomes U+FFFD, so any byte string gives
// something drawable.
std::u32string decodeUtf8(const std::string& text);

// Appends the UTF-8 bytes of one code point (at most U+10FFFF).
void appendUtf8(char32_t codePoint, std::string& out);

}  // namespace engine
