#pragma once
// The functions the host calls to configure the cross-promotion, exported under the names a
// phone's host looks up. As with the bridge's entry points (bridge/NativeEntryPoints.h), the
// platform's environment and calling object are passed through untouched, texts are UTF-8 and
// a null text reads as missing. Engine thread only.

#include <cstdint>

extern "C" {

// See more_host::Configure (promotion/MoreHostCalls.h). Always 0.
int32_t Java_com_vantorel_util_MoreManager_NativeMoreSet(void* env, void* thiz, const char* osKind,
                                                         const char* imageType, const char* country,
                                                         const char* appId, const char* configUrl,
                                                         int32_t screen, int32_t startOfferOff);
// See more_host::ReportInstalled.
void Java_com_vantorel_util_MoreManager_NativeInstallPackage(void* env, void* thiz, const char* package);

}  // extern "C"
