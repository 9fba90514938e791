/*
 * Turns the host's plain texts and numbers into typed arguments for the one MoreManager. Configure
 * checks the whole call before it touches the manager, so a rejected call leaves the current
 * configuration and its pending requests as they were. Neither function tells the host how a call
 * ended.
 */
#include "promotion/MoreHostCalls.h"

#include <cstring>
#include <optional>

#include "engine/base/Log.h"
#include "promotion/MoreManager.h"

namespace {

constexpr const char* kTag = "MoreManager";

std::optional<VANT_OS> OsOf(const char* kind) {
    if (!kind) return std::nullopt;
    if (std::strcmp(kind, "AOS_PACKAGE") == 0) return VANT_OS_AOS;
    if (std::strcmp(kind, "iOS_APPID") == 0) return VANT_OS_IOS;
    return std::nullopt;
}

std::optional<VANT_IMGTYPE> ImageTypeOf(const char* type) {
    if (!type) return std::nullopt;
    if (std::strcmp(type, "webp") == 0) return VANT_IMGTYPE_WEBP;
    if (std::strcmp(type, "png") == 0) return VANT_IMGTYPE_PNG;
    return std::nullopt;
}

}  // namespace

namespace more_host {

int32_t Configure(const char* osKind, const char* imageType, const char* country, const char* appId,
                  const char* configUrl, int32_t screen, int32_t startOfferOff) {
    const std::optional<VANT_OS> os = OsOf(osKind);
    const std::optional<VANT_IMGTYPE> type = ImageTypeOf(imageType);
    if (!os || !type || !appId || !configUrl) {
        engine::Log::debug(kTag, "NativeMoreSet ignored: unknown platform or picture type, or no app or URL");
        return 0;
    }
    // A missing country becomes an empty text, which still configures; games that carry an allow
    // or deny list are then left out, while games without one stay.
    MoreManager::getInstance()->connect_cdn(*os, *type, screen == 0 ? VANT_SCREEN_ROW : VANT_SCREEN_COL, appId,
                                            country ? country : "", configUrl, startOfferOff == 1);
    return 0;
}

void ReportInstalled(const char* package) { MoreManager::getInstance()->addInstalledPackage(package ? package : ""); }

}  // namespace more_host
