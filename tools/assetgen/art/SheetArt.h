#pragma once
// The pictures of each sprite sheet, one function per sheet (each in its own file).

#include "tools/assetgen/sheets/FrameArt.h"

namespace assetgen {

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
