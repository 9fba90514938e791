// A words sheet: every picture with words of one language other than English, which the game
// loads beside the sheets of its screens for that language only. It spreads over as many pages
// as its pictures need.
#include "tools/assetgen/FrameNames.h"
#include "tools/assetgen/art/SheetArt.h"

namespace assetgen {

FrameArtList inLanguage(const WordedArtList& pictures, const std::string& languageCode) {
    FrameArtList frames;
    for (const WordedArt& picture : pictures)
        frames.push_back({localisedFrameName(picture.base, languageSuffix(languageCode)),
                          [paint = picture.paint, languageCode] { return paint(languageCode); }});
    return frames;
}

FrameArtList wordsSheetArt(const std::string& languageCode) {
    FrameArtList frames = consentWordsArt(languageCode);
    std::vector<WordedArtList> lists = {popupWordedArt(),    slideMenuWordedArt(), resultWordedArt(), ingameWordedArt(),
                                        shopMarkWordedArt(), mainMenuWordedArt(),  helpWordedArt()};
    // Korean and Japanese variants of these sit in the sheets of their screens.
    if (languageCode != "ko" && languageCode != "ja")
        for (WordedArtList pictures : {shopWordedArt(), pauseVariantArt(), slideMenuVariantArt()})
            lists.push_back(pictures);
    for (const WordedArtList& pictures : lists)
        for (FrameArt& frame : inLanguage(pictures, languageCode)) frames.push_back(std::move(frame));
    return frames;
}

}  // namespace assetgen
