/*
 * Forwards host calls to more_host, dropping the environment and calling object and passing the
 * other arguments on unchanged. C linkage keeps the function names unmangled; renaming one would
 * break the host's lookup by name.
 */
#include "promotion/MoreEntryPoints.h"

#include "promotion/MoreHostCalls.h"

extern "C" {

int32_t Java_com_vantorel_util_MoreManager_NativeMoreSet(void* /*env*/, void* /*thiz*/, const char* osKind,
                                                         const char* imageType, const char* country,
                                                         const char* appId, const char* configUrl,
                                                         int32_t screen, int32_t startOfferOff) {
    return more_host::Configure(osKind, imageType, country, appId, configUrl, screen, startOfferOff);
}

void Java_com_vantorel_util_MoreManager_NativeInstallPackage(void* /*env*/, void* /*thiz*/, const char* package) {
    more_host::ReportInstalled(package);
}

}  // extern "C"
