#pragma once
// The small records of the cross-promotion: what the host hands over (platform, picture type,
// layout) and what one scene shows (12 games and six auxiliary pictures).

#include <array>
#include <cstdint>
#include <string>

// Which keys of a promoted game are read.
enum VANT_OS : uint8_t {
    VANT_OS_AOS = 0,  // "AOS_PACKAGE", "AOS_ALLOW_CONTRY_CODE", "AOS_DENY_CONTRY_CODE"
    VANT_OS_IOS = 1,  // "iOS_APPID", "IOS_ALLOW_CONTRY_CODE", "IOS_DENY_CONTRY_CODE"
};

// The extension appended to every picture URL of the configuration.
enum VANT_IMGTYPE : uint8_t {
    VANT_IMGTYPE_WEBP = 0,  // ".webp"
    VANT_IMGTYPE_PNG = 1,   // ".png"
};

enum VANT_SCREEN : uint8_t {
    VANT_SCREEN_ROW = 0,  // wide: background "BG_IMG_URL_ROW", icons in 2 rows of 6
    VANT_SCREEN_COL = 1,  // tall: background "BG_IMG_URL_COL", icons in 4 rows of 3
};

// One auxiliary picture: state 0 while it is not on disk (location is then its URL), 1 once it
// is (location is then the cached file's path).
struct _etcInfo {
    int state = 0;
    std::string location;
};

// One promoted game. While pictures load, state 1 means the icon is on disk; once the readiness
// check has run, 1 means the game is installed on this device.
struct _IconInfo {
    int state = 0;
    std::string image;  // the icon's URL until it is on disk, then the cached file's path
    std::string package;
};

// The six auxiliary pictures, in the order of their configuration keys.
enum MoreEtcIndex : uint8_t {
    MORE_ETC_BACKGROUND = 0,  // "BG_IMG_URL_ROW" / "BG_IMG_URL_COL"
    MORE_ETC_GOTIT = 1,       // "GOTIT_IMG_URL": badge on an installed game's icon
    MORE_ETC_ICONBACK = 2,    // "ICONBACK_IMG_URL": frame behind each icon
    MORE_ETC_MORE = 3,        // "MORE_IMG_URL": more-games button
    MORE_ETC_START = 4,       // "START_IMG_URL": start button
    MORE_ETC_X = 5,           // "X_IMG_URL": close button
    MORE_ETC_COUNT = 6,
};

// The local paths of the six auxiliary pictures, indexed by MoreEtcIndex.
struct _MoreEtcImgInfo {
    std::array<std::string, MORE_ETC_COUNT> paths;
};

// The number of games one scene shows, and the fewest the configuration must yield.
constexpr int kMoreIconCount = 12;
using MoreIconList = std::array<_IconInfo, kMoreIconCount>;
