/*
 * Turns a locale string into the language index, nation and country code that the host reports.
 * The text comes from the caller or the environment, is split into lower-case language and region,
 * and is then matched against the game's list and the small tables here. Each lookup has a
 * fallback, so an unknown locale still gives a usable result. The consent and promotion helpers
 * share the same splitting and two-letter check, but one answers in capitals and the other in
 * lower case.
 */
#include "host/HostLocale.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

#include "engine/base/Log.h"

namespace {

constexpr const char* kTag = "DesktopHost";
constexpr const char* kFallbackLanguage = "en";

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// "pt_BR.UTF-8@euro" -> language "pt", region "br".
struct LocaleParts {
    std::string language;
    std::string region;
};

// Cuts the encoding and modifier first, then treats '_' and '-' alike, so "zh_TW.UTF-8" and
// "zh-TW" both give "zh" and "tw". Without a '.' or '@', find_first_of returns npos and substr
// keeps the whole text.
LocaleParts SplitLocale(const std::string& locale) {
    std::string text = Lower(locale.substr(0, locale.find_first_of(".@")));
    std::replace(text.begin(), text.end(), '_', '-');
    const size_t dash = text.find('-');
    if (dash == std::string::npos) return {text, ""};
    return {text.substr(0, dash), text.substr(dash + 1)};
}

// Nation codes people type for a language.
std::string LanguageOfAlias(const std::string& language) {
    static const std::map<std::string, std::string> aliases{{"kr", "ko"}, {"jp", "ja"}, {"cn", "zh"}};
    auto found = aliases.find(language);
    return found == aliases.end() ? language : found->second;
}

// The game's code for a language and region: "zh" splits by script region, others by language.
std::string GameLanguageCode(const LocaleParts& parts) {
    if (parts.language != "zh") return parts.language;
    const bool traditional = parts.region == "tw" || parts.region == "hk" || parts.region == "mo" ||
                             parts.region == "hant";
    return traditional ? "zh-tw" : "zh-cn";
}

int IndexOfLanguage(const std::string& gameCode, const std::vector<std::string>& languageCodes) {
    for (size_t i = 0; i < languageCodes.size(); ++i) {
        // The list may spell its codes with capitals, while `gameCode` is already lower case, so
        // only the list's side is lowered.
        if (Lower(languageCodes[i]) == gameCode) return static_cast<int>(i);
    }
    return -1;
}

// Where a language is spoken most, for a locale that names no region.
std::string HomeNation(const std::string& gameCode) {
    static const std::map<std::string, std::string> homes{
        {"ko", "kr"}, {"en", "us"}, {"ja", "jp"}, {"zh-cn", "cn"}, {"zh-tw", "tw"}, {"de", "de"},
        {"it", "it"}, {"es", "es"}, {"fr", "fr"}, {"id", "id"}, {"pt", "br"}, {"vi", "vn"},
        {"tr", "tr"}, {"th", "th"}, {"ru", "ru"}, {"hi", "in"}};
    auto found = homes.find(gameCode);
    return found == homes.end() ? "us" : found->second;
}

// Returns 0 for a nation outside the table; the nation itself is still reported.
int MobileCountryCode(const std::string& nation) {
    static const std::map<std::string, int> codes{
        {"au", 505}, {"br", 724}, {"ca", 302}, {"cn", 460}, {"de", 262}, {"es", 214}, {"fr", 208},
        {"gb", 234}, {"hk", 454}, {"id", 510}, {"in", 404}, {"it", 222}, {"jp", 440}, {"kr", 450},
        {"mx", 334}, {"pt", 268}, {"ru", 250}, {"th", 520}, {"tr", 286}, {"tw", 466}, {"us", 310},
        {"vn", 452}};
    auto found = codes.find(nation);
    return found == codes.end() ? 0 : found->second;
}

bool IsNationCode(const std::string& region) {
    return region.size() == 2 && std::isalpha(static_cast<unsigned char>(region[0])) &&
           std::isalpha(static_cast<unsigned char>(region[1]));
}

// The locale named by the environment, such as "en_US.UTF-8"; empty when none is set.
std::string EnvironmentLocale() {
    // The first variable that is set and not empty wins, so LC_ALL overrides the other two and an
    // empty one is passed over.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return "";
}

}  // namespace

HostLocale ResolveHostLocale(const std::string& requested, const std::vector<std::string>& languageCodes,
                             const std::string& deviceCountry) {
    const std::string source = requested.empty() ? EnvironmentLocale() : requested;
    LocaleParts parts = SplitLocale(source);
    // Must come before the game code is chosen: "cn" first becomes "zh", which then becomes
    // "zh-cn". Left as "cn" it would match no language.
    parts.language = LanguageOfAlias(parts.language);
    std::string gameCode = GameLanguageCode(parts);
    int index = IndexOfLanguage(gameCode, languageCodes);
    if (index < 0) {
        engine::Log::debug(kTag, "language \"%s\" is not one of the game's, using English", source.c_str());
        gameCode = kFallbackLanguage;
        // max turns a missing English entry (-1) into 0, so the index is never negative.
        index = std::max(0, IndexOfLanguage(gameCode, languageCodes));
    }
    HostLocale locale;
    locale.languageIndex = index;
    const std::string device = PromotionCountry(deviceCountry);
    // The region survives a language fallback: "sv_SE" gives English with nation "se" and country
    // code 0, while plain "sv" gives "us" and 310. A valid device country overrides both.
    locale.nation = !device.empty() ? device : IsNationCode(parts.region) ? parts.region : HomeNation(gameCode);
    locale.countryCode = MobileCountryCode(locale.nation);
    return locale;
}

std::string ResolveConsentCountry(const std::string& requested) {
    if (!requested.empty()) return requested;
    std::string region = SplitLocale(EnvironmentLocale()).region;
    // Regions such as "hant" or "419" are not nations, so they give an empty answer.
    if (!IsNationCode(region)) return "";
    std::transform(region.begin(), region.end(), region.begin(), [](unsigned char c) { return std::toupper(c); });
    return region;
}

std::string PromotionCountry(const std::string& deviceCountry) {
    const std::string country = Lower(deviceCountry);
    return IsNationCode(country) ? country : "";
}
