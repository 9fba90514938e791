#pragma once
// The words drawn on pictures (buttons, boards, titles) in every language of the game, keyed by
// their English words.

#include <array>
#include <map>
#include <string>

namespace assetgen {

constexpr int kLanguageCount = 16;
// The words in the game's language-index order ("ko" first, "en" second).
using WordsInLanguages = std::array<const char*, kLanguageCount>;

const std::map<std::string, WordsInLanguages>& pictureWords();
// The words for a language code; the English words when the table lacks them or the code.
std::string pictureWord(const std::string& english, const std::string& languageCode);

}  // namespace assetgen
