#pragma once
// The functions the host calls to configure the cross-promotion, exported under the names a
// phone's host looks up. As with the bridge's entry points (bridge/NativeEntryPoints.h), the
// platform's environment and calling object are passed through untouched, texts are UTF-8 and
// a null text reads as missing. Engine thread only.

#include <cstdint>

extern "C" {

// osKind "AOS_PACKAGE" or "iOS_APPID", imageType "webp" or "png" (exact); screen 0 is the wide
// layout, any other value the tall one; startOfferOff only for 1. Nothing happens for another
// osKind or imageType, or without appId or configUrl; country may be missing. Always 0.
int32_t Java_com_vantorel_util_MoreManager_NativeMoreSet(void* env, void* thiz, const char* osKind,
                                                         const char* imageType, const char* country,
                                                         const char* appId, const char* configUrl,
                                                         int32_t screen, int32_t startOfferOff);
// One of the publisher's games is installed on this device (no check for doubles).
void Java_com_vantorel_util_MoreManager_NativeInstallPackage(void* env, void* thiz, const char* package);

}  // extern "C"
