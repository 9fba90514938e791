#pragma once
// UTF-8 to code points for text layout.

#include <string>

namespace engine {

// Decodes UTF-8; each malformed or truncated sequence becomes U+FFFD, so any byte string gives
// something drawable.
std::u32string decodeUtf8(const std::string& text);

}  // namespace engine
