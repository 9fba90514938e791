// A words sheet: every picture with words of one language other than English, which the game
// loads beside the sheets of its screens for that language only.
#include "tools/assetgen/art/SheetArt.h"

namespace assetgen {

FrameArtList wordsSheetArt(const std::string& languageCode) { return consentWordsArt(languageCode); }

}  // namespace assetgen
