// The cross-promotion's entry points, under the names the host's com.vantorel.util.MoreManager
// natives bind to. A null text stays missing (not empty), as the configuration call tells the
// two apart; the work runs on the engine thread like every other entry point's.

#include <jni.h>

#include <optional>
#include <string>

#include "jni/EngineThread.h"
#include "jni/JavaText.h"
#include "promotion/MoreHostCalls.h"

namespace {

using OptionalText = std::optional<std::string>;

OptionalText OptionalTextFromJava(JNIEnv* env, jstring text) {
    return text ? OptionalText(jni_seam::TextFromJava(env, text)) : std::nullopt;
}

const char* OrNull(const OptionalText& text) { return text ? text->c_str() : nullptr; }

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL Java_com_vantorel_util_MoreManager_NativeMoreSet(JNIEnv* env, jobject, jstring osKind,
                                                                        jstring imageType, jstring country,
                                                                        jstring appId, jstring configUrl, jint screen,
                                                                        jint startOfferOff) {
    jni_seam::RunOnEngineThread([os = OptionalTextFromJava(env, osKind), type = OptionalTextFromJava(env, imageType),
                                 nation = OptionalTextFromJava(env, country), app = OptionalTextFromJava(env, appId),
                                 url = OptionalTextFromJava(env, configUrl), screen, startOfferOff] {
        more_host::Configure(OrNull(os), OrNull(type), OrNull(nation), OrNull(app), OrNull(url), screen, startOfferOff);
    });
    return 0;
}

JNIEXPORT void JNICALL Java_com_vantorel_util_MoreManager_NativeInstallPackage(JNIEnv* env, jobject, jstring package) {
    jni_seam::RunOnEngineThread(
        [package = OptionalTextFromJava(env, package)] { more_host::ReportInstalled(OrNull(package)); });
}

}  // extern "C"
