#pragma once

// The data half of the asset tree: texts, terms, stage maps and synthesized sounds. Each writer
// puts its files under outDir at the paths the game loads them from and returns false (after a
// log line) when a file could not be written.

#include <string>
#include <vector>

namespace assetgen {

// "GameData/text.json": every text id in every supported language.
bool writeTexts(const std::string& outDir);

// "res/agree/agree_k.xml": the terms of service and privacy notice dictionary.
bool writeTerms(const std::string& outDir);

// "GdprServer/aosdesc.html": the consent information page, in English.
bool writeConsentPage(const std::string& outDir);

// "mapData/...": the stage maps, the hundred-ball maps and the hard-block list.
bool writeMaps(const std::string& outDir);

// "audio/wav/eff/..." and "audio/wav/bgm/...": every effect and music loop the game plays.
bool writeSounds(const std::string& outDir);

// The relative path of every sound file writeSounds writes.
const std::vector<std::string>& soundNames();

}  // namespace assetgen
