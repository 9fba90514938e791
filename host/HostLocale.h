#pragma once
// What the desktop host reports about the player's place: the language (from --lang, else the
// environment's locale), the device country (--country, else the environment locale's region),
// and from it the nation code and the country code a phone would report. Consent, the
// cross-promotion and the versus flag all follow that one device country.

#include <string>
#include <vector>

struct HostLocale {
    int languageIndex = 1;      // into the game's language list (HostConnection::GameLanguageCodes)
    std::string nation = "us";  // lower-case ISO 3166-1 alpha-2
    int countryCode = 0;        // the phone's mobile country code for that nation, 0 if unknown
};

// `requested` is a --lang value ("ko", "ja", "zh-TW", "pt_BR" ...); empty means the locale of
// the environment (LC_ALL, LC_MESSAGES, LANG). Unknown languages fall back to English with a
// log line. `languageCodes` is the game's language list. The nation is `deviceCountry` when it
// is a two-letter code, else the locale's region, else where the language is spoken most.
HostLocale ResolveHostLocale(const std::string& requested, const std::vector<std::string>& languageCodes,
                             const std::string& deviceCountry = "");

// The device country the consent class reports: `requested` (--country) as given, else the
// region of the environment's locale in capitals ("de_DE.UTF-8" -> "DE"), else "".
std::string ResolveConsentCountry(const std::string& requested);

// The device country as the cross-promotion's country rules read it: lower case, empty when the
// device cannot tell ("null" or nothing).
std::string PromotionCountry(const std::string& deviceCountry);
