#pragma once
// What the host's cross-promotion calls do, apart from their exported names: the desktop entry
// points (promotion/MoreEntryPoints.h) and the phone's JNI ones both end here. A null text is
// missing. Engine thread only.

#include <cstdint>

namespace more_host {

// osKind "AOS_PACKAGE" or "iOS_APPID", imageType "webp" or "png" (exact); screen 0 is the wide
// layout, any other value the tall one; startOfferOff only for 1. Nothing happens for another
// osKind or imageType, or without appId or configUrl; country may be missing. Always 0.
int32_t Configure(const char* osKind, const char* imageType, const char* country, const char* appId,
                  const char* configUrl, int32_t screen, int32_t startOfferOff);
// One of the publisher's games is installed on this device (no check for doubles).
void ReportInstalled(const char* package);

}  // namespace more_host
