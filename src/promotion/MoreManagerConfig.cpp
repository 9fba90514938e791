// Reading the promotion configuration: the app's own deny list, the chance, the six auxiliary
// pictures and the promoted games that may be shown on this platform and in this country.

#include <algorithm>
#include <set>

#include "common/JsonDocument.h"
#include "engine/base/Log.h"
#include "promotion/MoreManager.h"
#include "promotion/PictureCache.h"
#include "promotion/PictureCacheUpkeep.h"

namespace {

constexpr const char* kTag = "MoreManager";
constexpr const char* kEmpty = "empty";
constexpr char kListSeparator = '|';
constexpr size_t kCountryLetters = 2;

struct PackageKeys {
    const char* identifier;
    const char* allowList;
    const char* denyList;
};
// These are keys of the configuration document and must match it letter for letter, including the
// different case of "iOS" and "IOS".
constexpr PackageKeys kAndroidKeys{"AOS_PACKAGE", "AOS_ALLOW_CONTRY_CODE", "AOS_DENY_CONTRY_CODE"};
constexpr PackageKeys kIosKeys{"iOS_APPID", "IOS_ALLOW_CONTRY_CODE", "IOS_DENY_CONTRY_CODE"};

// Indexed by the same numbers as etcInfos and the scene's picture paths, so a changed order would
// show one picture in another's place.
constexpr const char* kEtcKeys[MORE_ETC_COUNT] = {"BG_IMG_URL_COL", "GOTIT_IMG_URL", "ICONBACK_IMG_URL",
                                                  "MORE_IMG_URL",   "START_IMG_URL", "X_IMG_URL"};
constexpr const char* kWideBackgroundKey = "BG_IMG_URL_ROW";

// A text member, "empty" when missing or not a text.
std::string TextOf(const Json::Value& object, const char* key) {
    // On a const value a missing key reads as null and is not inserted. The lookup needs an
    // object, which the callers check first.
    const Json::Value& value = object[key];
    return value.isString() ? value.asString() : kEmpty;
}

// A whole number outside the range of int, such as 3000000000, gives the fallback, because asInt
// cannot return it. For RATE that means 10, while 250 passes through here and is clamped to 100 by
// the caller.
int IntOf(const Json::Value& object, const char* key, int fallback) {
    const Json::Value& value = object[key];
    return value.isIntegral() && value.isInt() ? value.asInt() : fallback;
}

bool IsUnset(const std::string& value) { return value.empty() || MoreManager::iequals(value, kEmpty); }

// A country list of "empty", "all" or nothing counts as no list.
bool HasCountryList(const std::string& list) { return !IsUnset(list) && !MoreManager::iequals(list, "all"); }

}  // namespace

void MoreManager::setMoreJson(const std::string& document) {
    Json::Value root;
    if (!ParseJsonObject(document, root)) {
        engine::Log::debug(kTag, "the configuration does not parse; the promotion stays off");
        return;
    }
    const std::string deniedApps = TextOf(root, "DENY_APPID");
    if (!IsUnset(deniedApps)) {
        std::vector<std::string> pieces;
        parse(pieces, deniedApps, kListSeparator);
        for (const std::string& piece : pieces)
            if (iequals(piece, appId)) {
                engine::Log::debug(kTag, "this app shows no promotion (DENY_APPID)");
                return;
            }
    }
    // Outside 0 to 100 a rate means never or always; clamped, it also fits its 16 bits.
    rate = static_cast<int16_t>(std::clamp(IntOf(root, "RATE", kDefaultRate), 0, 100));
    for (uint8_t i = 0; i < MORE_ETC_COUNT; ++i) {
        const char* key = i == MORE_ETC_BACKGROUND && screen == VANT_SCREEN_ROW ? kWideBackgroundKey : kEtcKeys[i];
        etcInfos[i].location = TextOf(root, key);
        if (IsUnset(etcInfos[i].location)) {
            engine::Log::debug(kTag, "%s is not set; the promotion stays off", key);
            return;
        }
        setEtcProc(i);
    }
    const Json::Value& packages = root["PACKAGE"];
    if (packages.isArray())
        for (const Json::Value& element : packages)
            if (element.isObject()) AddPackage(element);
    for (_IconInfo& icon : icons) {
        if (icon.state == 1)
            ++iconCount;
        else
            Fetch(icon.image, &MoreManager::OnIconPicture);
    }
    const char* otherBackgroundKey = screen == VANT_SCREEN_ROW ? kEtcKeys[MORE_ETC_BACKGROUND] : kWideBackgroundKey;
    EvictUnnamedPictures(TextOf(root, otherBackgroundKey) + imageExt);
    engine::Log::debug(kTag, "%zu games listed, %d icons on disk", icons.size(), iconCount);
    if (AllPicturesCounted()) package_install_check();
}

// A picture is named by its cached path once on disk, else by the URL it is being fetched from.
// The other layout's background stays too: turning the device fetches nothing again.
void MoreManager::EvictUnnamedPictures(const std::string& otherBackgroundUrl) const {
    std::set<std::string> named = {picture_cache::PathFor(otherBackgroundUrl)};
    for (const _etcInfo& picture : etcInfos)
        named.insert(picture.state == 1 ? picture.location : picture_cache::PathFor(picture.location));
    for (const _IconInfo& icon : icons) named.insert(icon.state == 1 ? icon.image : picture_cache::PathFor(icon.image));
    picture_cache::EvictAllBut(named);
}

void MoreManager::AddPackage(const Json::Value& element) {
    const PackageKeys& keys = os == VANT_OS_AOS ? kAndroidKeys : kIosKeys;
    const std::string identifier = TextOf(element, keys.identifier);
    const std::string imageUrl = TextOf(element, "IMG_URL");
    // The running app's own entry is skipped, so it does not promote itself.
    if (IsUnset(identifier) || IsUnset(imageUrl) || iequals(identifier, appId)) return;
    if (!IsShownInDeviceCountry(TextOf(element, keys.allowList), TextOf(element, keys.denyList))) return;

    _IconInfo icon;
    icon.package = identifier;
    // The document gives the address without its ending: one that ends in "game" becomes
    // "game.webp" or "game.png". Until the picture is on disk, `image` holds this URL, and
    // OnIconPicture finds the icon by it; afterwards it holds the file path.
    icon.image = imageUrl + imageExt;
    const std::string cached = picture_cache::PathFor(icon.image);
    if (is_exist_file(cached)) {
        // During loading, state 1 means the picture is on disk. The readiness check sets it back
        // to 0 and then uses 1 for an installed game.
        icon.state = 1;
        icon.image = cached;
    }
    icons.push_back(icon);
}

// With an allow list only the countries on it; else every country but those on the deny list.
// A list entry matches by the first two letters of the device's country, letter case ignored.
bool MoreManager::IsShownInDeviceCountry(const std::string& allowList, const std::string& denyList) const {
    const bool hasAllow = HasCountryList(allowList);
    const bool hasDeny = HasCountryList(denyList);
    if (!hasAllow && !hasDeny) return true;
    // With a list but no known country the game is left out, even when the list is only a deny
    // list.
    if (deviceCountry.empty()) return false;
    std::vector<std::string> pieces;
    // The deny list is not read when there is an allow list. With allow "KR|US", deny "US" and
    // device country "usa", the country is cut to "us", matches "US", and the game is shown.
    parse(pieces, hasAllow ? allowList : denyList, kListSeparator);
    const std::string country = deviceCountry.substr(0, kCountryLetters);
    bool listed = false;
    for (const std::string& piece : pieces) listed = listed || iequals(piece.substr(0, kCountryLetters), country);
    return hasAllow ? listed : !listed;
}

// Needs `location` to hold the address without its ending and `index` to be below MORE_ETC_COUNT.
// It must run once per picture and configuration, since a second call would add the ending again.
// A picture not on disk keeps its URL as location, which is how OnEtcPicture finds it.
void MoreManager::setEtcProc(uint8_t index) {
    _etcInfo& picture = etcInfos[index];
    picture.location += imageExt;
    const std::string cached = picture_cache::PathFor(picture.location);
    if (is_exist_file(cached)) {
        ++etcCount;
        picture.location = cached;
        picture.state = 1;
        return;
    }
    Fetch(picture.location, &MoreManager::OnEtcPicture);
}
