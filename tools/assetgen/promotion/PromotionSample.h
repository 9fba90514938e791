#pragma once
// A sample cross-promotion set for trying the more-games scene: a configuration document and
// the pictures of 14 made-up games of the publisher, written under "promotion-sample/". The
// document's URLs start with kBaseUrlPlaceholder; scripts/serve-promotion.py replaces it with
// the address it serves from. Two games are limited by country (one only in Korea and Japan,
// one never in the US), so a US device lists exactly 12. The same games, with their icons and
// store pages, make the maker's catalogue page kMakerGamesPage.

#include <string>

namespace assetgen {

constexpr const char* kPromotionSampleFolder = "promotion-sample";
constexpr const char* kPromotionSampleDocument = "more.json";
constexpr const char* kBaseUrlPlaceholder = "@BASE_URL@";
constexpr const char* kMakerGamesPage = "web/more-games.html";
// {"games": [{"package": ..., "name": ...}, ...]}: what the desktop host's house advertisements show.
constexpr const char* kPromotionSampleNames = "games.json";

bool writePromotionSample(const std::string& outDir);

}  // namespace assetgen
