#pragma once
// Everything the desktop host itself writes on screen (toasts, the stand-in advertisement and
// record panels, the rewarded-advertisement screen), in the game's 16 languages. The host reports
// the language once at start (UseLanguage); every text follows it.

#include <array>
#include <string>

enum class HostText {
    kAdvertisement,
    kMidSizePanel,
    kFullScreen,
    kTapToClose,
    kRewardedAdvertisement,
    kRewardInSeconds,  // "{}" stands for the seconds left
    kWatchToTheEnd,
    kNoAdvertisementReady,
    kNoOpponent,
    kLeaderboards,
    kAchievements,
    kNothingHereYet,
    kTotalStars,
    kClassicBestScore,
    kVersusWins,
    kStars,  // "{}" stands for the number of stars
    kRewardPage,
    kFacebookPage,
    kYouTubeChannel,
    kShareGame,
    kMoreGames,
    kHelpPage,
    kConsentInformation,  // followed by the page's address
    kStorePage,           // followed by the game's store identifier
    kCount
};

namespace host_texts {

constexpr int kLanguages = 16;
using Translations = std::array<const char*, kLanguages>;  // the game's language-index order

// The whole table, one row per HostText, for the check that every language has every text.
const std::array<Translations, static_cast<size_t>(HostText::kCount)>& Table();

// The language index (MetaInfo::languageCodes) the texts are given in; English until set.
void UseLanguage(int languageIndex);
std::string Text(HostText text);
// The text with "{}" replaced by `value`.
std::string Text(HostText text, const std::string& value);

}  // namespace host_texts
