#pragma once
// Names of pictures that carry words and so come in language variants. The variant follows the
// language index held by the game state manager.

#include <string>

// base + "_kr.webp" for Korean (index 0), base + "_jp.webp" for Japanese (index 2), otherwise
// base + ".webp".
std::string LocalisedFrameName(const std::string& base);

// Pictures drawn only in a Japanese variant and a plain one: base + "_jp.webp" for Japanese,
// otherwise base + ".webp".
std::string JapaneseOrPlainFrameName(const std::string& base);
