#pragma once
// Names of pictures that carry words and so come in language variants. The variant follows the
// language index held by the game state manager: base + "_kr.webp" for Korean, base + "_jp.webp"
// for Japanese, base + ".webp" (the English picture) for English, and base + "_<code>.webp"
// ("_de", "_zh-CN") for every other language, falling back to the English picture when the
// loaded sheets hold no such variant.

#include <string>

std::string LocalisedFrameName(const std::string& base);

// Pictures whose variants sit in the language's words sheet: base + the language's suffix
// ("_kr", "_jp", "_de" ...) when the loaded sheets hold it, else the English base + ".webp".
std::string WordedFrameName(const std::string& base);

// The atlas of a skeletal animation in the player's language: "spine/<name>" + the language's
// suffix + ".atlas" for an animation that shows words, else "spine/<name>.atlas".
std::string AnimationAtlasFile(const std::string& name);

// One language's sheet of pictures with words, "pList/words_<code>.plist"; empty for English.
std::string WordsSheetFile(int languageIndex);
// Loads that sheet with all its pages into the frame cache.
void LoadWordsSheets(int languageIndex);
