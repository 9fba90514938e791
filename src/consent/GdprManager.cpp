/*
 * Decides whether the player has to be asked for consent, stores the answer and tells the consent
 * gate. Start runs once per instance: it stores the country the host reports, derives the flags
 * from it and makes a first gate decision. checkGdprOn then settles whether to ask, and setAgree,
 * setDisAgree or setNoEu record the outcome and decide the gate anew. The answers live in
 * UserDefault, so they outlast the instance.
 */
#include "consent/GdprManager.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "bridge/ConsentGate.h"
#include "bridge/HostConnection.h"
#include "core/MainManager.h"
#include "core/MetaInfo.h"
#include "engine/base/Log.h"
#include "engine/base/SingletonResets.h"
#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"

namespace {

constexpr const char* kTag = "GdprManager";
// Start treats this text, in upper or lower case, like an empty answer: the country is unknown.
constexpr const char* kNotReported = "null";

// The European Union, the European Economic Area and Great Britain.
constexpr std::array<const char*, 31> kConsentCountries = {
    "AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GB", "GR", "HR", "HU", "IE",
    "IT", "LT", "LU", "LV", "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK", "IS", "LI", "NO"};

engine::RefPtr<GdprManager>& Instance() {
    static engine::RefPtr<GdprManager> instance;
    return instance;
}

// Held outside the instance, so purgeGdprManager leaves the address in place.
std::string& ConsentServer() {
    static std::string server;
    return server;
}

engine::UserDefault* Store() { return engine::UserDefault::getInstance(); }

std::string ReportedCountry() {
    HostConnection* host = HostConnection::Installed();
    return host ? host->gdpr_getCountry() : std::string();
}

// The folder of the shipped page as a file address, so that the page path can be appended.
std::string ShippedPageServer() {
    const std::string relativePage = std::string(GdprManager::kDetailPagePath).substr(1);
    const std::string page = engine::FileUtils::getInstance()->fullPathForFilename(relativePage);
    if (page.empty() || page.size() <= relativePage.size()) return "";
    // Cuts the page's relative path and the slash before it: "/data/app/x/p.html" with "x/p.html"
    // keeps 18 - 8 - 1 = 9 characters, "/data/app". The size test above keeps this subtraction
    // from wrapping.
    return "file://" + page.substr(0, page.size() - relativePage.size() - 1);
}

}  // namespace

GdprManager* GdprManager::getInstance() {
    if (!Instance()) {
        // Stored before Start runs, so a getInstance call made during Start would find this
        // instance instead of creating a second one.
        Instance() = engine::RefPtr<GdprManager>(new GdprManager());
        engine::singleton_resets::Register(&purgeGdprManager, engine::singleton_resets::Kind::Manager);
        Instance()->Start();
    }
    return Instance().get();
}

// Stored answers stay; only the instance and the gate's state go, and the next getInstance decides
// again from the store.
void GdprManager::purgeGdprManager() {
    engine::singleton_resets::Forget(&purgeGdprManager);
    Instance() = nullptr;
    consent_gate::Reset();
}

void GdprManager::setConsentServer(const std::string& serverUrl) { ConsentServer() = serverUrl; }

const std::string& GdprManager::getConsentServer() { return ConsentServer(); }

void GdprManager::Start() {
    const std::string reported = ReportedCountry();
    // Must precede isEuCountry, which reads the country back from the store.
    setCountry(reported);
    consentApplies = getGdprAgree();
    isEu = isEuCountry();
    countryUnknown = iequals(reported, kNotReported) || iequals(reported, "");
    askConsent = false;
    // Only a listed player who has not agreed gets false: "DE" without an agreement gives !true ||
    // false.
    consent_gate::Decide(!mustBeAsked() || getGdprAgree());
    engine::Log::debug(kTag, "country \"%s\": in the consent list %d, unknown %d, agreed %d", reported.c_str(), isEu,
                       countryUnknown, consentApplies);
}

bool GdprManager::mustBeAsked() const { return isEu && !countryUnknown; }

// Asked until agreeing. A player once recorded as outside the list ("GDPR_CHECK_ON" cleared
// without agreeing) is asked too as soon as the device reports a listed country.
bool GdprManager::checkGdprOn() {
    if (!mustBeAsked()) {
        // The flag reads as true in an empty store, so the first check outside the list lands here
        // and clears it; later checks skip the write.
        if (getGdprCheckOn()) setNoEu();
        return false;
    }
    // Only a recorded agreement ends the asking: a refusal leaves the check flag true, and setNoEu
    // leaves the agreement false.
    if (!getGdprCheckOn() && getGdprAgree()) return false;
    consentApplies = true;
    askConsent = true;
    return true;
}

// askConsent is left as it is, so it still tells that the player was asked in this run.
void GdprManager::setAgree() {
    StoreOutcome(true, false);
    consentApplies = true;
    consent_gate::Decide(true);
}

// Keeps the check flag on, so the next checkGdprOn asks a listed player again.
void GdprManager::setDisAgree() {
    StoreOutcome(false, true);
    consentApplies = false;
    consent_gate::Decide(!mustBeAsked());
}

void GdprManager::setNoEu() {
    StoreOutcome(false, false);
    consentApplies = false;
    consent_gate::Decide(!mustBeAsked());
}

// The pair tells the outcomes apart: true and false for agreed, false and true for refused, false
// and false for outside the list.
void GdprManager::StoreOutcome(bool agree, bool checkOn) {
    setGdprAgree(agree);
    setGdprCheckOn(checkOn);
    engine::Log::debug(kTag, "consent recorded: agreed %d, ask again %d", agree, checkOn);
}

bool GdprManager::isEuCountry() const {
    const std::string country = getCountry();
    if (country.size() < 2) return false;
    // Only the first two characters count, in either case, so "de-AT" is matched as "DE".
    const std::string prefix = country.substr(0, 2);
    return std::any_of(kConsentCountries.begin(), kConsentCountries.end(),
                       [&prefix](const char* code) { return iequals(prefix, code); });
}

std::string GdprManager::getCountry() const { return Store()->getStringForKey(kCountryKey, ""); }

void GdprManager::setCountry(const std::string& country) {
    Store()->setStringForKey(kCountryKey, country);
    Store()->flush();
}

bool GdprManager::getGdprCheckOn() const { return Store()->getBoolForKey(kCheckOnKey, true); }

void GdprManager::setGdprCheckOn(bool checkOn) {
    Store()->setBoolForKey(kCheckOnKey, checkOn);
    Store()->flush();
}

bool GdprManager::getGdprAgree() const { return Store()->getBoolForKey(kAgreeKey, false); }

void GdprManager::setGdprAgree(bool agree) {
    Store()->setBoolForKey(kAgreeKey, agree);
    Store()->flush();
}

std::string GdprManager::detailPageUrl() const {
    const std::string server = ConsentServer().empty() ? ShippedPageServer() : ConsentServer();
    if (server.empty()) return "";
    const bool endsWithSlash = server.back() == '/';
    // One trailing slash is dropped before the path is appended, so the address does not get a
    // doubled one.
    return (endsWithSlash ? server.substr(0, server.size() - 1) : server) + kDetailPagePath;
}

// The page holds every language; its address names the player's ("#de"), English by default.
std::string PageInPlayersLanguage(const std::string& url) {
    const std::vector<std::string>& codes = MetaInfo::GetInstance()->languageCodes;
    const int index = MainManager::GetInstance()->languageIndex;
    // English and an index outside the list keep the address without a fragment.
    if (index < 0 || index >= static_cast<int>(codes.size()) || codes[index] == "en") return url;
    return url + "#" + codes[index];
}

// Without a page address or an installed host this only logs.
void GdprManager::goDetailView() const {
    const std::string page = detailPageUrl();
    const std::string url = page.empty() ? page : PageInPlayersLanguage(page);
    if (url.empty()) {
        engine::Log::debug(kTag, "no consent server is set and the consent page is not among the assets");
        return;
    }
    HostConnection* host = HostConnection::Installed();
    if (!host) {
        engine::Log::debug(kTag, "no host to open %s", url.c_str());
        return;
    }
    host->gdpr_openUrl(url);
}

bool GdprManager::iequals(const std::string& a, const std::string& b) {
    // Sizes are compared first because std::equal with three iterators would read past the end of
    // a shorter `b`; the unsigned char parameters keep std::tolower defined for bytes above 127.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}
