#pragma once
// The pictures of each sprite sheet, one function per sheet (each in its own file).

#include <functional>
#include <string>

#include "tools/assetgen/sheets/FrameArt.h"

namespace assetgen {

// A picture with words, drawn once per language: in English under its plain name in its
// screen's sheet, and under the language's suffix (FrameNames.h) in each words sheet.
struct WordedArt {
    std::string base;
    std::function<Canvas(const std::string& languageCode)> paint;
};
using WordedArtList = std::vector<WordedArt>;
// The pictures of the list in one language, named base + its suffix.
FrameArtList inLanguage(const WordedArtList& pictures, const std::string& languageCode);
WordedArtList popupWordedArt();      // dialog buttons, the reward title, the treasure box and matchmaking boards
WordedArtList slideMenuWordedArt();  // the options menu's connect and privacy buttons
WordedArtList resultWordedArt();     // the boards, retry, next, the reward and present tags, the versus words
WordedArtList ingameWordedArt();     // the HUD's captions, its versus sign and the drop button's tags
WordedArtList shopWordedArt();       // the shop's title (its Korean and Japanese in the shop's sheet)
WordedArtList shopMarkWordedArt();   // the shop's in-use and owned marks
WordedArtList mainMenuWordedArt();   // the main menu's mode buttons, free-rubies button and present tag
WordedArtList helpWordedArt();       // the help board and the page pictures with words
// The pause and options buttons whose Korean and Japanese variants sit in their screens' sheets
// (FrameNames.h localisedFrameBases); the other languages' in the words sheets.
WordedArtList pauseVariantArt();
WordedArtList slideMenuVariantArt();

FrameArtList clippingSheetArt();   // clipping stencils
FrameArtList blockSheetArt();      // blocks of every kind and colour
FrameArtList hardFrameSheetArt();  // the hard-block outline pieces
FrameArtList ballSheetArt();       // ball pictures
FrameArtList flagSheetArt();       // country flags
FrameArtList gdprSheetArt();       // consent popup (its words in English)
// The consent popup's pictures with words in one language, named with its suffix.
FrameArtList consentWordsArt(const std::string& languageCode);
// One language's pictures with words, named with its suffix (FrameNames.h), for its words sheet.
FrameArtList wordsSheetArt(const std::string& languageCode);
FrameArtList mainMenuSheetArt();   // main menu and stage list
FrameArtList slideMenuSheetArt();  // options and game-service slide menus
FrameArtList ingameSheetArt();     // play scene HUD
FrameArtList shopSheetArt();       // ball shop
FrameArtList resultSheetArt();     // result popup
FrameArtList helpSheetArt();       // help popup
FrameArtList popupSheetArt();      // dialogs, continue, pause, treasure box, matchmaking

}  // namespace assetgen
