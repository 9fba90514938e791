#pragma once
// The words written on labelled pictures, in English, Korean and Japanese (the three picture
// variants), and the rewarded-advertisement button's words in all of the game's languages.

#include <string>
#include <vector>

namespace assetgen {

struct Caption {
    const char* english;
    const char* korean;
    const char* japanese;
};

// The words for a variant suffix: "_kr" Korean, "_jp" Japanese, anything else English.
std::string captionFor(const Caption& caption, const std::string& suffix);
// The caption of a picture drawn in the three variants, by its base name (empty if unknown).
Caption localisedCaption(const std::string& base);
// The bases that have a caption.
std::vector<std::string> captionedBases();
// "Watch ad" for a language code of the game.
std::string watchAdWords(const std::string& languageCode);

}  // namespace assetgen
