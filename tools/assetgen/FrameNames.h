#pragma once
// Every sprite-frame name the game can ask for, in one place: the pictures it names literally and
// the families of names it builds (block colours, ball pictures, flags, language variants,
// numbered pictures). Flags, languages, ball skins and present amounts come from the game's own
// tuning tables (MetaInfo) and ball names from its naming rule (MainManager::GetBallImage). The
// art catalogue draws these names and the asset tests check each one resolves through the
// engine's frame cache.

#include <string>
#include <vector>

namespace assetgen {

// Block pictures: the frame names of the game's kind table; coloured kinds take a colour index
// "_1" ... "_9", in each colour scheme.
constexpr int kBlockColourCount = 9;
constexpr int kBlockColourSchemes = 2;
// The game's name of a coloured kind's picture (colour 1..9), "<frame>.webp" for colour 0.
std::string blockFrameName(const char* frame, int colour, int scheme = 1);

// Ball pictures: one per ball skin of the shop and level 1 to 5, named as the game names them.
struct BallPicture {
    std::string name;
    int kind;      // shape family 0..4
    int diameter;  // pixels
    int level;
};
std::vector<BallPicture> ballPictures();
// The shop's picture of each skin (level 0: no level), named as the game names it.
std::vector<BallPicture> shopBallPictures();
constexpr int kShopBallPictureSize = 60;
// The distinct ball diameters, ascending.
std::vector<int> ballDiameters();
constexpr int kBallLevelCount = 5;
// The shop's size caption, "ball_<diameter>mm.webp".
std::string ballSizeFrameName(int diameter);

// ISO 3166-1 alpha-2 codes, lower case, alphabetical; a flag is code + ".webp".
std::vector<std::string> flagCodes();
constexpr const char* kNoFlagFrame = "none.webp";

// The game's 16 language codes, by language index.
std::vector<std::string> languageCodes();
// The language variants of labelled pictures: "_kr" (Korean), "_jp" (Japanese), "" (others).
const std::vector<std::string>& languageSuffixes();
// The picture suffix of a language code: "_kr" Korean, "_jp" Japanese, "" English, else "_" + code
// ("_de", "_zh-CN"); the game falls back to the English picture when a variant is missing.
std::string languageSuffix(const std::string& languageCode);
// The language code of a suffix: the inverse of languageSuffix.
std::string languageOfSuffix(const std::string& suffix);
// The sheet holding one language's pictures with words ("words_de"); none for English, whose
// pictures sit in the sheets of their screens.
std::string wordsSheetName(const std::string& languageCode);
constexpr const char* kEnglishCode = "en";
// Bases of the consent popup's pictures with words ("gdpr/title_gdpr" ...).
const std::vector<std::string>& consentWordBases();
// name + suffix + ".webp".
std::string localisedFrameName(const std::string& base, const std::string& suffix);
// Bases of the pictures drawn in all three variants.
const std::vector<std::string>& localisedFrameBases();
// Bases of the pictures with words drawn in every language, plain for English and with the
// language's suffix in its words sheet (dialog buttons, boards, result words, menu buttons).
const std::vector<std::string>& wordedFrameBases();

// The amounts the result popup's present gauge can show, for "x<N>_text.webp".
std::vector<int> presentAmounts();
std::string presentAmountFrameName(int amount);
std::string rewardAdResultFrameName(const std::string& languageCode);

// Numbered pictures.
constexpr int kStageClearFrames = 3;   // stage_clear0 .. 2
constexpr int kHelpPages = 9;          // help01 .. help09
constexpr int kHardFrameMasks = 15;    // frame01 .. frame15
std::string stageClearFrameName(int stars);
std::string helpPageBase(int page);  // "help03"
std::string helpPageFrameName(int page);
std::string hardFrameName(int mask);

// Every frame name above plus the literal ones, sorted, without repeats.
std::vector<std::string> requestedFrameNames();

}  // namespace assetgen
