#pragma once
// The words written on labelled pictures drawn in language variants, by picture base, and the
// rewarded-advertisement button's words in all of the game's languages.

#include <string>
#include <vector>

namespace assetgen {

// The words of a captioned picture for a variant suffix ("_kr", "_jp", "" English, "_de" ...).
std::string captionFor(const std::string& base, const std::string& suffix);
// The English words of a captioned picture (empty if unknown).
std::string englishCaption(const std::string& base);
// The bases that have a caption.
std::vector<std::string> captionedBases();
// "Watch ad" for a language code of the game.
std::string watchAdWords(const std::string& languageCode);

}  // namespace assetgen
